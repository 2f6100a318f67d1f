/*
 * Walks a CapsuleController through yards built with the helpers of Yard.h and compares where it
 * ends, whether it is grounded and what it touches. Move acts at once, so position and grounding
 * are checked right after it, while trigger contacts are counted after a scene step. The Running
 * tests repeat at eight paces. Expected positions are sums: the height of a surface plus SKIN, or
 * the face of a wall minus the radius 1.5 and SKIN.
 */
#include <gtest/gtest.h>

#include "Yard.h"
#include "engine/physics/Physics.h"
#include "support/Allocations.h"

namespace engine {
namespace {

constexpr float GRAVITY = 200;
// Serves as both the rise of the ramp and the height of the cars, so that the ramp ends flush with
// the first roof.
constexpr float TRAIN_HEIGHT = 29.2f;
constexpr int ONE_STEP_A_FRAME = 50;

struct Pace {
    float speed;
    int fps;
    float startZ;
};

/// One frame of running, pressed down as gravity presses a grounded runner.
Vec3 Stride(const Pace& pace) {
    const float frameTime = 1.0f / static_cast<float>(pace.fps);
    // At speed 700 and 30 frames a second this is 23.3 forward and 0.22 down. That is several
    // times the capsule's width of 3, so a check of end positions alone would miss thin things.
    return {0, -GRAVITY * frameTime * frameTime, pace.speed * frameTime};
}

class Running : public testing::TestWithParam<std::tuple<float, int, float>> {
protected:
    // Has to be declared before the scene and the runner, which are initialised from it in order
    // of declaration. The scene in turn must exist before AddRunner creates an object.
    const Pace pace{std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
    TestScene scene{pace.fps};
    const Ref<CapsuleController> runner = AddRunner(pace.startZ + 5);
};

// Around 50000 neighbouring floats lie about 0.004 apart, so the far start shows whether contacts
// survive coarse positions. It is also why the tolerance along z is as wide as 0.011.
INSTANTIATE_TEST_SUITE_P(AtEveryPace, Running,
                         testing::Combine(testing::Values(110.0f, 700.0f), testing::Values(30, 60),
                                          testing::Values(0.0f, 50000.0f)));

TEST_P(Running, KeepsTheGroundAndItsSpeedOverSeamsARampAndRoofs) {
    float z = pace.startZ;
    for (int block = 0; block <= 20; ++block, z += 90) {
        AddGround(z, z + 90);
    }
    AddGround(z, z + 300);
    AddRamp(z, 60, TRAIN_HEIGHT);
    // Each car begins where the ramp or the car before it ends. Afterwards z is the start of the
    // last car, and the loop below runs to the middle of its roof.
    for (int car = 0; car < 3; ++car) {
        z += 60;
        AddBox({-8.5f, GROUND, z}, {8.5f, GROUND + TRAIN_HEIGHT, z + 60});
    }

    while (runner->Position().z < z + 30) {
        const Vec3 before = runner->Position();
        runner->Move(Stride(pace));
        ASSERT_TRUE(runner->IsGrounded()) << before.z;
        // The full forward distance is kept on the ramp too: climbing must not slow the runner,
        // nor may a seam hold it back.
        ASSERT_FLOAT_EQ(runner->Position().z, before.z + Stride(pace).z);
        ASSERT_EQ(runner->Position().x, 0);
    }
    EXPECT_NEAR(runner->Position().y, GROUND + TRAIN_HEIGHT + SKIN, 0.011);
}

TEST_P(Running, EntersAThinTriggerOnceAndStopsDeadAtAThinWall) {
    const float z = pace.startZ;
    AddGround(z, z + 400);
    // The gate is 1 thick, so a fast stride begins before it and ends behind it. The enter and the
    // exit can then come only from the path between.
    const auto gate = AddBox({-8, 1, z + 100}, {8, 20, z + 101}, true)->Owner().Add<ContactCounter>();
    AddBox({-8.5f, GROUND, z + 200}, {8.5f, 12, z + 202});
    // Two seconds at the slower speed cover 220, enough to reach the wall 195 ahead of the runner.
    for (int frame = 0; frame < 2 * pace.fps; ++frame) {
        runner->Move(Stride(pace));
        scene.Step();
    }
    EXPECT_EQ(gate->enters, 1);
    EXPECT_EQ(gate->exits, 1);

    const Vec3 rest = runner->Position();
    EXPECT_NEAR(rest.z, z + 200 - 1.5f - SKIN, 0.011);
    for (int frame = 0; frame < 30; ++frame) {
        // Pushes on into the wall with a little sideways motion. The blocked part must not creep
        // forward, while 30 frames of 0.1 still add up to 3 along the wall.
        runner->Move(Stride(pace) + Vec3(0.1f, 0, 0));
        ASSERT_EQ(runner->Position().z, rest.z);
        ASSERT_TRUE(runner->IsGrounded());
    }
    EXPECT_NEAR(runner->Position().x, 3, 0.001);
    EXPECT_EQ(runner->Position().y, rest.y);
}

TEST(CapsuleController, StepsUpLowLedgesAndGentleSlopesOnly) {
    // A ramp length of 0 means a bare ledge. The two ramps rise 20 over 24, about 40 degrees, and
    // 20 over 12, about 59 degrees, on either side of the steepest slope that can be climbed.
    const struct {
        float rampLength, height;
        bool passes;
    } cases[] = {{0, 0.4f, true}, {0, 2.4f, true}, {0, 3.5f, false}, {0, 7, false}, {24, 20, true}, {12, 20, false}};
    TestScene scene;
    float z = 0;
    for (const auto& [rampLength, height, passes] : cases) {
        // The outcome must not depend on the stride, from a fraction of the radius to four times
        // the capsule's width.
        for (const float stride : {0.3f, 1.8f, 12.0f}) {
            // Each trial gets its own stretch of the one scene, so runners and boxes of earlier
            // trials stay out of reach.
            z += 1000;
            AddGround(z, z + 900);
            if (rampLength > 0) {
                AddRamp(z + 20, rampLength, height);
            }
            AddBox({-8, 0, z + 20 + rampLength}, {8, GROUND + height, z + 900});
            const auto runner = AddRunner(z + 5);
            for (float wished = 0; wished < 100; wished += stride) {
                runner->Move({0, -0.056f, stride});
            }
            // The farthest ledge begins at z + 44, so z + 60 is reached only by a runner that got
            // over it.
            EXPECT_EQ(runner->Position().z > z + 60, passes) << height << " " << stride;
            // A blocked runner may have come to rest a little way up the foot of the steep ramp,
            // hence the wide tolerance.
            EXPECT_NEAR(runner->Position().y, GROUND + SKIN + (passes ? height : 0), passes ? 0.011 : 2.5);
            EXPECT_TRUE(runner->IsGrounded()) << height << " " << stride;
        }
    }
}

TEST(CapsuleController, JumpsBumpsItsHeadAndKeepsItsFlagOnAZeroMove) {
    TestScene scene;
    AddGround(0, 100);
    AddBox({-8, 15, 0}, {8, 30, 100});
    const auto runner = AddRunner(50);
    runner->Move({0, -0.056f, 0});
    // A zero move finds no ground beneath it, yet must leave the flag from the move before as it
    // was.
    runner->Move({});
    EXPECT_TRUE(runner->IsGrounded());
    runner->Move({0, 20, 1});
    EXPECT_FALSE(runner->IsGrounded());
    // The head, 10 above the feet, stops a SKIN below the ceiling at 15, which leaves the feet at
    // 4.8. The forward part of the same move is still carried out in full.
    EXPECT_NEAR(runner->Position().y, 15 - 10 - SKIN, 1e-4);
    EXPECT_EQ(runner->Position().z, 51);
}

TEST(CapsuleController, LeavesAnOverlapUpward) {
    TestScene scene;
    AddGround(0, 500);
    const auto runner = AddRunner(50);
    // Puts the feet 2.1 below the surface; a single move has to bring them back out on top.
    runner->Node().SetPosition({0, -1.5f, 50});
    runner->Move({0, -0.056f, 1});
    EXPECT_NEAR(runner->Position().y, GROUND + SKIN, 1e-4);

    // Built around the runner, whose feet must now rise from 0.8 to 30.2. Seven moves are allowed
    // for this, and it counts as grounded after each.
    AddBox({-8, GROUND, 0}, {8, 30, 200});
    for (int frame = 0; frame < 7; ++frame) {
        runner->Move({0, -0.056f, 1});
        EXPECT_TRUE(runner->IsGrounded());
    }
    EXPECT_NEAR(runner->Position().y, 30 + SKIN, 1e-4);
}

TEST(CapsuleController, FollowsTheLayerMatrixAndItsOwnSizeAtOnce) {
    TestScene scene;
    AddGround(0, 500);
    AddBox({-8, 8, 20}, {8, 30, 22});
    AddBox({-8, 0, 60}, {8, 30, 62})->Owner().SetLayer(9);
    const auto runner = AddRunner(5);
    // A collider on the runner's own child must not block it.
    runner->Owner().AddChild("Own").Add<BoxCollider>();
    // The head now ends at 0.8 + 4 = 4.8 and fits under the beam at 8, which a height of 10 would
    // hit. No step comes between, so Move has to use the new size directly.
    runner->SetHeight(4);
    runner->SetCentre({0, 2, 0});
    runner->Move({0, -0.056f, 100});
    EXPECT_NEAR(runner->Position().z, 58.3f, 1e-4);

    Physics::SetLayersCollide(9, 0, false);
    // Past the wall that stopped it at 58.3, the runner now covers the full 100, and the move must
    // not allocate.
    EXPECT_EQ(AllocationsDuring([&] { runner->Move({0, -0.056f, 100}); }), 0);
    EXPECT_NEAR(runner->Position().z, 158.3f, 1e-4);
}

TEST(CapsuleController, ThatDetectsNoCollisionsIsUnseenButStillWalksAmongSolids) {
    TestScene scene(ONE_STEP_A_FRAME);
    AddGround(0, 500);
    const auto zone = AddBox({-8, 1, 40}, {8, 20, 60}, true)->Owner().Add<ContactCounter>();
    AddBox({-8.5f, GROUND, 200}, {8.5f, 12, 202});
    const auto runner = AddRunner(30);
    const auto other = AddRunner(10);
    runner->SetDetectCollisions(false);
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    EXPECT_FALSE(runner->DetectCollisions()) << "enabling again keeps it unseen";

    other->Move({0, -0.056f, 60});
    EXPECT_FLOAT_EQ(other->Position().z, 70) << "another runner passes through it";
    // The other runner crossed the zone, so it is removed and its contacts are settled by a step
    // before the counters go back to zero.
    DestroyNow(other->Owner());
    scene.Step();
    zone->enters = 0;
    zone->exits = 0;

    runner->Move({0, -0.056f, 20});
    scene.Step();
    EXPECT_EQ(zone->enters, 0) << "standing in the trigger";
    EXPECT_NE(Physics::CastRay({{0, 30, 50}, axis::DOWN})->collider, Ref<Collider>(runner)) << "rays pass it";

    runner->SetDetectCollisions(true);
    scene.Step();
    EXPECT_EQ(zone->enters, 1) << "entered afresh where it stands";
    EXPECT_EQ(Physics::CastRay({{0, 30, 50}, axis::DOWN})->collider, Ref<Collider>(runner));

    runner->SetDetectCollisions(false);
    // Stops at the wall, well outside the zone, so an exit would be due if the runner were still
    // seen.
    runner->Move({0, -0.056f, 200});
    scene.Step();
    EXPECT_EQ(zone->exits, 0) << "no longer seen, so never seen to leave";
    EXPECT_NEAR(runner->Position().z, 200 - 1.5f - SKIN, 1e-3) << "its own moves still stop at a wall";
}

}  // namespace
}  // namespace engine
