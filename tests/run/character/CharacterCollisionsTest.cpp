/*
 * Drives a simulated runner along a lane into box colliders and shipped obstacles, and checks how
 * each contact is judged: as a kill, a stumble, a bounce, a pass or nothing. Most tests build a
 * RunnerYard, put something in the way, attach recorders to the runner's events, start the run,
 * step the scene and then read the recorded events and the runner's state. Recorders go on before
 * StartRunning, so that no early event is lost. The last two tests skip the run and question the
 * impact classifiers directly. Cases that could disturb each other through singletons such as
 * GameStats and RouteManager are wrapped in InFreshProcess.
 */
#include <optional>

#include <gtest/gtest.h>

#include "RunnerYard.h"
#include "engine/runtime/text/Format.h"
#include "run/character/CharacterPassTrigger.h"
#include "run/stats/GameStats.h"
#include "support/FreshProcess.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"

namespace zemlin {
namespace {

using Critical = Character::CriticalHitType;
using Hit = Character::StumbleHorizontalHit;
using Height = Character::StumbleVerticalHit;
using Type = Character::StumbleType;

// The z of the front face of most obstacles here. A runner stopped by such a face must still read
// a smaller z, which is how the tests tell stopping from passing through.
constexpr float OBSTACLE_Z = 100;

/// The middle lane, from the ground up to `top`, `depth` long.
BoxCollider& AddObstacle(const std::string& tag, float top, float depth, bool isTrigger = false,
                         const std::string& layer = "Hit") {
    // The box is 17 wide and centred on x 0. Its depth grows away from the runner, so the front
    // stays at OBSTACLE_Z whatever `depth` is.
    return RunnerYard::AddBox(tag, layer, {-8.5f, GROUND, OBSTACLE_Z}, {8.5f, top, OBSTACLE_Z + depth}, isTrigger);
}

// The tag selects the critical type, while the box's height makes the contact a kill. The case is
// repeated at two frame rates because the distance covered between two contact checks doubles at
// 30.
TEST(CharacterCollisions, HeadOnHitKillsAsAHitAtThirtyAndSixtyFrames) {
    const struct {
        const char* tag;
        float top;
        float depth;
        // None is a type a critical hit can carry: HitPillar is expected to kill although it has
        // no type of its own.
        Critical type;
    } obstacles[] = {
        {"HitTrain", GROUND + 29.2f, 60, Critical::Train},
        {"HitBarrierStandard", 30, 2, Critical::Barrier},
        {"HitMovingTrain", GROUND + 29.2f, 60, Critical::MovingTrain},
        {"HitPillar", 60, 6, Critical::None},
    };
    for (const int fps : {30, 60}) {
        for (const auto& [tag, top, depth, type] : obstacles) {
            // The counts below are absolute, for instance zero stumbles in GameStats, so a case
            // must not inherit what an earlier one left in the singletons.
            InFreshProcess([&] {
                PrepareTheGame();
                RunnerYard yard(fps);
                AddObstacle(tag, top, depth);
                auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
                auto stumbles = yard.scene.Record(yard.runner->OnStumble);
                auto trainHits = yard.scene.Record(yard.runner->OnHitByTrain);
                yard.StartRunning();
                // `fps` frames make up one second of game time. Stopping at the first hit lets the
                // check for exactly one hit speak of the impact itself.
                for (int frame = 0; frame < fps && hits.Count() == 0; ++frame) {
                    // The kill switch is another way for the runner to die. Checking for it on
                    // every frame keeps such a death from being taken for a missing or late hit.
                    ASSERT_NE(yard.runner->LastDeathCause, Character::DeathCause::KillSwitch) << tag << " " << fps;
                    yard.Step();
                }
                ASSERT_EQ(hits.Count(), 1) << tag << " " << fps;
                EXPECT_EQ(std::get<0>(hits.Raises()[0]), type) << tag;
                EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::CriticalHit);
                EXPECT_LT(yard.runner->GamePosition().z, OBSTACLE_Z) << tag;
                // A critical hit may still raise OnStumble, as the branch below shows, yet
                // GameStats must not count it. The event and the tally are separate.
                EXPECT_EQ(GameStats::Instance().Stumbles(), 0) << "a critical hit is no stumble";
                // A moving train announces itself through OnHitByTrain. For the other obstacles
                // the kill comes with exactly one stumble event, which carries the place of the
                // impact.
                if (type == Critical::MovingTrain) {
                    EXPECT_EQ(trainHits.Count(), 1);
                } else {
                    ASSERT_EQ(stumbles.Count(), 1) << tag;
                    EXPECT_EQ(std::get<1>(stumbles.Raises()[0]), Hit::Center);
                    EXPECT_EQ(std::get<2>(stumbles.Raises()[0]), Height::Middle);
                }
            });
        }
    }
}

/// One of the track's own obstacles, switched on as a chunk switches it on, on the middle lane at `z`.
Ref<SceneObject> PlaceShipped(TestScene& scene, const std::string& resource, float z) {
    const Ref<SceneObject> piece = scene.Spawn(resource);
    piece->Node().SetPosition({0, 0, z});
    // Inactive objects have to be included, because a track object that is still switched off
    // would otherwise be skipped and never activated.
    for (const Ref<TrackObject>& trackObject : piece->GetAll<TrackObject>(Reach::Subtree, Inactive::Include)) {
        trackObject->Activate();
    }
    return piece;
}

// Uses the real obstacle resources instead of plain boxes, so their own tags, layers and collider
// sizes are put to the test.
TEST(CharacterCollisions, ShippedObstaclesKillHeadOnAsAHitAtEveryPace) {
    const struct {
        const char* resource;
        Critical type;
    } obstacles[] = {
        {"Track/Obstacles/Train", Critical::Train},
        {"Track/Obstacles/TrainBlue", Critical::Train},
        {"Track/Obstacles/MovingTrain", Critical::MovingTrain},
        {"Track/Obstacles/BarrierJump", Critical::Barrier},
        {"Track/Obstacles/BarrierRoll", Critical::Barrier},
        {"Track/Obstacles/BarrierStandard", Critical::Barrier},
    };
    for (const int fps : {30, 60}) {
        // The pace sets how far the runner moves in a frame: 110 at 60 fps is about 1.8 units, 220
        // at 30 fps about 7.3. The long steps are the ones that could carry it into a thin
        // barrier.
        for (const float speed : {110.0f, 220.0f}) {
            for (const auto& [resource, type] : obstacles) {
                InFreshProcess([&] {
                    RunnerYard yard(fps, speed);
                    PlaceShipped(yard.scene, resource, OBSTACLE_Z);
                    auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
                    yard.StartRunning();
                    const std::string pace = std::string(resource) + Format(" at {0} fps and {1}", fps, speed);
                    for (int frame = 0; frame < fps && hits.Count() == 0; ++frame) {
                        ASSERT_NE(yard.runner->LastDeathCause, Character::DeathCause::KillSwitch) << pace;
                        yard.Step();
                    }
                    ASSERT_EQ(hits.Count(), 1) << pace;
                    EXPECT_EQ(std::get<0>(hits.Raises()[0]), type) << pace;
                    EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::CriticalHit) << pace;
                    // The same solid stopped the controller: the runner never got into it.
                    EXPECT_LT(yard.runner->GamePosition().z, OBSTACLE_Z) << pace;
                });
            }
        }
    }
}

// The seams matter here: going from ramp to roof, and from one car to the next, must not register
// as running into a front face.
TEST(CharacterCollisions, ShippedRampLeadsOntoATrainsRoofWithoutAHit) {
    for (const int fps : {30, 60}) {
        InFreshProcess([&] {
            RunnerYard yard(fps);
            PlaceShipped(yard.scene, "Track/Obstacles/TrainRamp", OBSTACLE_Z);
            // The cars are placed at z 160, 220 and 280. The finish at z 300 therefore lies beyond
            // the third placement, and the runner has crossed every join by then.
            for (int car = 0; car < 3; ++car) {
                PlaceShipped(yard.scene, "Track/Obstacles/Train", OBSTACLE_Z + 60 + 60 * static_cast<float>(car));
            }
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > OBSTACLE_Z + 200; }, 2s));
            EXPECT_EQ(hits.Count(), 0) << fps;
            EXPECT_EQ(stumbles.Count(), 0) << fps;
            // The feet rest one SKIN above the surface, since the controller keeps that gap. The
            // roof is 29.2 above the ground, the same height the plain train boxes use.
            EXPECT_NEAR(yard.FeetY(), GROUND + 29.2f + SKIN, 0.05f) << "on the roof";
        });
    }
}

// A runner that never steers must end on an obstacle in whichever lane it stands. Being stopped by
// something that does not register as a hit would show up as another cause of death.
TEST(CharacterCollisions, RunnerLeftInAnyLaneOfTheShippedTrackDiesByAHit) {
    constexpr float SECONDS = 30;
    for (const int fps : {30, 60}) {
        for (const float speed : {110.0f, 220.0f}) {
            // Lane 1 is the middle one at x 0, and lower indices lie towards negative x.
            for (const int lane : {0, 1, 2}) {
                InFreshProcess([&] {
                    RunnerYard yard(fps, speed);
                    // Ground for all of it: without its theme the track lays obstacles but no ground.
                    RunnerYard::AddBox("Ground", "Default", {-40, -20, 2900}, {40, GROUND, SECONDS * speed + 100});
                    RouteManager::Instance()->Reset();
                    // Position and lane index are set together, before the run starts, so that the
                    // runner does not stand in one lane while believing it is in another.
                    yard.runner->x = static_cast<float>(Route::GetTrackX(lane));
                    yard.runner->SetTrackIndexCurrent(lane);
                    yard.StartRunning();
                    const std::string where = Format("lane {0} at {1} fps and {2}", lane, fps, speed);
                    // Waits for any cause of death and only afterwards asks which it was, so a
                    // kill switch death fails at once with its lane and pace instead of running
                    // into the time limit.
                    ASSERT_TRUE(
                        yard.scene.RunUntil([&] { return yard.runner->LastDeathCause != Character::DeathCause::None; },
                                            std::chrono::duration<float>(SECONDS)))
                        << where;
                    EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::CriticalHit) << where;
                });
            }
        }
    }
}

// Game positions keep growing along the route, while the scene is moved back towards its origin
// now and then. The runner must neither lose the ground nor miss the train when that happens.
TEST(CharacterCollisions, KeepsItsFootingAndItsHitsAcrossTheOriginShift) {
    // The run covers 700 units from here to the train, and the origin shift has to fall within
    // them. The ground reaches from 49700 to 51000, so it extends past both ends.
    constexpr float START = 49800;
    constexpr float TRAIN = 50500;
    for (const int fps : {30, 60}) {
        InFreshProcess([&] {
            RunnerYard yard(fps);
            // A stretch of track that moves with the origin, as the builder's sections do.
            SceneObject& section = Scene::Create("Section");
            // Registering the section makes it follow the shift. Ground and train are its children
            // and move with it; left outside, they would stay behind when the runner is moved
            // back.
            GamePositionRoot::Instance()->AddOffsetTransform(section.Node());
            RunnerYard::AddBox("Ground", "Default", {-40, -20, START - 100}, {40, GROUND, TRAIN + 500})
                .Node()
                .SetParent(section.Node());
            PlaceShipped(yard.scene, "Track/Obstacles/Train", TRAIN)->Node().SetParent(section.Node());
            yard.runner->SetGamePosition({0, FEET, START});
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            while (hits.Count() == 0 && yard.runner->GamePosition().z < TRAIN) {
                yard.Step();
                // Checked on every frame, because footing lost for only the one frame of the shift
                // would be invisible at the end of the run.
                ASSERT_TRUE(yard.controller->IsGrounded()) << yard.runner->GamePosition().z << " at " << fps;
            }
            // Without a shift during the run the remaining checks would pass and prove nothing
            // about it, so the shift itself is confirmed first.
            EXPECT_GT(GamePositionRoot::Instance()->CurrentGameOffsetZ(), 0) << "the world was moved back";
            // The node's position is the one in the shifted scene. It is small here, although the
            // game position is above 49800 at the same moment.
            EXPECT_LT(yard.runner->Node().Position().z, 2000);
            EXPECT_EQ(stumbles.Count(), 1) << "only the hit's own";
            ASSERT_EQ(hits.Count(), 1) << fps;
            EXPECT_EQ(std::get<0>(hits.Raises()[0]), Critical::Train);
            EXPECT_LT(yard.runner->GamePosition().z, TRAIN);
        });
    }
}

// Each case has one reason to ignore the same train box: no game in progress, StopColliding set,
// or a layer other than Hit. The first two keep the Hit layer, so the flag alone must decide.
TEST(CharacterCollisions, IgnoresObstaclesOutsideARunWhileCarriedBackAndOnTheUnremovableLayer) {
    const struct {
        const char* why;
        bool inGame;
        bool stopColliding;
        const char* layer;
    } cases[] = {{"menu", false, false, "Hit"},
                 {"carried back", true, true, "Hit"},
                 {"unremovable", true, false, "Unremovable"}};
    for (const auto& [why, inGame, stopColliding, layer] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            AddObstacle("HitTrain", 30, 60, false, layer);
            yard.game->IsInGame.SetValue(inGame);
            yard.runner->StopColliding = stopColliding;
            // Takes the other cause of death out of play, so that the checks below speak of the
            // collision handling alone.
            yard.runner->SetKillSwitchEnabled(false);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            yard.Run(1);
            EXPECT_EQ(hits.Count(), 0) << why;
            EXPECT_EQ(stumbles.Count(), 0) << why;
            // An ignored contact must leave no trace at all. An obstacle that does count is
            // remembered here, as the low barrier in the next test is.
            EXPECT_EQ(yard.runner->LastObstacleType(), Character::ObstacleType::None) << why;
        });
    }
}

// The top at y 7 reaches only partway up the runner's trigger, which spans y 2.8 to 11.8. Height
// decides and not the tag: a HitBarrierJump box with its top at 12 kills in a later test.
TEST(CharacterCollisions, LowObstacleTripsAndHopsTheRunnerOverIt) {
    for (const int fps : {30, 60}) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard(fps);
            AddObstacle("HitBarrierJump", 7, 2);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            // The box ends at z 102, so reaching 120 shows that the runner got over it instead of
            // being held at its front.
            ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > OBSTACLE_Z + 20; }, 2s));
            EXPECT_EQ(hits.Count(), 0);
            ASSERT_EQ(stumbles.Count(), 1);
            EXPECT_EQ(std::get<0>(stumbles.Raises()[0]), Type::Normal);
            EXPECT_EQ(std::get<2>(stumbles.Raises()[0]), Height::Lower);
            EXPECT_TRUE(yard.runner->IsStumbling());
            EXPECT_EQ(yard.runner->LastObstacleType(), Character::ObstacleType::BarrierJump);
            EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::None);
        });
    }
}

// On the board neither obstacle raises OnStumble; OnResetTeleportFX comes instead. The two heights
// differ in the rest: the low box adds to the tally, the high one raises a critical hit.
TEST(CharacterCollisions, TeleportBoardTakesFrontHitsWithoutAStumbleButStillReportsTheCrash) {
    const struct {
        float top;
        // Expected tally in GameStats, which moves apart from the OnStumble event: the box with
        // its top at 7 counts one stumble although the event stays silent.
        int counted;
        int crashes;
    } cases[] = {{7, 1, 0}, {30, 0, 1}};
    for (const auto& [top, counted, crashes] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            yard.runner->SetIsTeleboard(true);
            AddObstacle("HitBarrierStandard", top, 2);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            auto absorbed = yard.scene.Record(yard.runner->OnResetTeleportFX);
            yard.StartRunning();
            ASSERT_TRUE(yard.scene.RunUntil([&] { return absorbed.Count() > 0; }, 1s)) << top;
            EXPECT_EQ(stumbles.Count(), 0) << top;
            EXPECT_FALSE(yard.runner->IsStumbling());
            EXPECT_EQ(GameStats::Instance().Stumbles(), counted) << top;
            EXPECT_EQ(hits.Count(), crashes) << top;
        });
    }
}

// A trigger does not block the controller, so the runner passes through and the contact is a
// stumble at most.
TEST(CharacterCollisions, TriggersOnTheHitLayerStumbleButNeverKill) {
    const struct {
        const char* tag;
        Type type;
        // Both boxes have the same size, so the differing heights come from the tag: Stumble
        // reports Lower where HitGates reports Middle.
        Height height;
    } cases[] = {{"Stumble", Type::Bush, Height::Lower}, {"HitGates", Type::Normal, Height::Middle}};
    for (const auto& [tag, type, height] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            AddObstacle(tag, 12, 4, true);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            yard.Run(1);
            EXPECT_GT(yard.runner->GamePosition().z, OBSTACLE_Z + 100);
            EXPECT_EQ(hits.Count(), 0);
            ASSERT_EQ(stumbles.Count(), 1) << tag;
            EXPECT_EQ(std::get<0>(stumbles.Raises()[0]), type) << tag;
            EXPECT_EQ(std::get<1>(stumbles.Raises()[0]), Hit::Center);
            EXPECT_EQ(std::get<2>(stumbles.Raises()[0]), height) << tag;
            // The fourth value of the event names the object that was hit, here the tag followed
            // by "Box", as in "HitGatesBox".
            EXPECT_EQ(std::get<3>(stumbles.Raises()[0]), std::string(tag) + "Box");
            EXPECT_EQ(GameStats::Instance().Stumbles(), 1);
        });
    }
}

// The runner goes straight through and neither jumps nor rolls. The reported pass type therefore
// follows from the barrier's tag, not from the move made, and only RollBarrier also raises
// OnRollGuard.
TEST(CharacterCollisions, PassingABarrierInOneLaneCountsAndARollBarrierTellsTheGuard) {
    const struct {
        const char* tag;
        Character::ObstaclePassType pass;
        int rolls;
    } cases[] = {{"JumpBarrier", Character::ObstaclePassType::Jump, 0},
                 {"RollBarrier", Character::ObstaclePassType::Roll, 1},
                 {"JumpHighBarrier", Character::ObstaclePassType::JumpHigh, 0}};
    for (const auto& [tag, pass, rolls] : cases) {
        InFreshProcess([&] {
            RunnerYard yard;
            AddObstacle(tag, 30, 2, true, "Default");
            auto passes = yard.scene.Record(yard.runner->OnPassedObstacle);
            auto guardRolls = yard.scene.Record(yard.runner->OnRollGuard);
            yard.StartRunning();
            yard.Run(1);
            ASSERT_EQ(passes.Count(), 1) << tag;
            EXPECT_EQ(std::get<0>(passes.Raises()[0]), pass);
            EXPECT_EQ(guardRolls.Count(), rolls);
        });
    }
}

TEST(CharacterPassTrigger, TellsOnceOfTheRunnersTriggerAndKnowsWhereItsBoxEnds) {
    RunnerYard yard;
    BoxCollider& box = AddObstacle("", 20, 10, true, "Default");
    // Shifts the collider away from its owner's position, so an end computed from the position and
    // depth alone would give 110 and fail.
    box.SetCentre({0, 0, 2});
    const auto pass = box.Owner().Add<CharacterPassTrigger>();
    auto triggered = yard.scene.Record(pass->Triggered);
    // The box stands centred at z 105; its collider is 2 further on and 10 deep.
    EXPECT_EQ(pass->EndPosition(), 112);
    yard.StartRunning();
    yard.Run(1);
    EXPECT_EQ(triggered.Count(), 1) << "the runner's controller touches it too, but is not the runner's trigger";
}

// The state must be set on entry and cleared on exit. The box runs from z 100 to 300, so the
// runner is well inside at 150 and well clear at 330.
TEST(CharacterCollisions, KnowsWhileItIsInsideATunnel) {
    RunnerYard yard;
    RunnerYard::AddBox("Zemlin", "Default", {-30, GROUND, OBSTACLE_Z}, {30, 40, OBSTACLE_Z + 200}, true);
    yard.StartRunning();
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > OBSTACLE_Z + 50; }));
    EXPECT_TRUE(yard.runner->IsInsideZemlin());
    // The stored limit lies 3 below the top of the box at y 40.
    EXPECT_EQ(yard.runner->ZemlinMaxY, 37);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > OBSTACLE_Z + 230; }));
    EXPECT_FALSE(yard.runner->IsInsideZemlin());
}

// The train fills the lane to the left from z 50 to 600. At z 150 its front is far behind the
// runner, so the contact can only be with its flank.
TEST(CharacterCollisions, SlidingIntoATrainAlongsideBouncesBackAndStumbles) {
    PrepareTheGame();
    RunnerYard yard;
    RunnerYard::AddBox("HitTrain", "Hit", {-28.5f, GROUND, 50}, {-11.5f, GROUND + 29.2f, 600});
    auto stumbles = yard.scene.Record(yard.runner->OnStumble);
    auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
    yard.StartRunning();
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > 150; }));
    // The train's right face is at x -11.5 and the runner's trigger reaches to x -2, so the slide
    // is under way for 9.5 units before they meet.
    yard.runner->ChangeTrackBy(-1);
    yard.Run(1);
    EXPECT_EQ(hits.Count(), 0);
    ASSERT_EQ(stumbles.Count(), 1);
    EXPECT_EQ(std::get<1>(stumbles.Raises()[0]), Hit::Right) << "the train's right side";
    EXPECT_EQ(std::get<2>(stumbles.Raises()[0]), Height::Middle);
    // After the bounce both the lane index and the x position must be back in the middle lane;
    // either one alone would leave the runner out of step with its lane.
    EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1);
    EXPECT_FLOAT_EQ(yard.runner->Node().Position().x, 0);
}

// The same corner contact ends differently by tag: a standing train throws the runner back into
// its lane, a moving one kills.
TEST(CharacterCollisions, ClippingTheFrontCornerBouncesBackOrKillsOnAMovingTrain) {
    const struct {
        const char* tag;
        int criticalHits;
    } cases[] = {{"HitTrain", 0}, {"HitMovingTrain", 1}};
    for (const auto& [tag, criticalHits] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            RunnerYard::AddBox(tag, "Hit", {-28.5f, GROUND, OBSTACLE_Z}, {-11.5f, GROUND + 29.2f, 400});
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            yard.StartRunning();
            // Starting the lane change 25 units ahead makes the runner arrive beside the train
            // just as it reaches the front. Much later it would meet the flank, as in the test
            // above.
            ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z >= OBSTACLE_Z - 25; }));
            yard.runner->ChangeTrackBy(-1);
            ASSERT_TRUE(yard.scene.RunUntil([&] { return stumbles.Count() > 0; }, 1s)) << tag;
            EXPECT_EQ(std::get<1>(stumbles.Raises().back()), Hit::RightCorner) << tag;
            EXPECT_EQ(hits.Count(), criticalHits) << tag;
            if (criticalHits == 0) {
                yard.Run(1);
                EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1) << tag;
                EXPECT_GT(yard.runner->GamePosition().z, OBSTACLE_Z + 100) << "runs on past the train";
            }
        });
    }
}

TEST(CharacterCollisions, JumpIntoAnOverhangFromBelowOnlyCancelsTheRise) {
    PrepareTheGame();
    RunnerYard yard;
    // The trigger's top is at y 11.8 while running, so the runner fits below with 2.2 to spare and
    // touches the underside only by jumping.
    constexpr float UNDERSIDE = 14;
    RunnerYard::AddBox("HitBlocker", "Hit", {-30, UNDERSIDE, OBSTACLE_Z}, {30, 40, OBSTACLE_Z + 400});
    auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
    auto stumbles = yard.scene.Record(yard.runner->OnStumble);
    yard.StartRunning();
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->GamePosition().z > OBSTACLE_Z + 100; }));
    yard.runner->Jump();
    float top = 0;
    // The condition also takes the measurement: each time it is evaluated it keeps the greatest
    // height of the trigger's top, until the runner has landed.
    ASSERT_TRUE(yard.scene.RunUntil([&] {
        top = std::max(top, yard.trigger->WorldBounds().Max().y);
        return yard.runner->IsGrounded.Value();
    }));
    EXPECT_EQ(hits.Count(), 0);
    EXPECT_EQ(stumbles.Count(), 0);
    EXPECT_LT(top, UNDERSIDE + 4) << "the rise stops at the underside";
    yard.Run(0.5f);
    // Still under the overhang, which ends at z 500, so the blocked jump did not hold up the run.
    EXPECT_GT(yard.runner->GamePosition().z, OBSTACLE_Z + 250);
}

TEST(CharacterCollisions, AHeadOnHitKillsAsAHitEvenWhenTheRunnerIsSeenPastTheFront) {
    // At a low frame rate and top speed a frame can carry the runner's box past an obstacle's front before the contact
    // is seen. Running straight down the lane, that is still a head-on hit and no graze of the side.
    const struct {
        const char* tag;
        float bottom, top;
    } obstacles[] = {{"HitBarrierRoll", 8, 30}, {"HitBarrierJump", GROUND, 12}};
    for (const auto& [tag, bottom, top] : obstacles) {
        InFreshProcess([&] {
            RunnerYard yard(30, 220);
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            yard.StartRunning();
            yard.Run(0.2f);
            // Puts the front half a unit ahead of the runner's position. One frame at this pace
            // covers about 7.3 units, more than three times the obstacle's depth, so the next step
            // can carry the runner past it.
            const float front = yard.runner->Node().Position().z + 0.5f;
            RunnerYard::AddBox(tag, "Hit", {-8.5f, bottom, front}, {8.5f, top, front + 2});
            // Either ending stops the wait, so a runner that is merely held up fails on the checks
            // below instead of on the time limit.
            const auto ended = [&] {
                return hits.Count() > 0 || yard.runner->LastDeathCause == Character::DeathCause::KillSwitch;
            };
            ASSERT_TRUE(yard.scene.RunUntil(ended, 1s)) << tag;
            EXPECT_EQ(hits.Count(), 1) << tag;
            EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::CriticalHit) << tag;
        });
    }
}

// The underside at y 10 meets only the top 1.8 units of the trigger. Such an Upper contact kills,
// whereas a Lower one can be stumbled over.
TEST(CharacterCollisions, RunningOrJumpingIntoAnOverhangAtHeadHeightKillsAsAHit) {
    // Units before the overhang at which the runner jumps; none runs into it.
    for (const std::optional<float> lead :
         {std::optional<float>(), std::optional<float>(5), std::optional<float>(10)}) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            RunnerYard::AddBox("HitBarrierRoll", "Hit", {-8.5f, 10, OBSTACLE_Z}, {8.5f, 30, OBSTACLE_Z + 2});
            auto hits = yard.scene.Record(yard.runner->OnCriticalHit);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);
            yard.StartRunning();
            if (lead) {
                ASSERT_TRUE(
                    yard.scene.RunUntil([&] { return yard.runner->GamePosition().z >= OBSTACLE_Z - *lead - 3; }));
                yard.runner->Jump();
            }
            ASSERT_TRUE(yard.scene.RunUntil([&] { return hits.Count() > 0; }, 1s)) << lead.value_or(0);
            EXPECT_EQ(yard.runner->LastDeathCause, Character::DeathCause::CriticalHit);
            EXPECT_EQ(std::get<0>(hits.Raises()[0]), Critical::Barrier);
            ASSERT_EQ(stumbles.Count(), 1);
            EXPECT_EQ(std::get<2>(stumbles.Raises()[0]), Height::Upper);
        });
    }
}

TEST(CharacterCollisions, SecondStumbleComesWhileStillStumblingAndTheFirstWearsOff) {
    PrepareTheGame();
    RunnerYard yard;
    std::vector<bool> stumblingBefore;
    // Reads the state from inside the event. The first stumble must see false and the second true,
    // so the event has to be raised before the runner is marked as stumbling; otherwise listeners
    // could not tell the two apart.
    yard.runner->OnStumble.Add(Unowned(
        [&](Type, Hit, Height, const std::string&, bool) { stumblingBefore.push_back(yard.runner->IsStumbling()); }));
    yard.runner->RequestStumble(Type::Normal, Hit::Center, Height::Lower, "first");
    EXPECT_TRUE(yard.runner->IsStumbling());
    // Half a second short of the five a stumble lasts, so the second one falls within the first.
    yard.Run(4.5f);
    yard.runner->RequestStumble(Type::Normal, Hit::Center, Height::Lower, "second");
    EXPECT_EQ(stumblingBefore, (std::vector<bool>{false, true}));
    EXPECT_EQ(GameStats::Instance().Stumbles(), 2);

    // Each stumble wears off on its own clock, so the first one ends the second's early.
    yard.Run(0.6f);
    EXPECT_FALSE(yard.runner->IsStumbling());
    // Waits until the second stumble's clock has run out too, at 9.5 seconds. Left pending, it
    // would end the third stumble early.
    yard.Run(5);
    yard.runner->RequestStumble(Type::Normal, Hit::Center, Height::Lower, "third");
    yard.Run(4.9f);
    EXPECT_TRUE(yard.runner->IsStumbling());
    yard.Run(0.2f);
    EXPECT_FALSE(yard.runner->IsStumbling()) << "worn off after five seconds";
}

// For the 60 long box the middle reaches from z 115 to 145, so the cases sit one unit to either
// side of each border. The 20 long box has no middle and changes over at 110.
TEST(CharacterCollisions, ClassifiesWhereAlongAnObstacleTheRunnerIs) {
    // Along 20 units: before up to 10 past its start, after beyond. Along 60: before, 30 of middle, after.
    const struct {
        float depth;
        float z;
        Character::ImpactZ expected;
    } cases[] = {
        {20, 109, Character::ImpactZ::Before}, {20, 111, Character::ImpactZ::After},
        {60, 114, Character::ImpactZ::Before}, {60, 116, Character::ImpactZ::Middle},
        {60, 144, Character::ImpactZ::Middle}, {60, 146, Character::ImpactZ::After},
    };
    RunnerYard yard;
    for (const auto& [depth, z, expected] : cases) {
        // The probe hangs at y 50 to 60, above the runner, and off the Hit layer, so it serves
        // only as an argument to the classifier.
        BoxCollider& box =
            RunnerYard::AddBox("Probe", "Unremovable", {-8.5f, 50, OBSTACLE_Z}, {8.5f, 60, OBSTACLE_Z + depth});
        yard.runner->SetGamePosition({0, FEET, z});
        EXPECT_EQ(yard.runner->GetObstacleImpactZ(box), expected) << depth << " " << z;
        // The yard is shared by all cases, so each probe is switched off before the next one is
        // placed.
        box.Owner().SetActive(false);
    }
}

// X names the side of the obstacle, Y the part of the runner. A box from x -17 to 0 meets the
// runner with its right edge and gives Right; one whose top is at y 5 reaches only the legs and
// gives Lower.
TEST(CharacterCollisions, ClassifiesWhichSideOfAnObstacleAndWhichPartOfTheRunnerMeet) {
    // The runner's trigger spans x -2 to 2 and y 2.8 to 11.8; a third of 17 at each side is a corner.
    const struct {
        Vec3 min, max;
        Character::ImpactX x;
        Character::ImpactY y;
    } cases[] = {
        {{-8.5f, GROUND, 100}, {8.5f, 30, 160}, Character::ImpactX::Middle, Character::ImpactY::Middle},
        {{-17, GROUND, 100}, {0, 5, 160}, Character::ImpactX::Right, Character::ImpactY::Lower},
        {{0, 10, 100}, {17, 40, 160}, Character::ImpactX::Left, Character::ImpactY::Upper},
    };
    RunnerYard yard;
    for (const auto& [min, max, x, y] : cases) {
        BoxCollider& box = RunnerYard::AddBox("Probe", "Unremovable", min, max);
        EXPECT_EQ(yard.runner->GetObstacleImpactX(box), x) << min.x;
        EXPECT_EQ(yard.runner->GetCharacterImpactY(box), y) << max.y;
        box.Owner().SetActive(false);
    }
}

}  // namespace
}  // namespace zemlin
