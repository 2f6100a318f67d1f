/*
 * Checks how events, delegates and first uses treat order, ownership and re-entry. A Speaker joins
 * the shared onSpeak as it is built, and Listen raises that event and returns what the handlers
 * wrote, so a string such as "a!ba" shows who was called and in which order.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"

namespace engine {
namespace {

constinit Event<std::string&> onSpeak;

struct Speaker : Object {
    explicit Speaker(std::string text) : word(std::move(text)) { onSpeak.Add(this, &Speaker::Speak); }
    void Speak(std::string& heard) { heard += word; }
    std::string word;
};

void Exclaim(std::string& heard) {
    heard += "!";
}

void Shrug() {}

std::string Listen() {
    std::string heard;
    onSpeak.Raise(heard);
    return heard;
}

struct NotAnObject {
    void Method() {}
};
// The owner of a callback must be an Object, and a lambda with captures is refused when it comes
// without an owner.
static_assert(!std::is_constructible_v<Callback<>, NotAnObject*, void (NotAnObject::*)()>);
static_assert(!std::is_constructible_v<Callback<>, decltype([captured = 1] { (void)captured; })>);

TEST(Event, CallsDuplicatesInOrderAndRemovesOneAtATime) {
    const auto a = MakeShared<Speaker>("a");
    onSpeak.Add(&Exclaim);
    const auto b = MakeShared<Speaker>("b");
    onSpeak.Add(a.Get(), &Speaker::Speak);
    EXPECT_EQ(Listen(), "a!ba");

    // Of two equal handlers the later one goes, so "a" still comes before "b". The second removal
    // of Exclaim finds nothing and does no harm.
    onSpeak.Remove(a.Get(), &Speaker::Speak);
    onSpeak.Remove(&Exclaim);
    onSpeak.Remove(&Exclaim);
    EXPECT_EQ(Listen(), "ab");
}

TEST(Event, RaisesASnapshotButSkipsOwnersThatDiedMeanwhile) {
    const auto first = MakeShared<Speaker>("1");
    Shared<Speaker> doomed;
    Shared<Speaker> removed;
    onSpeak.Add(first.Get(), [&](std::string&) {
        doomed = nullptr;
        onSpeak.Remove(removed.Get(), &Speaker::Speak);
        onSpeak.Add(&Exclaim);
    });
    doomed = MakeShared<Speaker>("doomed");
    removed = MakeShared<Speaker>("2");
    // The raise works on the list as it was at the start: "2" still speaks although it was
    // removed, and Exclaim waits for the next raise. Only the dead owner is skipped.
    EXPECT_EQ(Listen(), "12");
    EXPECT_EQ(Listen(), "1!");
}

TEST(Event, StopsAtAHandlerThatThrows) {
    onSpeak.Add([](std::string&) { throw FormatError("no"); });
    onSpeak.Add(&Exclaim);
    std::string heard;
    EXPECT_THROW(onSpeak.Raise(heard), FormatError);
    EXPECT_EQ(heard, "");
}

TEST(Event, SubscriptionsCountEveryHeldHandlerUntilItIsRemovedOrItsEventGoes) {
    const long before = EventCore::Subscriptions();
    const auto speaker = MakeShared<Speaker>("a");
    onSpeak.Add(&Exclaim);
    {
        Event<> local;
        local.Add(&Shrug);
        local.Add(&Shrug);
        const Event<> copy = local;
        local.Remove(&Shrug);  // The copy keeps its own list now.
        // Two on onSpeak, one left in `local` and two in `copy`.
        EXPECT_EQ(EventCore::Subscriptions(), before + 5);
    }
    EXPECT_EQ(EventCore::Subscriptions(), before + 2);

    onSpeak.Remove(speaker.Get(), &Speaker::Speak);
    onSpeak.Remove(&Exclaim);
    EXPECT_EQ(EventCore::Subscriptions(), before);
}

TEST(Delegate, KeepsItsOwnerThroughACallThatDropsItAndIsSilentAfterwards) {
    auto speaker = MakeShared<Speaker>("a word too long for the small-string buffer");
    const Ref<Speaker> ref = speaker.Get();
    // The handler drops the last Shared to its own owner and then reads from it, so the delegate
    // must hold the owner until the call returns. Later calls find it gone and return an empty
    // string.
    const Delegate<std::string()> last(speaker.Get(), [&speaker, self = speaker.Get()] {
        speaker = nullptr;
        return self->word;
    });
    EXPECT_EQ(last(), "a word too long for the small-string buffer");
    EXPECT_EQ(last(), "");

    const auto successor = MakeShared<Speaker>("takes the slot");
    // A new object, even in the same slot, must not bring the old Ref back to life.
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_THROW(ref->word.clear(), MissingObjectError);
    EXPECT_THROW(speaker->word.clear(), MissingObjectError);
}

struct Circular {
    void Initialize();
    int starts = 0;
};
constinit FirstUse<Circular> circular;

void Circular::Initialize() {
    // This runs during the first use, and the arrow must reach the object that is starting instead
    // of starting it again.
    ++circular->starts;
}

TEST(FirstUse, LetsAServiceCallItselfWhileItStarts) {
    EXPECT_FALSE(circular.Exists());
    EXPECT_EQ(circular->starts, 1);
    EXPECT_EQ(circular->starts, 1);
}

}  // namespace
}  // namespace engine
