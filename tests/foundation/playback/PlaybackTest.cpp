/*
 * Plays clips and sounds in a scene of 16 frames per second and checks timing, callbacks and
 * behaviour after objects are destroyed. The clip moves x from 0 to 16 in one second, so x reads
 * directly as the number of frames played. Completion callbacks add to one shared counter. The
 * last test moves a body through a trigger zone.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/playback/AnimationExtensions.h"
#include "foundation/playback/AnimationPlayAfterDelay.h"
#include "foundation/playback/AudioSourceExtensions.h"
#include "foundation/playback/SafeAnimation.h"
#include "foundation/scene/CollisionNotifier.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

class PlaybackTest : public testing::Test {
protected:
    PlaybackTest() {
        clip->SetName("run");
        clip->AddTrack(NodeTrack{.x = HermiteCurve::Linear(0, 0, 1, 16)});
        player->SetDefaultClip(clip);
    }

    Callback<> CountCalls() {
        // The lambda holds its own share of the counter, so a late callback never touches a
        // destroyed fixture.
        return Unowned([count = calls] { ++*count; });
    }

    TestScene scene{16};
    Ref<ClipPlayer> player = scene.Add<ClipPlayer>();
    Ref<MotionClip> clip = Asset::Create<MotionClip>(1.0f, ClipWrap::Once);
    Shared<int> calls = MakeShared<int>(0);
};

TEST_F(PlaybackTest, SafeAnimationAnnouncesOnlyPlaybackCommands) {
    SafeAnimation animation(player);
    const auto messages = MakeShared<std::vector<std::string>>();
    // Listeners receive a ready-made message; the trailing space after "Play()" and "Stop()" is
    // part of it.
    animation.OnSafeAnimationEvent.Add(
        Unowned([messages](SafeAnimation&, const auto& announcement) { messages->push_back(announcement.Message()); }));

    animation.Play();
    animation.Play("run");
    animation.PlayQueued("run");
    animation.CrossFade("run");
    animation.CrossFade("run", 0.15f);
    animation.CrossFadeQueued("run");
    animation.CrossFadeQueued("run", 1);
    animation.SetSpeed("run", 2);
    // An unknown clip name is ignored. Speed changes also send no message, so neither call appears
    // in the expected list.
    animation.SetSpeed("unknown", 3);
    EXPECT_TRUE(animation.IsPlaying("run"));
    animation.Stop();

    const std::vector<std::string> expected = {
        "Play() ",
        "Play() run , run",
        "PlayQueued() run",
        "CrossFade() run",
        "CrossFade() run , 0.15",
        "CrossFadeQueued() run",
        "CrossFadeQueued() run , 1",
        "Stop() ",
    };
    EXPECT_EQ(*messages, expected);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->FindState("run")->Speed(), 2);

    // The wrapper must survive the loss of its player: setting a speed does nothing and the
    // queries answer false.
    DestroyNow(player);
    animation.SetSpeed("run", 1);
    EXPECT_FALSE(animation.HasAnimation());
    EXPECT_FALSE(animation.HasAnimationClip(""));
}

TEST_F(PlaybackTest, AClipPlaysWhileTimeStandsStillAndCallsBackUnlessItLoops) {
    Time::SetScale(0);
    for (const ClipWrap wrap : {ClipWrap::Once, ClipWrap::Loop}) {
        clip->SetWrap(wrap);
        scene.Step();
        player->StartRoutine(Play(player, "run", false, CountCalls()));
        // The first frame of movement is applied as soon as the routine starts, so seven more
        // steps give 8.
        EXPECT_NEAR(player->Position().x, 1, 1e-3f);
        scene.Step(7);
        EXPECT_NEAR(player->Position().x, 8, 1e-3f);
        scene.Run(2s);
        // The single clip has called back once. The looping round adds nothing, so the count
        // remains 1.
        EXPECT_EQ(*calls, 1);
    }
}

TEST_F(PlaybackTest, ASoundFadesEvenlyOnScaledTime) {
    const auto source = scene.Add<SoundSource>();
    source->SetVolume(0.5f);
    scene.Step();
    source->StartRoutine(fadeOut(source, 2, CountCalls()));
    // Starting the routine covers one frame, so 15 more make a full second: half of the two-second
    // fade, from 0.5 to 0.25.
    scene.Step(15);
    EXPECT_EQ(source->Volume(), 0.25f);
    Time::SetScale(0);
    scene.Run(5s);
    Time::SetScale(1);
    scene.Step(16);
    EXPECT_EQ(source->Volume(), 0);
    EXPECT_EQ(*calls, 0);
    // The callback comes one frame after the volume has reached zero.
    scene.Step();
    EXPECT_EQ(*calls, 1);

    // The source is already silent, so the fade completes and calls back within the start itself.
    source->StartRoutine(fadeOut(source, 2, CountCalls()));
    EXPECT_EQ(*calls, 2);
}

TEST_F(PlaybackTest, ADelayedPlayOutlastsDisablingAndIsHarmlessAfterDestruction) {
    SceneObject& object = Scene::Create("Delayed");
    // Kept inactive until the private fields are filled through reflection, so the delay cannot
    // begin without them.
    object.SetActive(false);
    const auto delay = object.Add<RandomTimeDelay>();
    FromValue(TypedPointer::ToObject(*delay), ValueMap{{"_minTimeDelay", 0.5f}, {"_maxTimeDelay", 1.0f}});
    const TypedPointer starter = TypedPointer::ToObject(*object.Add<AnimationPlayAfterDelay>());
    starter.GetType().FindMember("_timeDelay")->Get(starter).Refer(delay.Get());
    starter.GetType().FindMember("_animation")->Get(starter).Refer(player.Get());

    object.SetActive(true);
    object.SetActive(false);
    // The delay lies between 0.5 and 1 s, that is 8 to 16 frames. After 7 nothing may play; after
    // 17 the clip must have started and cannot yet have ended.
    scene.Step(7);
    EXPECT_FALSE(player->IsPlaying());
    scene.Step(10);
    EXPECT_TRUE(player->IsPlaying());

    object.SetActive(true);
    DestroyNow(object);
    DestroyNow(player);
    // Runs past the longest delay, with both the waiting object and its player gone.
    scene.Run(2s);
}

TEST_F(PlaybackTest, ANotifierListsContactsUntilItIsCleared) {
    const auto zone = scene.Add<BoxCollider>();
    zone->SetIsTrigger(true);
    const auto notifier = zone->Owner().Add<CollisionNotifier>();
    notifier->TriggerExit.Add(Unowned([count = calls](Collider&) { ++*count; }));
    EXPECT_EQ(notifier->Collider(), zone);

    SceneObject& body = scene.SpawnBody("Player", {});
    for (const float z : {0.0f, 500.0f, 0.0f}) {
        body.Node().SetPosition({0, 0, z});
        // A step after each move lets the physics notice it: enter, exit, enter.
        scene.Step();
    }
    // Despite their names the lists grow over several frames, until ClearFrame empties them.
    EXPECT_EQ(notifier->CollisionsEnterThisFrame, std::vector(2, body.Get<Collider>()));
    EXPECT_EQ(notifier->CollisionsExitThisFrame.size(), 1u);
    EXPECT_EQ(*calls, 1);
    notifier->ClearFrame();
    EXPECT_TRUE(notifier->CollisionsEnterThisFrame.empty() && notifier->CollisionsExitThisFrame.empty());
}

}  // namespace
}  // namespace zemlin
