/*
 * Drives the runner's sound components through the same clips and events that the game uses, then
 * compares the names of the busy voices with the expected ones. Two fixtures build the runner:
 * SoundingRunner assembles it from components, and GameRunner spawns the finished character
 * prefab. Tests of animation sounds either let the scene run to a point between two frame events
 * or call the handler with an index into the placed sounds. The tests of other sounds mostly raise
 * the event themselves. Cases run in fresh processes, so voices and run state do not carry over
 * from one to the next.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/hoverboard/HoverboardRendering.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/audio/CharacterAudio.h"
#include "presentation/audio/ProximityAudioPlayer.h"
#include "presentation/audio/RunnerAnimPlayer.h"
#include "presentation/audio/RunnerAnimation.h"
#include "presentation/audio/So.h"
#include "presentation/audio/SoundPool.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/previews/HoverboardBundle.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/states/PogostickState.h"
#include "run/stats/GameStats.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {
namespace {

/// The authored runner, with the sound pool and the run's event sounds beside it.
struct SoundingRunner {
    // Members are initialised in the order they are declared, so the comma expression does its
    // set-up before the scene and everything spawned in it. This member must stay first; its
    // value, true, merely gives the calls a place to run.
    bool started = (DeviceStandIn::Install(), SaveManager::Init(), Globals::InstallHooks(), true);
    TestScene scene;
    Ref<So> player = scene.Add<So>();
    Ref<CharacterRendering> rendering = scene.Spawn<CharacterRendering>("Runners/Slick");
    Ref<Game> game;
    Ref<Character> character;
    Ref<CharacterAudio> audio;

    // Game and Character are put on the runner before the rendering and its model are initialised,
    // and CharacterAudio joins last, when the character is there. The final step gives the
    // components one frame before a test looks at them.
    SoundingRunner() {
        game = rendering->Owner().Add<Game>();
        // Disabled, so the game does not run by itself; the tests set its speed or raise its
        // events directly.
        game->SetEnabled(false);
        character = rendering->Owner().Add<Character>();
        rendering->Initialize();
        rendering->CharacterModel()->InitializeCharacter();
        audio = rendering->Owner().Add<CharacterAudio>();
        scene.Step();
    }

    std::vector<std::string> Busy() const { return BusyVoices(*player); }

    // The clip is silent but bears the given name, which is what Busy reports. A test can thus
    // tell which field of a component was chosen.
    static AudioClipInfo Named(const char* name) {
        AudioClipInfo info;
        info.Clip = SilentClip(name);
        return info;
    }
};

TEST(RunnerAnimPlayer, SoundsTheRunnersFootstepsAtTheirFramesOfTheRunClip) {
    InFreshProcess([] {
        SoundingRunner runner;
        const Ref<RunnerAnimPlayer> sounds = runner.rendering->Owner().GetInChildren<RunnerAnimPlayer>();
        ASSERT_TRUE(sounds);
        ASSERT_FALSE(sounds->Placed().empty());
        const Ref<ClipState> run = sounds->TargetAnimation->FindState("run");
        ASSERT_TRUE(run);
        std::vector<float> times;
        for (const ClipEvent& event : run->Clip()->Events()) {
            if (event.handler == "PlayKeyframeAnimation") {
                // Event times are in seconds, so multiplying by the frame rate gives frames: at 30
                // frames a second, 0.2 s is frame 6.
                times.push_back(event.time * run->Clip()->FrameRate());
            }
        }
        EXPECT_EQ(times, (std::vector<float>{1, 6}));

        sounds->TargetAnimation->Play("run");
        // Two and a half frames lie past the event at frame 1 and well short of the one at frame
        // 6, so the left step alone may be heard.
        runner.scene.Run(std::chrono::duration<double>(2.5 / run->Clip()->FrameRate()));
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"StepLeft"});
    });
}

TEST(RunnerAnimPlayer, TakesTheKickAndPopOfABoardsJumpOnceHoweverManyBoardsAreRidden) {
    InFreshProcess([] {
        SoundingRunner runner;
        const Ref<RunnerAnimPlayer> sounds = runner.rendering->Owner().GetInChildren<RunnerAnimPlayer>();
        const Ref<ClipPlayer> body = sounds->TargetAnimation;
        const HoverboardRendering::AbilityAnimationList defaults;
        // The same list is handed to all three rides, as is the runner's clip player, so the later
        // boards meet the clips that the first one brought.
        std::vector<Ref<MotionClip>> added;
        std::size_t listed = 0;
        for (int ride = 1; ride <= 3; ++ride) {
            const Ref<SceneObject> board = runner.scene.Spawn("Prefabs/HoverboardAssets/normal");
            board->GetInChildren<HoverboardRendering>()->Initialize(body, nullptr, defaults, added, {});
            // The first ride sets the mark, after its board's sounds have been listed. Rides 2 and
            // 3 must leave the count there.
            listed = ride == 1 ? sounds->AudioClips.size() : listed;
            EXPECT_EQ(sounds->AudioClips.size(), listed) << "ride " << ride;
        }

        const Ref<ClipState> jump = body->FindState("h_jump");
        ASSERT_TRUE(jump);
        std::vector<float> frames;
        for (const ClipEvent& event : jump->Clip()->Events()) {
            if (event.handler == "PlayKeyframeAnimation") {
                frames.push_back(event.time * jump->Clip()->FrameRate());
            }
        }
        // Sounds placed again on a later ride would show as repeated frames, such as 1, 1, 2, 2.
        EXPECT_EQ(frames, (std::vector<float>{1, 2}));
        body->Play("h_jump");
        // Stops between the events at frames 1 and 2, so the kick has sounded and the next sound
        // has not.
        runner.scene.Run(std::chrono::duration<double>(1.5 / jump->Clip()->FrameRate()));
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"Kick"});
    });
}

/// The frames at which a clip of the runner's plays a sound.
std::vector<float> SoundFrames(ClipPlayer& player, const std::string& clip) {
    const Ref<ClipState> state = player.FindState(clip);
    std::vector<float> frames;
    // With a temporary as its other branch, the conditional yields a vector value, which the
    // range-for keeps alive until the loop ends.
    for (const ClipEvent& event : state ? state->Clip()->Events() : std::vector<ClipEvent>{}) {
        if (event.handler == AnimationSoundPlayer::EVENT_HANDLER) {
            // Rounding removes the small error left by seconds times frame rate, so that the lists
            // can be compared exactly with whole frames.
            frames.push_back(std::round(event.time * state->Clip()->FrameRate()));
        }
    }
    std::ranges::sort(frames);
    return frames;
}

TEST(RunnerAnimPlayer, JumpsInSuperSneakersWithTheSuperJumpSound) {
    for (const bool sneakers : {false, true}) {
        InFreshProcess([&] {
            SoundingRunner runner;
            // The power-up starts after the runner and its sounds have been set up. The event
            // stays at frame 0 in both cases, so the sound must follow the state of the run and
            // not a different placement.
            if (sneakers) {
                GameStats::Instance().TriggerPowerup(UpgradeType::supersneakers, false);
            }
            const Ref<ClipPlayer> clips = runner.rendering->CharacterAnimation();
            // The braces make a list holding one frame, number 0, and not an empty list.
            EXPECT_EQ(SoundFrames(*clips, "jump"), std::vector<float>{0});
            clips->Play("jump");
            runner.scene.Step(2);
            EXPECT_EQ(runner.Busy(), std::vector<std::string>{sneakers ? "SuperJump" : "Jump"});
        });
    }
}

// The board's clips come to the runner with the first board, after the sounds on foot were placed.
TEST(RunnerAnimPlayer, SoundsTheBoardsKicksAndSpinsOnceABoardIsRidden) {
    InFreshProcess([] {
        SoundingRunner runner;
        SceneObject& board = Scene::Create("Ridden");
        board.Add<ClipPlayer>();
        // This call brings the board's clips to the runner; the lookups below find them in the
        // runner's own clip player, not in the board's.
        runner.rendering->ToggleCustomHoverboard(board.Add<HoverboardBundle>(), {});

        const Ref<ClipPlayer> clips = runner.rendering->CharacterAnimation();
        const struct {
            const char* clip;
            std::vector<float> frames;
        } placed[] = {{"h_jump", {1, 2}}, {"h_landing", {0}}, {"h_roll", {0, 4}}, {"h_Grind1_land", {1}}};
        for (const auto& [clip, frames] : placed) {
            EXPECT_EQ(SoundFrames(*clips, clip), frames) << clip;
        }
        runner.scene.Run(1s);
        clips->Play("h_jump");
        // Frame 2.5 is past both events of h_jump, at frames 1 and 2, so the kick and the spin are
        // both expected.
        runner.scene.Run(std::chrono::duration<double>(2.5 / clips->FindState("h_jump")->Clip()->FrameRate()));
        EXPECT_EQ(runner.Busy(), (std::vector<std::string>{"Kick", "SpinLong"}));
    });
}

TEST(RunnerAnimPlayer, SilencesOnlyTheSprayPaintWhenAsked) {
    InFreshProcess([] {
        SoundingRunner runner;
        const Ref<RunnerAnimPlayer> sounds = runner.rendering->Owner().GetInChildren<RunnerAnimPlayer>();
        // The handler takes an index into Placed(), so the clip name is turned into one here. The
        // first placement on that clip is used, and -1 means there is none, which the assertions
        // below catch before the index is passed on.
        const auto indexOf = [&](const char* clip) {
            const std::vector<KeyFrameAudio>& placed = sounds->Placed();
            for (std::size_t index = 0; index < placed.size(); ++index) {
                if (placed[index].clip == clip) {
                    return static_cast<int>(index);
                }
            }
            return -1;
        };
        const int paint = indexOf("idlePaint");
        const int landing = indexOf("landing");
        ASSERT_GE(paint, 0);
        ASSERT_GE(landing, 0);
        sounds->PlayOrMutePaintSound(false);
        sounds->PlayKeyframeAnimation(paint);
        EXPECT_TRUE(runner.Busy().empty());
        // A sound from another clip must still be heard while the paint is muted; otherwise muting
        // everything would pass.
        sounds->PlayKeyframeAnimation(landing);
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"Landing"});
        sounds->PlayOrMutePaintSound(true);
        sounds->PlayKeyframeAnimation(paint);
        // No time has passed since the landing, so its voice is still busy and the paint's makes
        // two.
        EXPECT_EQ(runner.Busy().size(), 2u);
    });
}

// The menus show the painting for as long as they stay: a hiss each time round would hiss on and on.
TEST(RunnerAnimPlayer, SoundsThePaintingOnlyThroughItsFirstRoundEachTimeItIsPlayed) {
    InFreshProcess([] {
        SoundingRunner runner;
        const Ref<RunnerAnimPlayer> sounds = runner.rendering->Owner().GetInChildren<RunnerAnimPlayer>();
        const std::vector<KeyFrameAudio>& placed = sounds->Placed();
        const auto paint = std::ranges::find(placed, std::string("idlePaint"), &KeyFrameAudio::clip);
        ASSERT_NE(paint, placed.end());
        const int index = static_cast<int>(paint - placed.begin());
        const Ref<ClipState> painting = sounds->TargetAnimation->FindState("idlePaint");
        ASSERT_TRUE(painting);
        const struct {
            float round;
            bool heard;
        } cases[] = {{0.02f, true}, {0.97f, true}, {1.02f, false}, {3.5f, false}};
        for (const auto& [round, heard] : cases) {
            // Played afresh for each case and only then moved to the wanted time, so no case
            // depends on the round that the one before it reached.
            sounds->TargetAnimation->Play("idlePaint");
            painting->SetNormalizedTime(round);
            const std::size_t before = runner.Busy().size();
            sounds->PlayKeyframeAnimation(index);
            // The difference is taken because voices from earlier cases may still be busy. The
            // scene does not step between the two counts, so no playing time passes there that
            // could end a voice and make the unsigned difference wrap.
            EXPECT_EQ(runner.Busy().size() - before, heard ? 1u : 0u) << round;
        }
    });
}

TEST(CharacterAudio, SoundsALaneChangeOnFootOnABoardAndOnATeleportBoard) {
    const struct {
        bool board, teleporter;
        Character::OnChangeTrackDirection direction;
        const char* sound;
    } cases[] = {
        {false, false, Character::OnChangeTrackDirection::Left, "DodgeLeft"},
        {false, true, Character::OnChangeTrackDirection::Right, "DodgeRight"},
        {true, false, Character::OnChangeTrackDirection::Left, "H_Left"},
        {true, false, Character::OnChangeTrackDirection::Right, "H_Right"},
        {true, true, Character::OnChangeTrackDirection::Left, "TeleboardDodgeLeft"},
        {true, true, Character::OnChangeTrackDirection::Right, "TeleboardDodgeRight"},
    };
    for (const auto& [board, teleporter, direction, sound] : cases) {
        InFreshProcess([&] {
            SoundingRunner runner;
            CharacterAudio& audio = *runner.audio;
            // Each field gets a clip named after itself, so a wrong choice shows up by name when
            // the test fails.
            audio.DodgeLeft = SoundingRunner::Named("DodgeLeft");
            audio.DodgeRight = SoundingRunner::Named("DodgeRight");
            audio.H_Left = SoundingRunner::Named("H_Left");
            audio.H_Right = SoundingRunner::Named("H_Right");
            audio.TeleboardDodgeLeft = SoundingRunner::Named("TeleboardDodgeLeft");
            audio.TeleboardDodgeRight = SoundingRunner::Named("TeleboardDodgeRight");
            const Ref<Hoverboard> hoverboard = runner.scene.Add<Hoverboard>();
            hoverboard->isActive = board;
            hoverboard->isTeleporter = teleporter;
            // The board's flags are set before this, since the sound is chosen from them when the
            // event is raised.
            runner.character->OnChangeTrack.Raise(direction);
            EXPECT_EQ(runner.Busy(), std::vector<std::string>{sound}) << sound;
        });
    }
}

TEST(ProximityAudioPlayer, PlaysOnlyFromAHundredBehindToFiveHundredAheadOfTheRunner) {
    const struct {
        float ahead;
        bool plays;
    } cases[] = {{600, false}, {500, true}, {0, true}, {-100, true}, {-101, false}};
    for (const auto& [ahead, plays] : cases) {
        InFreshProcess([&] {
            SoundingRunner runner;
            const float runnerZ = runner.character->TransformPosition().z;
            SceneObject& object = Scene::Create("Bell");
            const Ref<SoundSource> source = object.Add<SoundSource>();
            const Ref<ProximityAudioPlayer> bell = object.Add<ProximityAudioPlayer>();
            // Distances are measured from the runner's own position, so the cases hold wherever it
            // stands along z.
            object.Node().SetPosition(Vec3(0, 0, runnerZ + ahead));
            runner.scene.Step();
            // The clip is given after the step, so the call below is what decides whether the
            // source plays.
            source->SetClip(SoundingRunner::Named("Bell").Clip);
            bell->ProximityBasedPlay();
            EXPECT_EQ(source->IsPlaying(), plays) << ahead;
        });
    }
}

/// The game scene's runner, with its own event sounds, beside the sound pool and the loops.
struct GameRunner {
    // First for the same reason as in SoundingRunner: the set-up must come before the scene. The
    // character prefab is spawned after the loops and the game, and character is looked up on it
    // last, so this order must be kept.
    bool started = (DeviceStandIn::Install(), SaveManager::Init(), Globals::InstallHooks(), true);
    TestScene scene;
    Ref<So> player = scene.Add<So>();
    Ref<AudioStateLoop> loops = scene.Spawn("Audio/Loops")->Get<AudioStateLoop>();
    Ref<Game> game = scene.Add<Game>();
    Ref<SceneObject> runner = scene.Spawn("Prefabs/Game/Character");
    Ref<Character> character = runner->Get<Character>();

    GameRunner() {
        game->SetEnabled(false);
        scene.Step();
    }

    /// Without the footsteps, which go on by themselves.
    std::vector<std::string> Busy() const {
        std::vector<std::string> names = BusyVoices(*player);
        // Goes by the start of the name, so an event sound whose name began with "Step" would be
        // hidden as well.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("Step"); });
        return names;
    }
};

TEST(CharacterAudio, SoundsStumblesBoostersAndFlightsWithTheGamesOwnSounds) {
    InFreshProcess([] {
        GameRunner runner;
        ASSERT_TRUE(runner.runner->Get<CharacterAudio>());
        runner.character->OnStumble.Raise(Character::StumbleType::Bush, {}, {}, "Hedge", false);
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"StumbleBush"});
        // Gives the stumble time to end; the next comparison is of the whole list and does not
        // expect it.
        runner.scene.Run(1s);

        SlideinPowerupHelper::OnScoreBoostActivated.Raise(1);
        // The two events number their versions differently: 1 gives Booster1 for the score boost,
        // while 2 gives Turbo3 for the headstart.
        runner.game->OnTurboHeadstartInput.Raise(2);
        runner.game->OnTurboHeadstartInput.Raise(7);  // No such version: nothing.
        EXPECT_EQ(runner.Busy(), (std::vector<std::string>{"Booster1", "Turbo3"}));
        runner.scene.Run(2s);

        const Shared<PogostickState> pogo =
            GameStateMachine::Instance().GetState<PogostickState>(GameStateMachine::PogostickStateId);
        ASSERT_TRUE(pogo);
        // Raised directly on the state, without entering it, so the flight's sounds are tested
        // apart from its movement.
        pogo->OnStart.Raise();
        EXPECT_EQ(runner.Busy(), std::vector<std::string>{"FlightStart"});
        EXPECT_TRUE(runner.loops->jetpackSource->IsPlaying());
        pogo->OnStop.Raise();
        EXPECT_FALSE(runner.loops->jetpackSource->IsPlaying());
        // No time passes between start and stop, so the start sound is still busy beside the end
        // sound, though the loop has already stopped.
        EXPECT_EQ(runner.Busy(), (std::vector<std::string>{"FlightStart", "FlightEnd"}));
    });
}

TEST(RunnerAnimation, SpeedsUpOnlyTheFirstRunClipOfTheGameToTheLevelsSpeed) {
    InFreshProcess([] {
        SoundingRunner runner;
        ASSERT_TRUE(runner.rendering->Owner().GetInChildren<RunnerAnimation>());
        const Ref<AnimationEventBroadcaster> broadcaster =
            runner.rendering->Owner().GetInChildren<AnimationEventBroadcaster>();
        ASSERT_TRUE(broadcaster);
        runner.game->SetCurrentSpeed(runner.game->speed.min * 1.4f);
        const Ref<ClipState> run = runner.rendering->CharacterAnimation()->FindState("run");
        const Ref<ClipState> run2 = runner.rendering->CharacterAnimation()->FindState("run2");
        ASSERT_TRUE(run && run2);
        broadcaster->SetAnimationSpeedEvent({.state = run});
        // At 1.4 times the lowest speed the level is 0.4 faster, and half of that is added to the
        // clip's speed: 1 + 0.4 / 2 = 1.2.
        EXPECT_NEAR(run->Speed(), 1.2f, 1e-5) << "Half of the 40 % that the level is faster.";
        broadcaster->SetAnimationSpeedEvent({.state = run2});
        EXPECT_EQ(run2->Speed(), 1) << "Later run clips keep the speeds that the run gives them.";
    });
}

}  // namespace
}  // namespace zemlin
