/*
 * Tests how solids are found by rays, by direct overlap and by trigger contacts. Rays and Meet
 * answer at once from current positions, while enters and exits are told during a scene step and
 * tallied by ContactCounter. A contact is told once when it begins and once when it ends. Movement
 * between two steps is swept, except for a jump so long that it counts as a teleport.
 */
#include <gtest/gtest.h>

#include "Yard.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solid.h"
#include "support/Allocations.h"

namespace engine {
namespace {

constexpr int ONE_STEP_A_FRAME = 50;

TEST(Ray, FindsTheNearestSolidAndSkipsTriggersAndWhatItStartsIn) {
    TestScene scene;
    AddGround(0, 100);
    AddRamp(40, 60, 30);
    AddBox({-5, 40, 0}, {5, 45, 100}, true);
    AddBox({-5, 48, 0}, {5, 52, 100});
    Scene::Find("Ramp")->SetLayer(3);
    // Starts inside the upper box and passes the trigger below it, both of which must be skipped.
    // The ramp has risen 20 * 30 / 60 = 10 at z = 60, so it is met 39.4 down.
    const Ray down{{0, 50, 60}, axis::DOWN};

    const auto hit = Physics::CastRay(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Ramp");
    EXPECT_NEAR(hit->point.y, GROUND + 10, 1e-4);
    // The ramp rises 1 for every 2 along z, so its normal is (0, 2, -1) divided by the square root
    // of 5.
    EXPECT_NEAR(hit->normal.z, -1 / std::sqrt(5.0), 1e-5);
    // The ramp is on layer 3, so a mask of layer 0 alone lets the ray through to the ground.
    EXPECT_NEAR(Physics::CastRay(down, 60, LayerBit(0))->distance, 50 - GROUND, 1e-4);
    EXPECT_FALSE(Physics::CastRay(down, 39));

    // No step follows, so the next ray has to see the new position by itself.
    hit->collider->Node().SetPosition({100, 0, 0});
    EXPECT_EQ(Physics::CastRay(down)->collider->Name(), "Box");
}

TEST(Ray, LeavesACapsuleThatItStartsIn) {
    TestScene scene;
    AddGround(-10, 10);
    AddRunner(0);
    // The runner reaches from 0.8 to 10.8. A start at 10 lies inside it and finds the ground,
    // while one at 12 finds the runner.
    EXPECT_EQ(Physics::CastRay({{0, 10, 0}, axis::DOWN})->collider->Name(), "Box");
    EXPECT_EQ(Physics::CastRay({{0, 12, 0}, axis::DOWN})->collider->Name(), "Runner");
}

TEST(Ray, HitsAFlatBox) {
    TestScene scene;
    // With no depth, the ray enters and leaves the box at the same distance, which must still give
    // exactly one hit. Unlike CastRay, this call reports triggers.
    AddBox({-5, -5, 0}, {5, 5, 0}, true);
    std::vector<RayHit> hits;
    Physics::CastRayThroughAll({{4, 4, -10}, axis::FORWARD}, INFINITY, ALL_LAYERS, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 10, 1e-4);
}

TEST(Meet, TurnsBoxesByRightAnglesAndSweepsThem) {
    // A plank 10 long along its z, lying along the world's x once turned a quarter about y, or upright about x.
    const glm::dmat3 quarterAboutY{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    const glm::dmat3 quarterAboutX{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
    // Turns two axes negative, which must not turn the extents of the box negative as well.
    const glm::dmat3 halfAboutY{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    const Solid cube{.centre = {}, .halfSize = {1, 1, 1}};
    const auto plank = [](const glm::dmat3& axes, Point centre) {
        return Solid{.centre = centre, .axes = axes, .halfSize = {1, 1, 5}};
    };
    // Turned about y, the plank at x = 5.5 spans 0.5 to 10.5 and meets the cube, but at z = 5.5 it
    // spans only 4.5 to 6.5 and misses. The sweeps from z = -8 to 8 are clear at both ends and
    // meet in between. The upright plank lowered by 23 stops at 7 and spans 2 to 12, just above
    // the cube.
    const struct {
        Solid mover;
        Point motion;
        bool meets;
    } cases[] = {
        {plank(quarterAboutY, {5.5, 0, 0}), {}, true},         {plank(quarterAboutY, {0, 0, 5.5}), {}, false},
        {plank(quarterAboutX, {0, 5.5, 0}), {}, true},         {plank(quarterAboutX, {5.5, 0, 0}), {}, false},
        {plank(halfAboutY, {0, 0, -5.5}), {}, true},           {plank(halfAboutY, {0, 2.5, 0}), {}, false},
        {plank(quarterAboutY, {0, 0, -8}), {0, 0, 16}, true},  {plank(quarterAboutY, {0, 3, -8}), {0, 0, 16}, false},
        {plank(quarterAboutX, {0, 30, 0}), {0, -30, 0}, true}, {plank(quarterAboutX, {0, 30, 0}), {0, -23, 0}, false},
    };
    for (const auto& [mover, motion, meets] : cases) {
        EXPECT_EQ(Meet(mover, motion, cube), meets) << mover.centre.x << " " << mover.centre.y << " " << mover.centre.z;
        // Only relative motion counts, so swapping the two solids and reversing the motion must
        // give the same answer.
        EXPECT_EQ(Meet(cube, -motion, mover), meets)
            << mover.centre.x << " " << mover.centre.y << " " << mover.centre.z;
    }
}

TEST(Trigger, TellsBothObjectsOnceAndStartsAfreshWhenEnabledAgain) {
    TestScene scene(ONE_STEP_A_FRAME);
    const auto zone = AddBox({-5, -5, -5}, {5, 5, 5}, true);
    SceneObject& body = scene.SpawnBody("Player", {4, 0, 0});
    const auto counters = {zone->Owner().Add<ContactCounter>(), body.Add<ContactCounter>()};
    const auto expectAfterStep = [&](int enters, int exits) {
        // Takes two steps, so that a contact told again in the second one would spoil the count.
        scene.Step(2);
        for (const auto& counter : counters) {
            EXPECT_EQ(counter->enters, enters);
            EXPECT_EQ(counter->exits, exits);
        }
    };
    expectAfterStep(1, 0);

    zone->SetSize(Vec3(12));
    // Both objects go the same way before the next step and still overlap there, so the contact
    // goes on without an exit or a new enter.
    zone->Node().SetPosition({0, 0, -50000});
    body.Node().SetPosition({4, 0, -50000});
    expectAfterStep(1, 0);
    EXPECT_EQ(AllocationsDuring([&] { scene.Step(); }), 0);

    zone->SetEnabled(false);
    // Switching off and on between two steps gives no exit, but the overlap that is still there is
    // told as a new enter.
    zone->SetEnabled(true);
    expectAfterStep(2, 0);

    body.Node().SetPosition({7, 0, -50000});
    expectAfterStep(2, 1);
    body.Node().SetPosition({-500, 0, -50000});
    expectAfterStep(2, 1);
}

TEST(Trigger, SweepsRotatedBoxesButNotAcrossATeleport) {
    TestScene scene(ONE_STEP_A_FRAME);
    const auto blade = AddBox({-10, -1, -0.5f}, {10, 1, 0.5f}, true);
    // The blade now lies along the line x = y. The point (5, 5) is about 7.1 along it and within
    // its half length of 10, while (5, -5) is off to the side, though inside its upright bounding
    // box.
    blade->Node().SetLocalEuler({0, 0, 45});
    const auto counter = blade->Owner().Add<ContactCounter>();
    const auto mover = AddBox(Vec3(-1), Vec3(1), true);
    const struct {
        Vec3 from, to;
        int enters;
    } cases[] = {{{5, 5, -11}, {5, 5, 11}, 1}, {{5, -5, -11}, {5, -5, 11}, 0}, {{5, 5, -200}, {5, 5, 200}, 0}};
    for (const auto& [from, to, enters] : cases) {
        // Parks the mover far away, brings it to the start, then takes it to the end in one step.
        // Going 22 is swept through the blade; going 400 is a teleport and touches nothing.
        for (const Vec3& position : {Vec3(1000), from, to}) {
            mover->Node().SetPosition(position);
            scene.Step();
        }
        // Clears the count for the next case.
        EXPECT_EQ(std::exchange(counter->enters, 0), enters);
    }
}

TEST(Trigger, IsSweptInTheStepInWhichTheWorldShifts) {
    TestScene scene(ONE_STEP_A_FRAME);
    const auto coin = AddBox({-1, 1, 5010}, {1, 3, 5011}, true);
    const auto counter = coin->Owner().Add<ContactCounter>();
    const auto runner = AddRunner(5000);
    scene.Step();
    // Passes the coin without stopping on it, from 5000 to 5023. The shift below then puts the
    // runner at 23 and the coin at 10, so the start of the sweep has to shift too if the path is
    // to cross the coin.
    runner->Move({0, 0, 23});
    for (Transform* root : Scene::Roots()) {
        root->SetPosition(root->Position() - Vec3(0, 0, 5000));
    }
    scene.Step(3);
    EXPECT_EQ(counter->enters, 1);
}

TEST(Trigger, HandlersMayPoolAndDestroyCollidersMidDispatch) {
    TestScene scene(ONE_STEP_A_FRAME);
    const auto runner = AddRunner(0);
    runner->Owner().AddChild("Magnet").Add<SphereCollider>()->SetIsTrigger(true);
    runner->Node().Child(0).SetLocalPosition({0, 9, 0});
    const auto counter = runner->Owner().Add<ContactCounter>();
    const Ref<BoxCollider> coins[] = {AddBox({-1, 1, -1}, {1, 2, 1}, true), AddBox({-1, 3, -1}, {1, 4, 1}, true),
                                      AddBox({-1, 5, -1}, {1, 6, 1}, true)};
    // The first call destroys the coin just entered and switches off the middle one while its
    // enter is still due. That enter must be dropped, which leaves two, and coins that vanish this
    // way bring no exits.
    counter->onEnter = Unowned([&](Collider& coin) {
        DestroyNow(coin.Owner());
        coins[1]->Owner().SetActive(false);
    });
    scene.Step(3);
    EXPECT_EQ(counter->enters, 2);
    EXPECT_EQ(counter->exits, 0);
}

}  // namespace
}  // namespace engine
