/*
 * Drives a clip player frame by frame and checks the position, the state times and the events that
 * result. A fixture puts the player and a listener on one object; clips move that object's x, so
 * blending can be read as a number, and events arrive in the listener's list. Tests set up states
 * first, then step the scene or sample the pose directly, then compare.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/Allocations.h"
#include "support/TestScene.h"

namespace engine {
namespace {

constexpr float CLOSE = 1e-3f;

// Receives events through handlers that are found by name, and offers a field for tracks to write
// to. A test puts its own behaviour into act, which must be set before an "Act" event fires.
class Listener : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) {
        type.Base<Component>()
            .Field("glow", &Listener::glow)
            .Handler("HearTheNumberOfThisEvent", [](Listener& self, int number) { self.heard.push_back(number); })
            .Handler("Halve", [](Listener&, const ClipEvent& event) { event.state->SetSpeed(event.number); })
            .Handler("Act", [](Listener& self) { self.act(); });
    }

    Vec3 glow;
    std::vector<int> heard;
    Callback<> act;
};
ENGINE_REGISTER(Listener);

// The number travels as a float and reaches the listener's handler as an int, so tests use whole
// numbers.
ClipEvent Note(float time, float number) {
    return {.time = time, .handler = "HearTheNumberOfThisEvent", .number = number};
}

/// At 16 frames a second, every time in these tests is exact.
class ClipPlayerTest : public testing::Test {
protected:
    float X() const { return player->Node().LocalPosition().x; }

    // The scene comes first because the player is made in it and the listener on the player's
    // object; members are built in this order and destroyed in reverse. A frame of 1/16 s has an
    // exact binary form, so frame times add up without rounding.
    TestScene scene{16};
    Ref<ClipPlayer> player = scene.Add<ClipPlayer>();
    Ref<Listener> listener = player->Owner().Add<Listener>();
};

// Normalized time is not wrapped: after 1.25 s a loop reports 1.25 but shows x = 2.5, and
// backwards it reports -1.25 and shows the point 0.75, x = 7.5. Once rewinds to 0 and stops but
// leaves the last pose, while Clamp holds that pose and goes on playing.
TEST_F(ClipPlayerTest, WrapsTimeAsTheClipSays) {
    const struct {
        ClipWrap wrap;
        float speed, start, x, time;
        bool playing;
    } cases[] = {
        {ClipWrap::Once, 1, 0, 10, 0, false},          {ClipWrap::Once, -1, 1, 0, 0, false},
        {ClipWrap::Once, 0, 1, 10, 1, true},           {ClipWrap::Loop, 1, 0, 2.5f, 1.25f, true},
        {ClipWrap::Loop, -1, 0, 7.5f, -1.25f, true},   {ClipWrap::Clamp, 1, 0, 10, 1.25f, true},
        {ClipWrap::PingPong, 1, 0, 7.5f, 1.25f, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.wrap) + " at " + std::to_string(row.speed));
        const Ref<ClipState> state = player->AddClip(Slide("slide", row.wrap));
        state->SetSpeed(row.speed);
        // Play must keep this time: the row with speed 0 starts at 1 and is still there at the
        // end.
        state->SetTime(row.start);
        player->Play("slide");
        scene.Run(1.25s);
        EXPECT_NEAR(X(), row.x, CLOSE);
        EXPECT_EQ(state->NormalizedTime(), row.time);
        EXPECT_EQ(player->IsPlaying("slide"), row.playing);
        EXPECT_EQ(state->Speed(), row.speed);
    }
}

TEST_F(ClipPlayerTest, CrossFadesOnTimeHoweverOftenItIsAsked) {
    const Ref<ClipState> left = player->AddClip(HoldAt("left", -8));
    const Ref<ClipState> right = player->AddClip(HoldAt("right", 8));
    player->Play("left");
    for (int frame = 1; frame <= 8; ++frame) {
        // Asking again in every frame must not restart the fade. Eight frames make 0.5 s, and each
        // shifts an eighth of the weight: after the first, x is -8 * 7/8 + 8 * 1/8 = -6.
        player->CrossFade("right", 0.5f);
        player->CrossFade("no such clip");
        scene.Step();
        EXPECT_NEAR(X(), -8 + 2 * frame, CLOSE);
    }
    // A state that has faded out is switched off and rewound, while the one faded in has kept its
    // time through the repeated calls.
    EXPECT_FALSE(left->Enabled());
    EXPECT_EQ(left->Time(), 0);
    EXPECT_EQ(right->Time(), 0.5f);
}

TEST_F(ClipPlayerTest, FadesInFromThePoseThatWasLeftShowing) {
    player->AddClip(Slide("slide", ClipWrap::Once));
    player->AddClip(HoldAt("far", 50));
    player->Play("slide");
    scene.Run(2s);
    // The slide ended after one second, so nothing overwrites this position before the fade
    // begins.
    player->Node().SetLocalPosition({30, 0, 0});
    player->CrossFade("far", 1);
    scene.Run(0.25s);
    EXPECT_NEAR(X(), 35, CLOSE);
    scene.Run(0.25s);
    // The fade keeps blending from the 30 it started with: 30 + 0.5 * 20 = 40. Starting again from
    // the 35 shown before would give 42.5.
    EXPECT_NEAR(X(), 40, CLOSE);
}

TEST_F(ClipPlayerTest, HigherLayersComeFirstWithinTheirMasks) {
    SceneObject& spine = player->Owner().AddChild("Spine");
    SceneObject& arm = spine.AddChild("Arm");
    const auto wholeBody = [](const char* name, float x) {
        const Ref<MotionClip> clip = HoldAt(name, x);
        clip->AddTrack(NodeTrack{.path = "Spine/Arm", .x = Steady(x)});
        return clip;
    };
    const Ref<ClipState> wave = player->AddClip(wholeBody("wave", 100));
    wave->SetLayer(2);
    // The mask takes in the spine and what hangs below it, so the wave has no say over the
    // player's own object, and x there comes from the run alone.
    wave->AddMask(spine.Node());
    player->AddClip(wholeBody("run", 10))->SetLayer(-1);
    player->Play("wave");
    player->Play("run");
    wave->SetWeight(0.9f);
    player->Sample();
    EXPECT_NEAR(X(), 10, CLOSE);
    // The higher layer takes its 0.9 first and the lower one gets the remaining 0.1: 90 + 1 = 91.
    EXPECT_NEAR(arm.Node().LocalPosition().x, 91, CLOSE);
}

TEST_F(ClipPlayerTest, BlendsRotationsTheShortWay) {
    for (const auto& [name, yaw] : {std::pair{"a", 350.0f}, {"b", 30.0f}}) {
        const Ref<MotionClip> clip = MakeClip(name, 1, ClipWrap::Loop);
        clip->AddTrack(NodeTrack{.aspect = NodeAspect::Rotation, .y = Steady(yaw)});
        const Ref<ClipState> state = player->AddClip(clip);
        // Switched on by hand so that both clips share the layer at equal weight.
        state->SetEnabled(true);
        state->SetWeight(1);
    }
    player->Sample();
    // From 350 to 30 is 40 degrees by way of zero, so the middle is 10; a plain average would give
    // 190.
    EXPECT_NEAR(player->Node().LocalEuler().y, 10, 0.01f);
}

TEST_F(ClipPlayerTest, QueuedClipsFadeInBeforeTheEndOfTheirOwnLayer) {
    const Ref<ClipState> run = player->AddClip(HoldAt("run", 0));
    player->AddClip(HoldAt("roll", 8, 1, ClipWrap::Once));
    // This clip loops for ever on another layer, so the queue would never move on if it waited for
    // that layer too.
    player->AddClip(MakeClip("hold", 1, ClipWrap::Loop))->SetLayer(4);
    player->Play("run");
    player->CrossFade("roll", 0.125f);
    player->Queue("run", 0.25f);
    player->Play("hold");

    // The roll lasts 16 frames and the queued fade takes the last 4, so it begins at frame 12.
    // Here, at 11, the run has faded out and is not back yet; at 14 the fade is half done, and x
    // is 4.
    scene.Step(11);
    EXPECT_FALSE(run->Enabled());
    scene.Step(3);
    EXPECT_NEAR(X(), 4, CLOSE);
    scene.Step(2);
    EXPECT_FALSE(player->IsPlaying("roll"));
    EXPECT_EQ(run->Weight(), 1);
}

TEST_F(ClipPlayerTest, QueuesInOrderUntilALaterPlayDropsTheRest) {
    for (const char* name : {"a", "b", "c"}) {
        player->AddClip(HoldAt(name, 0, 1, ClipWrap::Once));
    }
    // Nothing is playing, so the first one starts at once. The second "a" must play as a separate
    // turn, not merge with the first.
    for (const char* name : {"a", "a", "b", "c"}) {
        player->Queue(name);
    }
    for (const char* expected : {"a", "a", "b"}) {
        // Looks at the middle of each one-second clip, away from the frames where one gives way to
        // the next.
        scene.Run(0.5s);
        EXPECT_TRUE(player->IsPlaying(expected));
        scene.Run(0.5s);
    }
    player->Queue("b");
    player->Play("a");
    // The clip ends after 1 s. Had "c" or "b" stayed in the queue, one of them would be playing
    // now.
    scene.Run(1.5s);
    EXPECT_FALSE(player->IsPlaying());
}

// At speed 36 a single frame covers 36/16 = 2.25 passes, so seven events fall into it. An event at
// a turning point of PingPong fires once, not once for each direction.
TEST_F(ClipPlayerTest, FiresEachEventOnceAPassAtAnySpeed) {
    const struct {
        ClipWrap wrap;
        float speed, start;
        int frames;
        std::vector<int> heard;
    } cases[] = {
        {ClipWrap::Once, 1, 0, 1, {0}},
        {ClipWrap::Once, 1, 0, 40, {0, 1, 2}},
        {ClipWrap::Once, -1, 1, 40, {2, 1, 0}},
        {ClipWrap::Once, 0, 0, 40, {}},
        {ClipWrap::Clamp, 1, 0, 40, {0, 1, 2}},
        {ClipWrap::Loop, 1, 0, 32, {0, 1, 2, 0, 1, 2}},
        {ClipWrap::Loop, 36, 0, 1, {0, 1, 2, 0, 1, 2, 0}},
        {ClipWrap::Loop, -1, 0, 20, {2, 1, 0, 2}},
        {ClipWrap::PingPong, 1, 0, 36, {0, 1, 2, 1, 0}},
        {ClipWrap::PingPong, -1, 1, 20, {2, 1, 0}},
    };
    for (const auto& row : cases) {
        const Ref<MotionClip> clip = Slide("slide", row.wrap);
        // The events are out of order on purpose, and the one at 1.5 lies beyond the end of the
        // one-second clip, so 99 is never heard.
        clip->SetEvents({Note(1, 2), Note(0, 0), Note(1.5f, 99)});
        const Ref<ClipState> state = player->AddClip(clip);
        state->SetSpeed(row.speed);
        state->SetTime(row.start);
        player->Play("slide");
        // Added after Play, so a state that is already running must notice the new event.
        clip->AddEvent(Note(0.5f, 1));
        // The listener is shared by all the rows, so what the last row left must go.
        listener->heard.clear();
        scene.Step(row.frames);
        EXPECT_EQ(listener->heard, row.heard) << EnumName(row.wrap) << " at " << row.speed;
    }
}

TEST_F(ClipPlayerTest, HandlersMayChangeTheStateThrowOrDestroyThePlayer) {
    const Ref<MotionClip> clip = Slide("slide", ClipWrap::Loop);
    // All four fall on the same moment. The first throws and the third has no handler, yet the
    // second and the fourth must still take effect.
    clip->SetEvents({{0, "Act"}, {0, "Halve", 0.5f}, {0, "Nobody"}, Note(0, 7)});
    const Ref<ClipState> state = player->AddClip(clip);
    player->Play("slide");

    listener->act = [] { throw std::runtime_error("from a handler"); };
    scene.ExpectEscapedExceptions(1);
    scene.Step();
    EXPECT_EQ(state->Speed(), 0.5f);
    EXPECT_EQ(listener->heard, std::vector{7});

    // Empties the event list and destroys the player while that list is being worked through. The
    // 7 that follows in the same pass must not be delivered, so the list of heard numbers stays as
    // it was.
    listener->act = Unowned([doomed = player, clip] {
        clip->SetEvents({});
        DestroyNow(doomed);
    });
    // At half speed a pass takes two seconds, so three are enough to reach the events again.
    scene.Run(3s);
    EXPECT_FALSE(state);
    EXPECT_EQ(listener->heard, std::vector{7});
}

TEST_F(ClipPlayerTest, BindsToWhatAppearsLaterAndOutlivesItAndTheClip) {
    const Ref<MotionClip> clip = MakeClip("shine", 1, ClipWrap::Loop);
    clip->AddTrack(FieldTrack{"Lamp", "Listener", "glow.y", Steady(3)});
    // A track that fits no field must not keep the others from working.
    clip->AddTrack(FieldTrack{"Lamp", "Listener", "noSuchField", Steady(3)});
    clip->AddTrack(FieldTrack{"Lamp", "", "active", Steady(0)});
    clip->AddTrack(NodeTrack{.path = "Lamp", .x = Steady(4)});
    player->AddClip(clip);
    player->Play("shine");
    // The first step of a round runs without a lamp. The second round shows that the tracks bind
    // again after their first target was destroyed.
    for (int round = 0; round < 2; ++round) {
        scene.Step();
        SceneObject& lamp = player->Owner().AddChild("Lamp");
        const Ref<Listener> bulb = lamp.Add<Listener>();
        scene.Step();
        EXPECT_EQ(bulb->glow, Vec3(0, 3, 0));
        EXPECT_EQ(lamp.Node().LocalPosition().x, 4);
        EXPECT_FALSE(lamp.ActiveSelf());
        DestroyNow(lamp);
    }
    DestroyNow(clip);
    scene.Step();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, ANameKeepsItsStateUntilItIsRemoved) {
    const Ref<MotionClip> clip = Slide("slide", ClipWrap::Loop);
    const Ref<ClipState> state = player->AddClip(clip, "move");
    player->AddClip(clip);
    player->Play("move");
    // Adding the same clip under the same name again returns the existing state and does not stop
    // it.
    EXPECT_EQ(player->AddClip(clip, "move"), state);
    EXPECT_TRUE(state->Enabled());

    player->Queue("slide");
    // Removes the clip under both of its names, "move" and "slide". The queued "slide" must not
    // come back in the next step.
    player->RemoveClip(clip);
    scene.Step();
    EXPECT_FALSE(state);
    EXPECT_TRUE(player->States().empty());
}

TEST_F(ClipPlayerTest, CopiesOfATemplateStartTheDefaultClipOverWhenReused) {
    const Ref<ClipPlayer> original = Scene::CreateTemplate("Effect").Add<ClipPlayer>();
    original->SetDefaultClip(Slide("slide", ClipWrap::Once));
    original->AddClip(HoldAt("rest", 0), "other");
    // Replaces the fixture's player, so X() reads the copy from here on.
    player = Instantiate(original);
    EXPECT_TRUE(player->FindClip("other"));
    scene.Run(0.5s);
    player->Owner().SetActive(false);
    scene.Run(0.25s);
    EXPECT_NEAR(X(), 5, CLOSE);
    player->Owner().SetActive(true);
    scene.Run(0.25s);
    // The clip starts over: 0.25 s gives 2.5. Had it gone on from where it stopped, x would be
    // 7.5.
    EXPECT_NEAR(X(), 2.5f, CLOSE);
    EXPECT_EQ(original->Node().LocalPosition().x, 0);
}

TEST_F(ClipPlayerTest, AWarmPlayerAllocatesNothing) {
    const Ref<MotionClip> run = Slide("run", ClipWrap::Loop);
    run->AddTrack(FieldTrack{"", "Listener", "glow.x", Steady(1)});
    // A path that leads nowhere must not cost an allocation each time it is looked for.
    run->AddTrack(NodeTrack{.path = "Not/There/Among/The/Children"});
    run->AddEvent(Note(0.5f, 1));
    player->AddClip(run);
    player->AddClip(HoldAt("dodge", 5, 0.5f, ClipWrap::Once));
    // Room for the numbers heard, so that the listener's own list does not grow while allocations
    // are counted.
    listener->heard.reserve(100);
    const auto dodgeAndRun = [&] {
        player->CrossFade("dodge", 0.2f);
        player->Queue("run", 0.1f);
        scene.Run(2s);
    };
    // The first rounds may allocate. Each ends with the run playing, so the measured round starts
    // from the same situation as the second.
    dodgeAndRun();
    dodgeAndRun();
    EXPECT_EQ(AllocationsDuring(dodgeAndRun), 0);
}

}  // namespace
}  // namespace engine
