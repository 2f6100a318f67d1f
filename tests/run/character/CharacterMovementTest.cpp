/*
 * Checks the runner's vertical movement and what surrounds it: jumps, rolls, dives, staying on the
 * ground, and the resets and safeguards that put the runner back in order. Many tests call
 * StartRunning(), whose component applies gravity, moves the runner and then looks at a buffered
 * jump in each frame; tests without it have no such gravity step. Gravity is 200 and the default
 * jump height 20, which gives the take-off speed of 89.4427 that keeps coming back. Heights are
 * taken as FeetY() - FEET, which is 0 on flat ground.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "RunnerYard.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

TEST(CharacterMovement, WorksJumpSpeedAndLengthOutOfGravityAndHeight) {
    RunnerYard yard;
    // sqrt(2 * 20 * 200) and 2 * 220 * that / 200.
    EXPECT_NEAR(yard.runner->CalculateJumpVerticalSpeed(20), 89.4427f, 0.001f);
    EXPECT_NEAR(yard.runner->JumpLength(220, 20), 196.774f, 0.01f);
    // Half the speed and twice the height: take-off is sqrt(2 * 40 * 200) = 126.49, so the length
    // is 2 * 110 * 126.49 / 200 = 139.14.
    EXPECT_NEAR(yard.runner->JumpLength(110, 40), 139.140f, 0.01f);
}

TEST(CharacterMovement, JumpsAsHighAndAsFarAsWorkedByHand) {
    // Height h and, at 220 units/s, length 2 * 220 * sqrt(2 * h * 200) / 200.
    const struct {
        float height;
        int fps;
        float length;
    } cases[] = {{20, 60, 196.77f}, {20, 30, 196.77f}, {40, 60, 278.28f}};
    for (const auto& [height, fps, length] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard(fps);
            yard.runner->JumpHeight = height;
            yard.StartRunning();
            // Gives her time to settle, so that the jump starts from the ground and its landing is
            // the first one recorded.
            yard.Run(0.5f);
            ASSERT_TRUE(yard.runner->IsGrounded.Value());
            auto hangs = yard.scene.Record(yard.runner->OnHangtime);
            auto landings = yard.scene.Record(yard.runner->OnLanding);

            const float startZ = yard.runner->GamePosition().z;
            yard.runner->Jump();
            float top = 0;
            // The condition also samples the height as the scene steps, so the top is known once
            // the first landing ends the run.
            ASSERT_TRUE(yard.scene.RunUntil([&] {
                top = std::max(top, yard.FeetY() - FEET);
                return landings.Count() > 0;
            }));
            const float flown = yard.runner->GamePosition().z - startZ;
            const float frame = 220.0f / static_cast<float>(fps);
            // Each frame first takes its share of gravity, then moves: the top falls short by about half a frame's
            // rise.
            EXPECT_NEAR(top, height, std::sqrt(2 * height * 200) / static_cast<float>(fps)) << height << " " << fps;
            // Take-off and landing are seen only at whole frames, so the length may be off by two
            // of them: 7.3 units at 60 fps, 14.7 at 30.
            EXPECT_NEAR(flown, length, 2 * frame) << height << " " << fps;
            EXPECT_EQ(hangs.Count(), 1);
            EXPECT_FALSE(yard.runner->IsJumping());
            EXPECT_FALSE(yard.runner->IsFalling());
        });
    }
}

TEST(CharacterMovement, HighJumpFollowsItsCurveOverHalfTheFlatJumpsLength) {
    PrepareTheGame();
    RunnerYard yard;
    // A straight curve makes the height proportional to the distance run, so halfway along it must
    // be half of 40.
    yard.runner->superSneakersJumpCurve = HermiteCurve::Linear(0, 0, 1, 1);
    yard.runner->SetIsJumpingHigher(true);
    yard.StartRunning();
    yard.Run(0.2f);
    const float startZ = yard.runner->GamePosition().z;
    yard.runner->Jump();
    ASSERT_TRUE(yard.runner->CurrentSuperSneakersJump());
    // Half of 2 * 220 * sqrt(2 * 40 * 200) / 200.
    const float length = 139.140f;
    EXPECT_NEAR(yard.runner->CurrentSuperSneakersJump()->Length, length, 0.01f);
    // The curve climbs 40 / 139.14 = 0.287 for each unit run and a frame covers 3.67 units, so
    // stopping on a whole frame can miss by about 1.05.
    const float riseInAFrame = 40 / length * 220 / 60;
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z >= startZ + length / 2; }));
    EXPECT_NEAR(yard.FeetY() - FEET, 20, riseInAFrame);
    // The jump is let go at the top of its curve, so she is still 40 up here and has yet to come
    // down.
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->CurrentSuperSneakersJump(); }));
    EXPECT_NEAR(yard.FeetY() - FEET, 40, riseInAFrame);
    EXPECT_TRUE(yard.scene.RunUntil([&] { return yard.runner->IsGrounded.Value(); }));
}

TEST(CharacterMovement, BuffersAJumpAskedForInTheAirAndTakesItOnLanding) {
    RunnerYard yard;
    auto jumps = yard.scene.Record(yard.runner->OnJump);
    yard.StartRunning();
    yard.Run(0.2f);
    yard.runner->Jump();
    // Falling from 89.44 to -40 takes 129.44 / 200 = 0.65 s of a flight of about 0.89 s, so the
    // second call comes while she is still some 16 units up.
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->verticalSpeed < -40; }));
    yard.runner->Jump();
    EXPECT_EQ(jumps.Count(), 1) << "a second jump in the air needs the double jump";
    EXPECT_TRUE(yard.runner->inAirJump);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return jumps.Count() == 2; }));
    EXPECT_FALSE(yard.runner->inAirJump);
    EXPECT_TRUE(yard.runner->IsJumping());
}

TEST(CharacterMovement, JustOffAnEdgeAJumpStillCountsAsFromTheGround) {
    // A jump off the ground is still granted while the fall is slow: 0 and -10 pass, -40 doesn't.
    // After a flight even -10 is refused, and a refused jump is kept in inAirJump for the landing.
    const struct {
        float verticalSpeed;
        bool afterAFlight;
        bool jumps;
    } cases[] = {{-10, false, true}, {0, false, true}, {-40, false, false}, {-10, true, false}};
    for (const auto& [speed, afterAFlight, jumps] : cases) {
        InFreshProcess([&] {
            RunnerYard yard;
            auto raised = yard.scene.Record(yard.runner->OnJump);
            yard.runner->SetGamePosition({0, 50, 100});
            // The small move makes the controller look for ground at its new place. Until it
            // moves, it still answers for the last one.
            yard.controller->Move({0, -0.1f, 0});
            ASSERT_FALSE(yard.controller->IsGrounded());
            yard.runner->verticalSpeed = speed;
            yard.runner->TransitioningFromHeight = afterAFlight;
            yard.runner->Jump();
            EXPECT_EQ(raised.Count(), jumps ? 1 : 0) << speed << afterAFlight;
            EXPECT_EQ(yard.runner->IsJumping(), jumps);
            EXPECT_NEAR(yard.runner->verticalSpeed, jumps ? 89.4427f : speed, 0.001f);
            EXPECT_EQ(yard.runner->inAirJump, !jumps && speed < 0);
        });
    }
}

TEST(CharacterMovement, DoubleJumpOnlyOncePerGroundJump) {
    PrepareTheGame();
    RunnerYard yard;
    auto doubles = yard.scene.Record(yard.runner->OnDoubleJump);
    auto jumps = yard.scene.Record(yard.runner->OnJump);
    yard.runner->SetIsDoubleJumping(true);
    yard.StartRunning();
    yard.Run(0.2f);
    yard.runner->Jump();
    // After 0.3 s the speed is down to about 89.44 - 60 = 29.4, so reading 89.4427 again below
    // shows that the double jump replaces the speed and doesn't add to it.
    yard.Run(0.3f);
    ASSERT_TRUE(yard.runner->AllowDoubleJump());
    yard.runner->Jump();
    EXPECT_EQ(doubles.Count(), 1);
    EXPECT_EQ(jumps.Count(), 1) << "the air jump is not announced as a jump";
    EXPECT_NEAR(yard.runner->verticalSpeed, 89.4427f, 0.001f);
    EXPECT_FALSE(yard.runner->AllowDoubleJump());
    yard.Run(0.3f);
    yard.runner->Jump();
    EXPECT_EQ(doubles.Count(), 1);

    // Waits for both flags, since a jump still buffered is taken on landing and would put her in
    // the air again before the next ground jump is tried.
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsJumping() && !yard.runner->inAirJump; }));
    yard.Run(0.2f);
    yard.runner->Jump();
    yard.Run(0.3f);
    yard.runner->Jump();
    EXPECT_EQ(doubles.Count(), 2) << "landing gives the air jump back";
}

TEST(CharacterMovement, RollSqueezesBothCollidersAndSlamsARunnerDown) {
    PrepareTheGame();
    RunnerYard yard;
    yard.StartRunning();
    yard.Run(0.2f);
    yard.runner->Jump();
    yard.Run(0.2f);
    ASSERT_GT(yard.FeetY(), FEET + 5);

    yard.runner->Roll();
    EXPECT_TRUE(yard.runner->IsRolling());
    EXPECT_NEAR(yard.runner->verticalSpeed, -89.4427f, 0.001f);
    // The squeeze keeps the bottom of each capsule in place: 5 - 10 / 2 and 2 - 4 / 2 are both 0
    // for the controller, 6.5 - 9 / 2 and 4 - 4 / 2 both 2 for the trigger. A centre that didn't
    // follow the height would shift her against the ground.
    EXPECT_EQ(yard.controller->Height(), 4);
    EXPECT_EQ(yard.controller->Centre(), Vec3(0, 2, 0));
    EXPECT_EQ(yard.trigger->Height(), 4);
    EXPECT_EQ(yard.trigger->Centre(), Vec3(0, 4, 1));
    // Left alone, the jump would last about 0.69 s more, so the limit of 0.5 s is met only if the
    // roll really drives her down.
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->IsGrounded.Value(); }, 0.5s));
    EXPECT_NEAR(yard.FeetY(), FEET, 0.01f);

    yard.runner->EndRoll();
    EXPECT_FALSE(yard.runner->IsRolling());
    EXPECT_EQ(yard.controller->Height(), 10);
    EXPECT_EQ(yard.controller->Centre(), Vec3(0, 5, 0));
    EXPECT_EQ(yard.trigger->Height(), 9);
    EXPECT_EQ(yard.trigger->Centre(), Vec3(0, 6.5f, 1));
    yard.Run(0.1f);
    EXPECT_TRUE(yard.runner->IsGrounded.Value());
    EXPECT_NEAR(yard.FeetY(), FEET, 0.01f);
}

// A swipe down in the air drives her down at once: the frame after it she is still in the air, falling faster.
TEST(CharacterMovement, ADiveFromTheAirGoesOnFromItsFallSpeed) {
    const struct {
        const char* from;
        bool bound;
        float diveSpeed;
    } cases[] = {{"a jump", false, -89.4427f}, {"a bound", true, -250}};
    for (const auto& [from, bound, diveSpeed] : cases) {
        InFreshProcess([&] {
            RunnerYard yard;
            if (bound) {
                // A bound carries her up by placing her, so her controller last moved on the ground.
                ASSERT_TRUE(yard.controller->IsGrounded());
                yard.runner->SetGamePosition(yard.runner->GamePosition() + Vec3(0, 60, 0));
                yard.runner->TransitioningFromHeight = true;
                yard.StartRunning();
            } else {
                yard.StartRunning();
                yard.Run(0.2f);
                yard.runner->Jump();
                yard.Run(0.2f);
            }
            const float feet = yard.FeetY();
            ASSERT_GT(feet, FEET + 5) << from;

            yard.runner->Roll();
            ASSERT_NEAR(yard.runner->verticalSpeed, diveSpeed, 0.001f) << from;
            auto landings = yard.scene.Record(yard.runner->OnLanding);
            yard.Step();
            // Gravity is applied before the move, so the step is made at the new speed: -89.44
            // becomes -92.78 and takes her down 1.55 units, -250 becomes -253.33 and takes her
            // down 4.22.
            const float speed = diveSpeed - 200.0f / 60;
            EXPECT_FALSE(yard.runner->IsGrounded.Value()) << from;
            EXPECT_EQ(landings.Count(), 0) << from;
            EXPECT_NEAR(yard.runner->verticalSpeed, speed, 0.01f) << from;
            EXPECT_NEAR(yard.FeetY(), feet + speed / 60, 0.01f) << from;
        });
    }
}

TEST(CharacterMovement, StaysOnTheGroundOverSeamsUpARampAndAlongARoof) {
    for (const int fps : {30, 60}) {
        InFreshProcess([&] {
            RunnerYard yard(fps);
            // Seams every 90 units, then a 26 degree ramp up to a train's roof.
            for (float z = 30; z < 600; z += 90) {
                RunnerYard::AddBox("Ground", "Default", {-40, -10, z}, {40, GROUND + 0.0f, z + 90});
            }
            constexpr float RAMP_Z = 600, RAMP_LENGTH = 60, ROOF = 29.2f;
            // Made without depth at first. Its node has to be placed and turned up the incline
            // before the box can be sized along it.
            BoxCollider& ramp = RunnerYard::AddBox("HitTrainRamp", "Ramp", {-8.5f, -1, 0}, {8.5f, 0, 0});
            const float slope = std::hypot(RAMP_LENGTH, ROOF);
            ramp.Node().SetPosition({0, GROUND, RAMP_Z});
            ramp.Node().LookAt({0, GROUND + ROOF, RAMP_Z + RAMP_LENGTH});
            // In the ramp's own axes the box lies below y = 0 and runs from z = 0 to the incline's
            // length of 66.7, so its upper face starts at ground level and ends at the roof's
            // edge. A centre at height 0 would raise that face by 1 and leave a step.
            ramp.SetCentre({0, -1, slope / 2});
            ramp.SetSize({17, 2, slope});
            RunnerYard::AddBox("HitTrain", "Hit", {-8.5f, GROUND, RAMP_Z + RAMP_LENGTH},
                               {8.5f, GROUND + ROOF, RAMP_Z + RAMP_LENGTH + 180});
            auto landings = yard.scene.Record(yard.runner->OnLanding);
            auto hangs = yard.scene.Record(yard.runner->OnHangtime);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);

            yard.StartRunning();
            yard.Step();
            const float perFrame = 220.0f / static_cast<float>(fps);
            // Stops 30 units before the roof ends, more than the 7.3 a frame covers at 30 fps, so
            // no checked frame goes over the edge.
            while (yard.runner->GamePosition().z < RAMP_Z + RAMP_LENGTH + 150) {
                const float before = yard.runner->GamePosition().z;
                yard.scene.Step();
                ASSERT_TRUE(yard.runner->IsGrounded.Value()) << before;
                // The climb must not slow her: a frame covers the same 3.67 units at 60 fps, or
                // 7.33 at 30, on the ramp as on the flat.
                ASSERT_NEAR(yard.runner->GamePosition().z - before, perFrame, 0.001f) << before;
            }
            EXPECT_NEAR(yard.FeetY(), GROUND + ROOF + SKIN, 0.02f);
            EXPECT_NEAR(yard.runner->LastGroundedY, GROUND + ROOF + SKIN, 0.02f);
            EXPECT_EQ(landings.Count(), 0);
            EXPECT_EQ(hangs.Count(), 0);
            EXPECT_EQ(stumbles.Count(), 0);
        });
    }
}

TEST(CharacterMovement, ResetPutsTheRunnerOnTheMiddleLaneAtTheStartWithNothingLeftOver) {
    PrepareTheGame();
    RunnerYard yard;
    yard.StartRunning();
    // Leaves a changed lane, a jump, a roll, a stumble and a changed stumble state behind
    // together, so that Reset() has all of them to clear at once.
    yard.runner->ChangeTrackBy(-1);
    yard.Run(0.5f);
    yard.runner->Jump();
    yard.runner->Roll();
    yard.runner->RequestStumble(Character::StumbleType::Normal, Character::StumbleHorizontalHit::Center,
                                Character::StumbleVerticalHit::Lower, "bush");
    yard.runner->SetCurrentStumbleState(Character::StumbleState::Safe);
    yard.Step();

    yard.runner->Reset();
    EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1);
    EXPECT_EQ(yard.runner->TrackIndexTarget(), 1);
    EXPECT_EQ(yard.runner->x, 20);
    EXPECT_EQ(yard.runner->TrackMovement(), 0);
    EXPECT_EQ(yard.runner->CurrentStumbleState(), Character::StumbleState::Standard);
    EXPECT_FALSE(yard.runner->IsRolling());
    EXPECT_FALSE(yard.runner->IsJumping());
    EXPECT_EQ(yard.controller->Height(), 10) << "the roll's squeeze is let go";
    EXPECT_EQ(yard.runner->GamePosition().x, 0);
    EXPECT_EQ(yard.runner->GamePosition().z, 0);
    EXPECT_NEAR(yard.FeetY(), FEET, 0.01f) << "settled on the ground";
    EXPECT_EQ(yard.runner->LastObstacleType(), Character::ObstacleType::None);
}

TEST(CharacterMovement, ReviveLaunchesTheRunnerAndEndsItsStumble) {
    PrepareTheGame();
    RunnerYard yard;
    auto revives = yard.scene.Record(yard.runner->OnRevive);
    yard.runner->InitForRun();
    EXPECT_TRUE(yard.runner->IsStumbling()) << "every run starts stumbling";
    yard.runner->LastDeathCause = Character::DeathCause::CriticalHit;
    yard.runner->Revive();
    EXPECT_EQ(revives.Count(), 1);
    EXPECT_FALSE(yard.runner->IsStumbling());
    EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::None);
    EXPECT_TRUE(yard.runner->IsJumping());
    // This is the take-off speed of a jump 15 high, as 2 * 15 * 200 = 30 * 200.
    EXPECT_NEAR(yard.runner->verticalSpeed, 77.4597f, 0.001f);  // sqrt(30 * 200)
}

TEST(CharacterMovement, LeavingTheRunStopsASlideAndGivesBackTheController) {
    RunnerYard yard;
    yard.StartRunning();
    yard.runner->ChangeTrackBy(1);
    // Three frames cover about 11 of the slide's 30 units, which leaves x near 27, between the
    // lanes, when the run ends.
    yard.Step(3);
    yard.controller->SetEnabled(false);
    yard.controller->SetDetectCollisions(false);  // as a pogo-stick ride left for the menu leaves it
    yard.runner->StopColliding = true;
    yard.game->IsInGame.SetValue(false);
    const float x = yard.runner->x;
    // These 18 frames would be enough to finish the slide, so an unchanged x means that it has
    // stopped.
    yard.Run(0.3f);
    EXPECT_EQ(yard.runner->x, x);
    EXPECT_GT(x, 20);
    EXPECT_LT(x, 40);
    EXPECT_TRUE(yard.controller->Enabled());
    EXPECT_TRUE(yard.controller->DetectCollisions());
    EXPECT_FALSE(yard.runner->StopColliding);
}

TEST(CharacterMovement, KillSwitchEndsARunnerThatStallsPastTheStart) {
    // At speed 0 both runners stall, but the one at z 10 is still close enough to the start to be
    // spared.
    const struct {
        float z;
        bool killed;
    } cases[] = {{200, true}, {10, false}};
    for (const auto& [z, killed] : cases) {
        InFreshProcess([&] {
            RunnerYard yard(60, 0);
            yard.runner->SetGamePosition({0, FEET, z});
            yard.StartRunning();
            // Ten frames must pass without a death and twelve must be enough, so a short stall is
            // forgiven and a lasting one is not.
            yard.scene.Step(10);
            EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::None);
            yard.scene.Step(2);
            EXPECT_EQ(yard.runner->LastDeathCause,
                      killed ? Character::DeathCause::KillSwitch : Character::DeathCause::None)
                << z;
        });
    }
}

TEST(CharacterMovement, BoardCrashEffectDrawsOverTheTrack) {
    RunnerYard yard;
    const Ref<Material> material = yard.runner->HoverboardCrashParticleSystem->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(material->RenderQueue(), 3100);
}

TEST(CharacterMovement, ShadowIsTheModels) {
    RunnerYard yard;
    // The flag is set once on the runner and once on the model, and read on the other side each
    // time. A copy kept by the runner would go stale and fail the second check.
    yard.runner->SetIsVisibleShadow(false);
    EXPECT_FALSE(yard.model->IsVisibleShadow());
    yard.model->SetIsVisibleShadow(true);
    EXPECT_TRUE(yard.runner->IsVisibleShadow()) << "the rendering shows it on landing, past the runner";
}

TEST(CharacterMovement, PutsARunnerThatFellThroughTheWorldBackAboveIt) {
    RunnerYard yard;
    // With the controller off and no running frames, she stays at y -5 unless the runner itself
    // lifts her. The lift sets y to 1 and keeps z.
    yard.controller->SetEnabled(false);
    yard.runner->SetGamePosition({0, -5, 100});
    yard.scene.Step();
    EXPECT_EQ(yard.runner->Node().Position(), Vec3(0, 1, 100));
}

TEST(CharacterMovement, RunnerSunkUnderATrainStaysThereUntilItIsRevived) {
    RunnerYard yard;
    yard.controller->SetEnabled(false);
    yard.game->isDead = true;
    yard.runner->SetGamePosition({0, -5, 100});
    // While isDead is set, 30 frames must not lift her. Once it is cleared, a single frame does.
    yard.scene.Step(30);
    EXPECT_EQ(yard.runner->Node().Position(), Vec3(0, -5, 100));
    yard.game->isDead = false;
    yard.scene.Step();
    EXPECT_EQ(yard.runner->Node().Position(), Vec3(0, 1, 100));
}

}  // namespace
}  // namespace zemlin
