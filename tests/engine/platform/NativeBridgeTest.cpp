/*
 * Exercises the bridge between engine code and native classes with a small native doorbell and a
 * component that hears its replies. Calls go in through a NativeObject, and the doorbell answers
 * by posting named messages to a scene object, whose handler receives them once the scene is
 * stepped. The tests check which instance a call reaches, what is refused, when and to whom
 * replies are delivered, and how calls can be recorded or given scripted answers.
 */
#include <gmock/gmock.h>

#include "engine/platform/native/NativeClass.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/scene/Component.h"
#include "support/TestScene.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Doorbell {
    explicit Doorbell(std::string name) : receiver(std::move(name)) {}

    static int Version() { return 7; }

    void Ring(int times, const std::optional<std::string>& tune) {
        // Each reply ends in its index, so two rings without a tune post "ding0" and then "ding1",
        // and zero rings post nothing.
        for (int i = 0; i < times; ++i) {
            NativeBridge::Post(receiver, "OnRung", tune.value_or("ding") + std::to_string(i));
        }
    }
    bool IsLoud() const { return isLoud; }

    std::string receiver;
    bool isLoud = false;
};

struct Listener : Component {
    static void Describe(TypeBuilder<Listener>& type) { type.Base<Component>().Handler("OnRung", &Listener::OnRung); }

    void OnRung(const std::string& text) {
        heard.push_back(text);
        // Posts while another reply is being delivered, to show that such a reply waits for the
        // next step instead of joining the current one.
        if (text == "echo0") {
            NativeBridge::Post("Door", "OnRung", "again");
        }
    }

    std::vector<std::string> heard;
};
ENGINE_REGISTER(Listener);

NativeObject MakeDoorbell() {
    // The class must be described before the object below is created, because a name that is not
    // registered throws.
    NativeClass<Doorbell>("test.Doorbell")
        .Constructor<std::string>()
        .StaticMethod("version", &Doorbell::Version)
        .Method("ring", &Doorbell::Ring)
        .Method("isLoud", &Doorbell::IsLoud)
        .Field("loud", &Doorbell::isLoud);
    return NativeObject("test.Doorbell", {"Door"});
}

TEST(NativeBridge, CallsReachTheInstanceThatTheyAreMadeOn) {
    const NativeObject loud = MakeDoorbell();
    const NativeObject quiet("test.Doorbell", {"Gate"});
    loud.SetField("loud", true);

    EXPECT_TRUE(loud.Call("isLoud").AsBool());
    EXPECT_FALSE(quiet.Call("isLoud").AsBool());
    EXPECT_EQ(NativeObject::CallStatic("test.Doorbell", "version").AsInt(), 7);
}

TEST(NativeBridge, RefusesWhatTheNativeSideDoesNotHave) {
    const NativeObject bell = MakeDoorbell();
    EXPECT_THROW(NativeObject("test.Knocker"), NativeError);
    EXPECT_THROW(NativeObject("test.Doorbell"), NativeError);
    EXPECT_THROW(bell.Call("knock"), NativeError);
    // Both arguments have to be given: an optional parameter accepts null, but it may not be left
    // out.
    EXPECT_THROW(bell.Call("ring", {1}), NativeError);
    EXPECT_THROW(bell.Call("version"), NativeError);
    EXPECT_THROW(bell.SetField("colour", 1), NativeError);
    // The argument count is right here, but "twice" cannot become an int, hence a different error.
    EXPECT_THROW(bell.Call("ring", {"twice", nullptr}), FormatError);
    EXPECT_THROW(NativeObject().Call("ring"), MissingObjectError);
}

TEST(NativeBridge, RepliesArriveInOrderInALaterFrameAtTheOlderOfTwoNamesakes) {
    TestScene scene;
    const auto older = Scene::Create("Door").Add<Listener>();
    const auto younger = Scene::Create("Door").Add<Listener>();
    const NativeObject bell = MakeDoorbell();

    NativeBridge::Post("Nobody", "OnRung", "lost");
    bell.Call("ring", {1, "echo"});
    bell.Call("ring", {2, nullptr});
    // Nothing is delivered inside Call itself, not even to an object that exists.
    EXPECT_THAT(older->heard, ElementsAre());

    scene.Step();
    EXPECT_THAT(older->heard, ElementsAre("echo0", "ding0", "ding1"));
    scene.Step();
    EXPECT_EQ(older->heard.back(), "again");
    EXPECT_THAT(younger->heard, ElementsAre());
}

TEST(NativeBridge, TestsCanRecordCallsAndScriptAnswers) {
    const NativeObject bell = MakeDoorbell();
    const Recording calls(NativeBridge::OnCall());

    NativeBridge::SetScript("test.Doorbell", "isLoud", [](const ValueList&) { return Value(true); });
    EXPECT_TRUE(bell.Call("isLoud").AsBool());
    // A null script takes the scripted answer away, so the next call reaches the real method and
    // gets false.
    NativeBridge::SetScript("test.Doorbell", "isLoud", nullptr);
    EXPECT_FALSE(bell.Call("isLoud").AsBool());
    bell.Call("ring", {0, "x"});

    // The scripted call, the unscripted one and the ring make three, so a script does not keep a
    // call from being recorded.
    ASSERT_EQ(calls.Count(), 3);
    const NativeCall& ring = std::get<0>(calls.Raises().back());
    EXPECT_EQ(ring.member, "ring");
    EXPECT_EQ(ring.arguments, (ValueList{0, "x"}));
}

}  // namespace
}  // namespace engine
