/*
 * Checks how the guard and the dog follow the runner: their distance, the proximity sound, their
 * height and the clips they play. Chase builds the whole scene in code, with a runner that stands
 * still, so any change in distance comes from the pair. The tests call the guard or raise the
 * runner's and the game's events by hand, then step frames and read the nodes, the sound source
 * and the clip players. The pair is either close, 10 behind the runner, or far, 50 behind; falling
 * back takes 1.5 s and catching up 0.7 s, and many waits below are halves of these.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/options/Settings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/EnemiesRig.h"
#include "run/guard/FollowingGuard.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"

namespace zemlin {
namespace {

using testing::FloatNear;

// Turns a count of steps into seconds, on the test scene's 60 frames per second.
constexpr float FRAME = 1.0f / 60;

// Tests recognise what plays by the clip's name, so every clip needs a name of its own. Clips play
// once, which lets an intro run out and hand over to the running clip.
Ref<MotionClip> Clip(std::string name, float length = 1) {
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(length, ClipWrap::Once);
    clip->SetName(std::move(name));
    return clip;
}

// One name yields three clips: "Left0" becomes AvatarLeft0, GuardLeft0 and DogLeft0, so a check
// can tell both the chosen set and who plays it. The last value, 2.5, is the wait that
// OnCatchPlayer passes on.
FollowingGuard::CatchAnimationSet Catch(const std::string& name, float offsetFrames = 25) {
    return {Clip("Avatar" + name), Clip("Guard" + name), Clip("Dog" + name), offsetFrames, 2.5f};
}

/// A runner standing on the ground at z 1000, with the guard and dog chasing it, set up as the run controller does.
class Chase {
public:
    Chase() {
        DeviceStandIn::Install();
        SaveManager::Init();
        SceneObject& ground = Scene::Create("Ground");
        // The box is 2 high around y -1, so its top lies at 0.
        ground.Node().SetPosition({0, -1, 1000});
        ground.Add<BoxCollider>()->SetSize({100, 2, 400});
        // No run state moves the runner here: it stands where the test puts it.
        controller = runner->Owner().Add<CapsuleController>();
        // The runner is put 1 above the ground and moved down by 1, so that the controller meets
        // the ground and reports itself as grounded. The dodge test depends on that.
        runner->SetGamePosition({0, 1, 1000});
        controller->Move({0, -1, 0});

        SceneObject& holder = Scene::Create("Guard");
        loop = holder.Add<SoundSource>();
        // One second of silence. It has to loop, because fades last longer than the clip; a source
        // that simply ran out would look like one that the guard had stopped.
        loop->SetClip(Asset::Create<SoundClip>(std::vector<std::int16_t>(44100, 0), 1, 44100));
        loop->SetLoops(true);
        SceneObject& rigObject = holder.AddChild("Rig");
        const Ref<EnemiesRig> rig = rigObject.Add<EnemiesRig>();
        // The models stand 3 to either side of the rig, so a test can see whether they have
        // converged on the runner or returned to their marks.
        dog = Model(rigObject, "Dog", {3, 0, 0});
        guardModel = Model(rigObject, "GuardModel", {-3, 0, 0});
        // The rig's animation fields are filled by name, in place of a loaded scene, and before
        // the guard that works with the rig is initialised.
        SetField(*rig, "_dogAnimation", dog);
        SetField(*rig, "_guardAnimation", guardModel);

        guard = holder.Add<FollowingGuard>();
        FollowingGuard::DefaultAnimations& clips = guard->defaultAnimations;
        clips.runGuard = {Clip("GuardRun")};
        clips.runDog = {Clip("DogRun")};
        clips.jumpGuard = {Clip("GuardJump")};
        clips.jumpDog = {Clip("DogJump")};
        clips.dodgeLeftGuard = {Clip("GuardDodgeLeft")};
        clips.dodgeLeftDog = {Clip("DogDodgeLeft")};
        clips.dodgeRigthGuard = {Clip("GuardDodgeRight")};
        clips.dodgeRightDog = {Clip("DogDodgeRight")};
        clips.deathByTrainGuard = {Clip("GuardHit")};
        clips.deathByTrainDog = {Clip("DogHit")};
        guard->caughtLeft = {Catch("Left0"), Catch("Left1")};
        guard->caughtRight = {Catch("Right0"), Catch("Right1")};
        // Initialize needs the default clips in place. A test that changes them afterwards has to
        // call InitializeClips itself.
        guard->Initialize();
        guard->ShowEnemies(true);
        // One frame lets the guard take its place behind the runner, so each test begins with the
        // pair shown and close.
        scene.Step();
    }

    // Returns the clip player, from which tests also reach the model's node and its owner.
    static Ref<ClipPlayer> Model(SceneObject& parent, std::string name, Vec3 at) {
        SceneObject& model = parent.AddChild(std::move(name));
        model.Node().SetLocalPosition(at);
        model.Add<MeshRenderer>();
        return model.Add<ClipPlayer>();
    }

    // Measured along z from the guard's root, not from the two models, which a catch moves
    // separately.
    float Distance() const { return runner->Node().Position().z - guard->Node().Position().z; }
    // The models are switched on and off, not the guard itself, which has to stay active to go on
    // updating.
    bool Shown() const { return dog->Owner().IsActive() && guardModel->Owner().IsActive(); }

    // Members are built in this order before the constructor's body runs, so the scene must come
    // first: the game and the runner are put into it.
    TestScene scene;
    Ref<Game> game = AddPassiveGame();
    Ref<Character> runner = scene.Add<Character>();
    Ref<CapsuleController> controller;
    Ref<SoundSource> loop;
    Ref<ClipPlayer> dog;
    Ref<ClipPlayer> guardModel;
    Ref<FollowingGuard> guard;
};

TEST(FollowingGuard, FallsBackAfterAStumbleAndHidesThenClosesInWhenShown) {
    InFreshProcess([] {
        Chase chase;
        EXPECT_THAT(chase.Distance(), FloatNear(10, 0.001f));

        chase.guard->ResetCatchUp();
        // Halfway through the 1.5 s the pair is halfway between 10 and 50, hence 30.
        chase.scene.Run(0.75s);
        EXPECT_THAT(chase.Distance(), FloatNear(30, 1));
        chase.scene.Run(0.8s);
        // At 1.55 s the way back is complete, but the sound fades for 3 s and the pair is hidden
        // only when that is over. The next wait brings the total to 3.05 s.
        EXPECT_THAT(chase.Distance(), FloatNear(50, 0.001f));
        EXPECT_TRUE(chase.Shown()) << "the sound is still fading";
        chase.scene.Run(1.5s);
        EXPECT_FALSE(chase.Shown());
        EXPECT_FALSE(chase.guard->isShowing);

        chase.guard->CatchUp();
        // Showing takes effect within the call, before any frame passes, so the pair is visible
        // for the whole approach.
        EXPECT_TRUE(chase.Shown());
        chase.scene.Run(0.35s);
        EXPECT_THAT(chase.Distance(), FloatNear(30, 1));
        chase.scene.Run(0.4s);
        EXPECT_THAT(chase.Distance(), FloatNear(10, 0.001f));
    });
}

TEST(FollowingGuard, TheProximityLoopSwellsAsThePairClosesInAndFadesOutAsItFallsBack) {
    for (const bool sfx : {true, false}) {
        InFreshProcess([&] {
            Chase chase;
            Settings::SetOptionSfx(sfx);
            // With the sound option off the loop still starts and stops on time and only its
            // volume is 0. This is why the checks on IsPlaying are the same for both values.
            const float full = sfx ? 0.9f : 0;
            // A catch-up is ignored while the pair is close, so the pair is first put far away.
            chase.guard->Restart(false);
            chase.guard->CatchUp();
            EXPECT_TRUE(chase.loop->IsPlaying());
            EXPECT_FLOAT_EQ(chase.loop->Volume(), 0);
            chase.scene.Run(0.35s);
            EXPECT_NEAR(chase.loop->Volume(), full / 2, 0.05f) << sfx;
            chase.scene.Run(0.4s);
            EXPECT_FLOAT_EQ(chase.loop->Volume(), full);

            // Twice as long to fade out as to fall back.
            chase.guard->ResetCatchUp();
            chase.scene.Run(1.5s);
            EXPECT_NEAR(chase.loop->Volume(), full / 2, 0.05f) << sfx;
            EXPECT_TRUE(chase.loop->IsPlaying());
            chase.scene.Run(1.6s);
            EXPECT_FALSE(chase.loop->IsPlaying());
        });
    }
}

TEST(FollowingGuard, ThePauseHoldsTheProximityLoopAndTheSoundOptionMutesIt) {
    InFreshProcess([] {
        Chase chase;
        chase.guard->Restart(false);
        chase.guard->CatchUp();
        chase.scene.Run(1s);
        chase.game->OnPauseChange.Raise(true);
        EXPECT_FALSE(chase.loop->IsPlaying());
        Settings::SetOptionSfx(false);
        // No frame passes between changing the option and reading the volume, so the change must
        // reach the loop at once, even while the pause holds it. Switching the option back has to
        // restore the full 0.9, not leave the loop silent.
        EXPECT_FLOAT_EQ(chase.loop->Volume(), 0);
        Settings::SetOptionSfx(true);
        EXPECT_FLOAT_EQ(chase.loop->Volume(), 0.9f);
    });
}

TEST(FollowingGuard, TheIntroPutsThePairBackOnTheirMarksAndRunsOffAfterIt) {
    InFreshProcess([] {
        Chase chase;
        chase.guard->defaultAnimations.introGuard = {Clip("GuardIntro", 0.5f)};
        chase.guard->defaultAnimations.introDog = {Clip("DogIntro", 0.5f)};
        // The intro clips were added after Initialize, so the clip players do not know them yet.
        chase.guard->InitializeClips();
        // The last run's catch has pulled them onto the runner.
        chase.guard->CatchPlayer(0);
        chase.scene.Run(1.1s);

        chase.guard->PlayIntro();
        // The runner still stands at z 1000, so the intro places the pair at the start of the
        // track and not relative to the runner.
        EXPECT_EQ(chase.guard->Node().Position(), Vec3(0, 0, -10));
        // These are world positions. With the root at z -10 the models stand 10 ahead of it, which
        // puts them at z 0 with their own offsets of 3 to the side.
        EXPECT_EQ(chase.dog->Node().Position(), Vec3(3, 0, 0));
        EXPECT_EQ(chase.guardModel->Node().Position(), Vec3(-3, 0, 0));
        chase.scene.Step();
        EXPECT_TRUE(chase.guardModel->IsPlaying("GuardIntro"));
        EXPECT_TRUE(chase.dog->IsPlaying("DogIntro"));
        // The intro clips last 0.5 s, so by now both have ended and the running clips must have
        // taken over unasked.
        chase.scene.Run(0.6s);
        EXPECT_TRUE(chase.guardModel->IsPlaying("GuardRun"));
        EXPECT_TRUE(chase.dog->IsPlaying("DogRun"));

        chase.guard->ResetModelRootPosition();
        // Local positions this time: the sideways offsets are kept and both models stand 8 ahead
        // of their parent.
        EXPECT_EQ(chase.dog->Node().LocalPosition(), Vec3(3, 0, 8));
        EXPECT_EQ(chase.guardModel->Node().LocalPosition(), Vec3(-3, 0, 8));
    });
}

TEST(FollowingGuard, StaysInSightAfterFallingBackFromADeadRunner) {
    InFreshProcess([] {
        Chase chase;
        chase.game->isDead = true;
        chase.guard->ResetCatchUp();
        // Longer than the 3 s after which the pair behind a living runner is hidden, so only
        // isDead can keep it in sight.
        chase.scene.Run(3.5s);
        EXPECT_THAT(chase.Distance(), FloatNear(50, 0.001f));
        EXPECT_TRUE(chase.Shown());
    });
}

TEST(FollowingGuard, IgnoresACatchUpWhenCloseAndAFallBackWhileInactive) {
    InFreshProcess([] {
        Chase chase;
        chase.guard->CatchUp();
        chase.scene.Run(0.5s);
        EXPECT_THAT(chase.Distance(), FloatNear(10, 0.001f));

        chase.guard->Owner().SetActive(false);
        chase.guard->ResetCatchUp();
        // The call must leave the flag alone; otherwise the pair would count as far away although
        // it never moved.
        EXPECT_TRUE(chase.guard->closeToCharacter);

        chase.guard->Owner().SetActive(true);
        chase.guard->Restart(false);
        chase.scene.Step();
        EXPECT_THAT(chase.Distance(), FloatNear(50, 0.001f));
        chase.guard->ResetCatchUp();
        // A fall-back that began again from 10 would still be under way after 1 s, as it takes 1.5
        // s, and the distance would be short of 50.
        chase.scene.Run(1s);
        EXPECT_THAT(chase.Distance(), FloatNear(50, 0.001f)) << "already far";
    });
}

TEST(FollowingGuard, JumpsWhenItReachesTheSpotWhereTheRunnerJumped) {
    // A standing pair is as good as there already.
    const struct {
        float speed;
        bool close;
        float delay;
    } cases[] = {{220, true, 10.0f / 220}, {220, false, 50.0f / 220}, {0, true, 0}};
    // The delay is the distance divided by the speed: 10 / 220 is 0.045 s, about 3 frames, and 50
    // / 220 is 0.227 s, about 14. At speed 0 there is nothing to divide by, and the jump must come
    // at once.
    for (const auto& [speed, close, delay] : cases) {
        InFreshProcess([&] {
            Chase chase;
            chase.game->SetCurrentSpeed(speed);
            chase.guard->Restart(close);
            chase.runner->OnJump.Raise(20, false);
            int frames = 0;
            // The height leaves 0 on the frame of the jump. The limit of 60 frames ends the loop
            // if no jump comes, and the delay check then fails instead of the test hanging.
            while (chase.guard->y == 0 && frames < 60) {
                chase.scene.Step();
                ++frames;
            }
            // Only whole frames can be counted, so the tolerance is one and a half of them.
            EXPECT_NEAR(frames * FRAME, delay, 1.5f * FRAME) << delay;
            EXPECT_TRUE(chase.guardModel->IsPlaying("GuardJump"));
            EXPECT_TRUE(chase.dog->IsPlaying("DogJump"));
        });
    }
}

TEST(FollowingGuard, FallsWithItsOwnGravityAndNeverSinksBelowTheGroundItFollows) {
    InFreshProcess([] {
        Chase chase;
        bool belowGround = false;
        // The height is compared with the smoothed ground after every frame, since a short dip
        // would be gone again by the end.
        const auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                chase.scene.Step();
                belowGround |= chase.guard->y < chase.guard->lastGroundedSmooth;
            }
        };
        // Onto a roof and off it again: up with the smoothed ground, down under gravity, which is slower.
        chase.runner->LastGroundedY = 30;
        watch(120);
        EXPECT_THAT(chase.guard->y, FloatNear(30, 0.1f));
        chase.runner->LastGroundedY = 0;
        chase.scene.Run(0.3s);
        // After 0.3 s the smoothed ground is already more than 1 below the guard, while the guard
        // has dropped more than 5 from the roof. Both bounds are needed: one rules out gluing it
        // to the ground, the other a guard that hangs in the air.
        EXPECT_GT(chase.guard->y, chase.guard->lastGroundedSmooth + 1);
        EXPECT_LT(chase.guard->y, 30 - 5);
        watch(120);
        EXPECT_THAT(chase.guard->y, FloatNear(0, 0.01f));

        chase.runner->OnJump.Raise(20, false);
        float highest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // Stepping through watch keeps the check against the ground running during the jump as
            // well.
            watch(1);
            highest = std::max(highest, chase.guard->y);
        }
        EXPECT_GT(highest, 5);
        EXPECT_THAT(chase.guard->y, FloatNear(0, 0.01f));
        EXPECT_FALSE(belowGround);
    });
}

TEST(FollowingGuard, CatchesWithTheChosenSetAndReachesTheRunnerAsTheRunnersClipStarts) {
    // The position chooses the side, 25 the right and 0 or -3 the left, and the debug index
    // chooses the set within that side.
    const struct {
        int debugIndex;
        float pos;
        const char* catchName;
    } cases[] = {{1, 0, "Left1"}, {1, 25, "Right1"}, {0, -3, "Left0"}};
    for (const auto& [debugIndex, pos, catchName] : cases) {
        InFreshProcess([&] {
            Chase chase;
            chase.guard->debugCatchAnimationToPlay = debugIndex;
            auto caught = chase.scene.Record(chase.guard->OnCatchPlayer);
            chase.guard->CatchPlayer(pos);
            // The event is raised inside CatchPlayer, before the next frame, so listeners learn
            // the catch-up time while the pair still has its way to go.
            ASSERT_EQ(caught.Count(), 1);
            const auto& [avatar, catchUpTime, wait] = caught.Raises()[0];
            EXPECT_EQ(avatar, std::string("Avatar") + catchName);
            EXPECT_FLOAT_EQ(catchUpTime, 1);
            EXPECT_FLOAT_EQ(wait, 2.5f);
            chase.scene.Step();
            EXPECT_TRUE(chase.guardModel->IsPlaying(std::string("Guard") + catchName));
            EXPECT_TRUE(chase.dog->IsPlaying(std::string("Dog") + catchName));
            // With the step before it this is just over the catch-up time of 1 s. Both models
            // started 3 to the side and well behind, and must now be at the runner's own position.
            chase.scene.Run(1.05s);
            const Vec3 runnerAt = chase.runner->Node().Position();
            EXPECT_LT(glm::length(chase.dog->Node().Position() - runnerAt), 0.01f);
            EXPECT_LT(glm::length(chase.guardModel->Node().Position() - runnerAt), 0.01f);
        });
    }
}

TEST(FollowingGuard, ASideWithNoCatchAuthoredCatchesWithoutAClip) {
    InFreshProcess([] {
        Chase chase;
        chase.guard->caughtRight.clear();
        auto caught = chase.scene.Record(chase.guard->OnCatchPlayer);
        chase.guard->CatchPlayer(25);
        chase.scene.Run(0.5s);
        // Without a set there is no clip to announce and so no event, but the guard still counts
        // the runner as caught. The left side, which has its sets, then works as before.
        EXPECT_EQ(caught.Count(), 0);
        EXPECT_TRUE(chase.guard->caught);
        chase.guard->CatchPlayer(0);
        EXPECT_EQ(caught.Count(), 1);
    });
}

TEST(FollowingGuard, PicksACatchAtRandomWhenNoneIsAskedFor) {
    InFreshProcess([] {
        Chase chase;
        auto caught = chase.scene.Record(chase.guard->OnCatchPlayer);
        // If both sets of a side are equally likely, a given one is missed in all 40 tries with a
        // chance of 1 in 2^40, so the test does not fail by bad luck in practice.
        for (int tries = 0; tries < 40; ++tries) {
            chase.guard->CatchPlayer(0);
            chase.guard->CatchPlayer(30);
        }
        // A set drops the repeats and sorts the names, which allows the exact list below.
        std::set<std::string> names;
        for (const auto& [avatar, catchUpTime, wait] : caught.Raises()) {
            names.insert(avatar);
        }
        EXPECT_THAT(names, testing::ElementsAre("AvatarLeft0", "AvatarLeft1", "AvatarRight0", "AvatarRight1"));
    });
}

TEST(FollowingGuard, DodgesWithTheRunnerOnTheGroundButNotOnceItHasCaughtIt) {
    InFreshProcess([] {
        Chase chase;
        // Fixes the catch to the first set, so that the last check can name the clip that must go
        // on playing.
        chase.guard->debugCatchAnimationToPlay = 0;
        // A runner in the air would make the missing dodge look like a fault of the guard, so the
        // setup is checked first.
        ASSERT_TRUE(chase.controller->IsGrounded());
        chase.runner->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Left);
        chase.scene.Step();
        EXPECT_TRUE(chase.guardModel->IsPlaying("GuardDodgeLeft"));
        EXPECT_TRUE(chase.dog->IsPlaying("DogDodgeLeft"));

        chase.guard->CatchPlayer(0);
        chase.scene.Step();
        // The runner is still on the ground and the event is the same kind as before; only the
        // catch in between can suppress the dodge.
        chase.runner->OnChangeTrack.Raise(Character::OnChangeTrackDirection::Right);
        chase.scene.Step();
        EXPECT_FALSE(chase.guardModel->IsPlaying("GuardDodgeRight"));
        EXPECT_FALSE(chase.dog->IsPlaying("DogDodgeRight"));
        EXPECT_TRUE(chase.guardModel->IsPlaying("GuardLeft0"));
    });
}

TEST(FollowingGuard, OnAHitByTrainTheDogReactsFirstAndTheRunnerSinks) {
    InFreshProcess([] {
        Chase chase;
        const float standing = chase.runner->GamePosition().y;
        chase.guard->HitByTrainSequence();
        chase.scene.Step();
        EXPECT_TRUE(chase.dog->IsPlaying("DogHit"));
        EXPECT_FALSE(chase.guardModel->IsPlaying("GuardHit"));
        // The guard's clip starts between 0.5 s and 0.7 s after the dog's, and the checks on both
        // sides of that span leave the exact frame open.
        chase.scene.Run(0.5s);
        EXPECT_FALSE(chase.guardModel->IsPlaying("GuardHit"));
        chase.scene.Run(0.2s);
        EXPECT_TRUE(chase.guardModel->IsPlaying("GuardHit"));

        // The sink began 0.4 s in and takes a second, straight down to a height of -5.
        chase.scene.Run(0.2s);
        // About 0.92 s have passed, so the sink is 0.52 s into its second, close to halfway from
        // the standing height to -5. The midpoint is (standing + -5) / 2.
        EXPECT_NEAR(chase.runner->GamePosition().y, (standing - 5) / 2, 0.25f);
        // The lowest point is kept over 40 more frames, which run past the end of the sink at 1.4
        // s. It must be -5 exactly: neither cut short nor overshot.
        float lowest = standing;
        for (int frame = 0; frame < 40; ++frame) {
            chase.scene.Step();
            lowest = std::min(lowest, chase.runner->GamePosition().y);
            EXPECT_THAT(chase.runner->GamePosition().z, FloatNear(1000, 0.001f));
            EXPECT_FLOAT_EQ(chase.runner->GamePosition().x, 0);
        }
        EXPECT_FLOAT_EQ(lowest, -5);
    });
}

TEST(FollowingGuard, LogsAndSkipsAMissingDefaultClip) {
    InFreshProcess([] {
        Chase chase;
        // The null comes first, so finding GuardRoll afterwards proves that the loop carries on
        // past the gap.
        chase.guard->defaultAnimations.rollGuard = {nullptr, Clip("GuardRoll")};
        // Captures from here on, so it has to exist before the clips are registered.
        const CapturedConsole console;
        chase.guard->InitializeClips();
        EXPECT_THAT(console.Texts(ConsoleKind::Error),
                    testing::Contains(testing::HasSubstr("Missing animation clip for enemies! ")));
        EXPECT_TRUE(chase.guardModel->FindState("GuardRoll"));
    });
}

TEST(FollowingGuard, FindsNamesDepthFirstAndGivesEmptyNamesForEmptySets) {
    InFreshProcess([] {
        TestScene scene;
        SceneObject& root = Scene::Create("Root");
        SceneObject& first = root.AddChild("First");
        first.AddChild("Deep").AddChild("Target");
        SceneObject& second = root.AddChild("Target");
        // A second Target hangs directly below the root, nearer but later among the children.
        // Searching level by level would return that one; going down each branch first finds the
        // one under First and Deep.
        EXPECT_EQ(FollowingGuard::GetChildTransformByName("Target", &root.Node()).Get(),
                  &first.Node().Child(0).Child(0));
        // The search includes the node it starts from.
        EXPECT_EQ(FollowingGuard::GetChildTransformByName("Root", &root.Node()).Get(), &root.Node());
        EXPECT_FALSE(FollowingGuard::GetChildTransformByName("Nowhere", &root.Node()));
        EXPECT_NE(&second, nullptr);

        // The names come back in the order of the two lists, whichever of them has clips to offer.
        const auto names = FollowingGuard::ReturnRandomAnimations({}, {Clip("DogRun")});
        EXPECT_EQ(names[0], "");
        EXPECT_EQ(names[1], "DogRun");
    });
}

}  // namespace
}  // namespace zemlin
