/*
 * Follows coroutines through their waits, their endings and the death of the objects they use,
 * then turns to delayed calls and event handlers. A routine runs its first step as soon as it is
 * started, up to its first wait, and goes on from there as the scene steps. Small routines that
 * wait, fail or count are combined through Await, which nests one in another.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace engine {
namespace {

struct Host : Component {};

/// Both as a component and as a plain object: counts in its own memory, so that a use after it is freed is caught.
template <class Base>
struct Counter : Base {
    // The count is also copied to shared memory, which a test can read after the object is gone.
    Routine Count(Shared<int> seen, Callback<> eachStep = nullptr) {
        while (true) {
            // The callback may destroy this object or end this routine; the step must still get to
            // the await below, and the object's memory must last that long.
            eachStep();
            *seen = ++count;
            co_await NextFrame();
        }
    }
    void Bump() { ++count; }

    int count = 0;
};

Routine Pause(RoutineWait wait) {
    co_await wait;
}

Routine Nothing() {
    co_return;
}

// Fails after one frame, so the exception comes out of a step of the scene and not out of
// StartRoutine.
Routine Fail() {
    co_await NextFrame();
    throw FormatError("expected by the test");
}

template <class Awaited>
Routine Await(Awaited awaited) {
    co_await std::move(awaited);
}

struct Load {
    bool IsDone() const { return Time::Frame() >= 4; }
};

TEST(Routine, WaitsAsLongAsItShould) {
    using Make = Routine (*)(Host&);
    // The scene makes 60 frames a second: half a scaled second at double speed is 15 frames, and
    // 0.49 real seconds are rounded up to 30. Awaiting a handle costs one frame even if it is null
    // or finished, but nesting adds none.
    const struct {
        const char* name;
        Make make;
        int frames;
        float timeScale = 1;
    } cases[] = {
        {"no wait", [](Host&) { return Await(Nothing()); }, 0},
        {"zero seconds, time stopped", [](Host&) { return Pause(Seconds(0)); }, 1, 0},
        {"scaled seconds", [](Host&) { return Pause(Seconds(0.5f)); }, 15, 2},
        {"real seconds, time stopped", [](Host&) { return Pause(RealSeconds(0.49f)); }, 30, 0},
        {"nested twice", [](Host&) { return Await(Await(Pause(NextFrame()))); }, 1},
        {"null handle", [](Host&) { return Await(RoutineHandle()); }, 1},
        {"finished handle", [](Host& host) { return Await(host.StartRoutine(Nothing())); }, 1},
        {"several handles",
         [](Host& host) { return AllOf({host.StartRoutine(Pause(Seconds(0.1f))), host.StartRoutine(Nothing())}); }, 6},
        {"load", [](Host&) { return Await(MakeShared<Load>()); }, 4},
    };
    for (const auto& row : cases) {
        // The expected frame numbers are absolute, so the cases must not share a frame counter.
        InFreshProcess([&] {
            TestScene scene;
            Time::SetScale(row.timeScale);
            const auto host = scene.Add<Host>();
            const RoutineHandle handle = host->StartRoutine(row.make(*host));
            EXPECT_TRUE(scene.RunUntil([&] { return !handle.IsRunning(); })) << row.name;
            EXPECT_EQ(Time::Frame(), row.frames) << row.name;
        });
    }
}

TEST(Routine, OneThatThrowsReleasesItsWaiters) {
    TestScene scene;
    const auto host = scene.Add<Host>();
    const RoutineHandle byHandle = host->StartRoutine(Await(host->StartRoutine(Fail())));
    const RoutineHandle byNesting = host->StartRoutine(Await(Fail()));
    scene.ExpectEscapedExceptions(2);
    scene.Step();
    EXPECT_FALSE(byHandle.IsRunning() || byNesting.IsRunning());
}

TEST(Routine, FinishesTheStepInWhichItIsEnded) {
    using Act = void (*)(Component&);
    // The first step runs on starting and the act comes in the second, so 2 means that the routine
    // ended there, and 1 + 5 = 6 that it went on. Switching the object off and on again does not
    // bring a routine back, and disabling the component does not stop one.
    const struct {
        Act act;
        int steps;
    } cases[] = {
        {[](Component& self) { self.StopRoutines("Count"); }, 2},
        {[](Component& self) { self.StopAllRoutines(); }, 2},
        {[](Component& self) { DestroyNow(self.Owner()); }, 2},
        {[](Component& self) {
             self.Owner().SetActive(false);
             self.Owner().SetActive(true);
         },
         2},
        {[](Component& self) { self.StopRoutines("Other"); }, 6},
        {[](Component& self) { self.SetEnabled(false); }, 6},
    };
    TestScene scene;
    for (const auto& row : cases) {
        const auto counter = scene.Add<Counter<Component>>();
        const auto seen = MakeShared<int>();
        // The callback runs before the count goes up, so a seen value of 1 marks the second step.
        const Callback<> actInSecondStep = Unowned([=] { *seen == 1 ? row.act(*counter) : void(); });
        counter->StartRoutine("Count", Await(counter->Count(seen, actInSecondStep)));
        scene.Step(5);
        EXPECT_EQ(*seen, row.steps);
    }
}

TEST(Routine, DoesNotStartOnAnInactiveHost) {
    TestScene scene;
    const auto counter = scene.Add<Counter<Component>>();
    counter->Owner().SetActive(false);
    EXPECT_TRUE(counter->StartRoutine(counter->Count(MakeShared<int>())).IsNull());
    EXPECT_EQ(counter->count, 0);
}

TEST(Routine, OutlivesItsObjectOnAnotherHost) {
    TestScene scene;
    const auto host = scene.Add<Host>();
    const auto component = scene.Add<Counter<Component>>();
    auto plain = MakeShared<Counter<Object>>();
    const Ref<Object> plainRef = plain.Get();
    const Shared<int> seen[] = {MakeShared<int>(), MakeShared<int>()};
    host->StartRoutine(component->Count(seen[0]));
    host->StartRoutine(plain->Count(seen[1]));

    DestroyNow(component->Owner());
    plain = nullptr;
    scene.Step(3);
    EXPECT_EQ(*seen[0], 4);
    EXPECT_EQ(*seen[1], 4);
    // The running routine keeps the object alive, until stopping it lets go.
    EXPECT_TRUE(plainRef);
    host->StopAllRoutines();
    EXPECT_TRUE(plainRef.IsDestroyed());
}

Routine Progress() {
    co_yield 0.25f;
    co_await Seconds(3);
    co_await Fail();
}

TEST(Routine, ShowsWhatItYieldsWhenSteppedByHand) {
    Routine routine = Progress();
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(routine.Yielded().value, 0.25f);
    // Stepping by hand does not sit out the wait of three seconds.
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(routine.Yielded().kind, RoutineWait::Kind::Seconds);
    ASSERT_TRUE(routine.Step());
    EXPECT_THROW(routine.Nested().Finish(), FormatError);
    EXPECT_FALSE(routine.Step());

    const auto counter = MakeShared<Counter<Object>>();
    // Drops the routine from inside its own step, which still runs to its wait.
    routine = counter->Count(MakeShared<int>(), Unowned([&] { routine = {}; }));
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(counter->count, 1);
}

TEST(DelayedCall, FiresOnAnInactiveHostUnlessCancelledOrOutlivingItsObject) {
    TestScene scene;
    using Target = Counter<Component>;
    const auto host = scene.Add<Target>();
    const auto doomed = scene.Add<Target>();
    auto plain = MakeShared<Counter<Object>>();
    // Half a second is 30 frames. Of the calls due after 0.1 seconds, Cancelled and OnDoomed would
    // raise the host's count well before the check at frame 29.
    host->CallLater("Kept", 0.5f, {host.Get(), &Target::Bump});
    host->CallLater("Cancelled", 0.1f, {host.Get(), &Target::Bump});
    host->CallLater("OfDoomed", 0.1f, {doomed.Get(), &Target::Bump});
    host->CallLater("OfPlain", 0.1f, {plain.Get(), &Counter<Object>::Bump});
    doomed->CallLater("OnDoomed", 0.1f, {host.Get(), &Target::Bump});
    host->CancelCalls("Cancelled");
    host->Owner().SetActive(false);
    Destroy(doomed);
    plain = nullptr;

    scene.Step(29);
    EXPECT_EQ(host->count, 0);
    scene.Step();
    EXPECT_EQ(host->count, 1);
}

TEST(Handler, MayDestroyItsOwnComponent) {
    TestScene scene;
    const auto counter = scene.Add<Counter<Component>>();
    Event<> event;
    int calls = 0;
    event.Add(counter.Get(), [&, self = counter.Get()] {
        DestroyNow(self->Owner());
        scene.Step();
        // The component must stay in memory until its handler returns. A second call would add 2
        // and make the sum 3.
        calls += ++self->count;
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
