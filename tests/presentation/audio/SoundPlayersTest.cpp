/*
 * Drives the components that decide when a sound is due: key-frame sounds on an animation clip,
 * the broadcaster that passes such events on, the ticking score counter and the wheel's spinning
 * loop. The key-frame tests set up a Runner, whose one-second clip raises events that reach the
 * sound player and end as busy voices in the So pool. The counter and the wheel play through a
 * SoundSource on their own object, so those tests read its volume, pitch and playing state
 * directly. Scene time moves only when a test steps or runs the scene.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "data/options/Settings.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/AnimationSoundPlayer.h"
#include "presentation/audio/ScoreCounterSoundPlayer.h"
#include "presentation/audio/So.h"
#include "presentation/audio/SoundPool.h"
#include "presentation/audio/TurnTableLoopPlayer.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The sound gets SilentClip's default length of 0.1 s, and the entry has no callback unless a test
// adds one.
KeyFrameAudio Entry(std::string clip, int frame, std::string sound) {
    KeyFrameAudio entry;
    entry.clip = std::move(clip);
    entry.KeyFrame = frame;
    entry.Audio.Clip = SilentClip(std::move(sound));
    return entry;
}

/// A clip player with a looping "run" clip of one second at 30 frames a second, and a sound player on the same
/// object, which hears the clip's events directly.
struct Runner {
    // Members are initialised in the order of their declaration, so the comma expression starts
    // the device and the save before the scene and the So player are built. Moving this member
    // down would break that.
    bool started = (StartDeviceAndSave(), true);
    TestScene scene;
    Ref<So> player = scene.Add<So>();
    SceneObject& object = Scene::Create("Runner");
    Ref<ClipPlayer> clips = object.Add<ClipPlayer>();
    Ref<AnimationSoundPlayer> sounds;

    explicit Runner(std::vector<KeyFrameAudio> entries) {
        const Ref<MotionClip> run = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
        clips->AddClip(run, "run");
        sounds = object.Add<AnimationSoundPlayer>();
        // The target and the entries have to be set before the step below, because the sound
        // player places its events during that frame.
        sounds->TargetAnimation = clips;
        sounds->AudioClips = std::move(entries);
        scene.Step();
    }

    std::vector<std::string> Busy() const { return BusyVoices(*player); }
};

TEST(AnimationSoundPlayer, PlacesEachEntryAtItsFrameAndSkipsClipsThatTheModelLacks) {
    InFreshProcess([] {
        Runner runner({Entry("run", 12, "Step"), Entry("superRun", 1, "Missing"), Entry("run", 24, "Other")});
        ASSERT_EQ(runner.sounds->Placed().size(), 2u);
        // The events are put on the MotionClip itself, so they are read back through the clip's
        // state.
        const std::vector<ClipEvent>& events = runner.clips->FindState("run")->Clip()->Events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NEAR(events[0].time, 0.4, 1e-6) << "Frame 12 at 30 frames a second.";
        EXPECT_EQ(events[0].number, 0);
        EXPECT_NEAR(events[1].time, 0.8, 1e-6);
        EXPECT_EQ(events[1].number, 1) << "The skipped entry took no index.";

        runner.clips->Play("run");
        // At 0.5 s the event at 0.4 s has fired and the one at 0.8 s has not. "Step" lasts 0.1 s
        // and its voice is held 0.1 s longer, so it is still busy.
        runner.scene.Run(0.5s);
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"Step"});
        runner.sounds->PlayKeyframeAnimation(7);  // Beyond the entries: nothing.
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"Step"});
    });
}

TEST(AnimationSoundPlayer, PlacesNothingForAnObjectWhoseNameWasSeen) {
    InFreshProcess([] {
        Runner runner({Entry("run", 3, "Step")});
        // The child has its parent's name, "Runner", which the first sound player has already
        // used.
        const Ref<AnimationSoundPlayer> second = runner.object.AddChild("Runner").Add<AnimationSoundPlayer>();
        second->TargetAnimation = runner.clips;
        second->AudioClips = {Entry("run", 6, "Other")};
        runner.scene.Step();
        EXPECT_TRUE(second->Placed().empty());
        EXPECT_EQ(runner.clips->FindState("run")->Clip()->Events().size(), 1u);
        // With no entry placed, even index 0 finds nothing to play.
        second->PlayKeyframeAnimation(0);
        EXPECT_TRUE(runner.Busy().empty());
    });
}

TEST(AnimationSoundPlayer, CallsAnEntrysCallbackInsteadOfPlayingIt) {
    InFreshProcess([] {
        KeyFrameAudio entry = Entry("run", 3, "Step");
        int calls = 0;
        // The lambda holds calls by reference. As calls is declared before runner, it outlives the
        // copy of the entry that the runner keeps.
        entry.Callback = Unowned([&calls](const KeyFrameAudio&) { ++calls; });
        Runner runner({entry});
        runner.sounds->PlayKeyframeAnimation(0);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(runner.Busy().empty());
    });
}

TEST(AnimationEventBroadcaster, PassesTheClipsSoundEventsOn) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        SceneObject& object = Scene::Create("Model");
        const Ref<ClipPlayer> clips = object.Add<ClipPlayer>();
        const Ref<MotionClip> run = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
        // The handler's name is how the clip's event finds its receiver, and the number is the
        // argument that has to arrive unchanged.
        run->AddEvent({.time = 0.1f, .handler = "PlayKeyframeAnimation", .number = 4});
        clips->AddClip(run, "run");
        const Ref<AnimationEventBroadcaster> broadcaster = object.Add<AnimationEventBroadcaster>();
        // Recording starts before the clip plays, or the raise at 0.1 s could be missed. The 0.3 s
        // run stays within the first cycle, so one raise is expected.
        auto heard = scene.Record(broadcaster->SendPlayKeyframeAnimation);
        clips->Play("run");
        scene.Run(0.3s);
        ASSERT_EQ(heard.Count(), 1);
        EXPECT_EQ(std::get<0>(heard.Raises()[0]), 4);
    });
}

TEST(ScoreCounterSoundPlayer, TicksHigherAsTheCountRisesAndOnceMoreAtTheTop) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        SceneObject& object = Scene::Create("Counter");
        const Ref<ScoreCounterSoundPlayer> counter = object.Add<ScoreCounterSoundPlayer>();
        // The test adds no SoundSource itself; the counter's object has one once the counter is
        // added.
        const Ref<SoundSource> source = object.Get<SoundSource>();
        source->SetClip(SilentClip("Tick", 0.03));
        counter->PlayCoinSound(0.5f);
        // The pitch is two to the power of the count: 0.5 gives about 1.414, and the full count of
        // 1 gives 2.
        EXPECT_NEAR(source->Pitch(), std::sqrt(2.0f), 1e-5);
        EXPECT_TRUE(source->IsPlaying());

        Settings::SetOptionSfx(false);
        // Had this count been taken, the pitch would have become about 1.87.
        counter->PlayCoinSound(0.9f);
        scene.Run(0.1s);
        EXPECT_NEAR(source->Pitch(), std::sqrt(2.0f), 1e-5) << "Switched off, the count is not taken.";
        Settings::SetOptionSfx(true);

        counter->StopScoreSound();
        scene.Run(0.1s);
        EXPECT_EQ(source->Pitch(), 2);
        // Stopping the source by hand makes a further tick visible, as it would set the source
        // playing again.
        source->Stop();
        scene.Run(0.3s);
        EXPECT_FALSE(source->IsPlaying()) << "Exactly one tick follows the stop.";
    });
}

TEST(TurnTableLoopPlayer, WindsDownFromWhereTheWindUpHadGotToSilence) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        SceneObject& object = Scene::Create("Wheel");
        const Ref<TurnTableLoopPlayer> wheel = object.Add<TurnTableLoopPlayer>();
        wheel->audioLoopInfo.clips = {SilentClip("Spin", 0.5)};
        // Equal minimum and maximum leave nothing to the random draw: the wind-up takes 2 s and
        // the wind-down 1 s.
        wheel->audioLoopInfo.minStartTime = wheel->audioLoopInfo.maxStartTime = 2;
        wheel->audioLoopInfo.minStopTime = wheel->audioLoopInfo.maxStopTime = 1;
        const Ref<SoundSource> loop = object.GetAll<SoundSource>().front();
        wheel->StartLoop();
        EXPECT_TRUE(loop->IsPlaying());
        EXPECT_TRUE(loop->Loops());
        scene.Run(0.5s);
        // After 0.5 s of 2 s the volume is a quarter of its goal, so the bounds of 0.1 and 0.2
        // allow goals between 0.4 and 0.8.
        const float volume = loop->Volume();
        const float pitch = loop->Pitch();
        EXPECT_GT(volume, 0.1f) << "A quarter of the way to at least 0.5.";
        EXPECT_LT(volume, 0.2f);

        wheel->StopLoop();
        scene.Step();
        EXPECT_NEAR(loop->Volume(), volume, 0.02f) << "No jump back to the start's volume.";
        EXPECT_NEAR(loop->Pitch(), pitch, 0.05f);
        scene.Run(0.5s);
        EXPECT_NEAR(loop->Volume(), volume / 2, 0.02f) << "Half-way down, and the wind-up no longer pulls it up.";
        // Together with the steps before, this passes the 1 s wind-down, at the end of which the
        // source is stopped and not just silent.
        scene.Run(0.6s);
        EXPECT_EQ(loop->Volume(), 0);
        EXPECT_FALSE(loop->IsPlaying());
    });
}

}  // namespace
}  // namespace zemlin
