/*
 * Puts small scene components on objects, steps the scene a set number of frames and compares
 * where the objects end up with values worked out from the elapsed time. A scene runs at 60 frames
 * a second unless it is given another rate. Settings are written to the component before the step
 * that should use them, since the components act while the scene steps. Tolerances are mostly kept
 * near what one frame contributes, so a wrong rate shows up.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "presentation/scenery/FixedRotation.h"
#include "presentation/scenery/ParticleSystemSizeScaler.h"
#include "presentation/scenery/PointConstraint.h"
#include "presentation/scenery/RandomizeOffset.h"
#include "presentation/scenery/Rotate.h"
#include "presentation/scenery/RotateAroundTransform.h"
#include "presentation/scenery/Rotator.h"
#include "presentation/scenery/ScrollUV.h"
#include "presentation/scenery/SyncPositionHelper.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

/// The angle between two orientations, in degrees.
float DegreesBetween(Quat a, Quat b) {
    // Adds the angles by which the forward and up axes differ. One axis alone would miss a turn
    // about itself: 10 degrees about z leaves forward as it is and moves up by 10. A turn about x
    // moves both and counts twice, so the sum is meant for comparison with 0.
    return AngleBetween(a * axis::FORWARD, b * axis::FORWARD) + AngleBetween(a * axis::UP, b * axis::UP);
}

// At 60 frames a second, frame n ends at n / 60 s of game time.
TEST(Rotate, SwingsBetweenItsAnglesAndHoldsAnAxisWithoutARangeAtZero) {
    const struct {
        float from, to;
        int frames;
        float expected;
    } cases[] = {
        {0, 90, 54, 90},  // 0.9 s at 100 degrees a second: the far end.
        {0, 90, 108, 0},  // 1.8 s: back at the start.
        {0, 90, 27, 45},  // Half way out.
        {90, 0, 54, 0},   // Authored the other way round, the same swing.
        {30, 30, 54, 0},  // No range: held at 0, not at 30.
    };
    for (const auto& [from, to, frames, expected] : cases) {
        // The expected angles count from time 0, so each row needs a process in which game time
        // has not yet run. The assertion on the time checks this: 54 frames must read 0.9 s.
        InFreshProcess([&] {
            TestScene scene;
            const auto rotate = scene.Add<Rotate>();
            rotate->PingPong = true;
            rotate->Rotate_X = from;
            rotate->Rotate_X_To = to;
            scene.Step(frames);
            ASSERT_NEAR(Time::Scaled(), static_cast<float>(frames) / 60, 1e-4f);
            EXPECT_NEAR(DegreesBetween(rotate->Node().Rotation(), FromEuler({expected, 0, 0})), 0, 0.05f)
                << from << " to " << to << " after " << frames;
        });
    }
}

TEST(Rotate, SpinsByDegreesASecondAboutItsOwnAxes) {
    TestScene scene;
    SceneObject& parent = Scene::Create("Parent");
    parent.Node().SetLocalRotation(FromEuler({0, 90, 0}));
    SceneObject& child = parent.AddChild("Wheel");
    const auto rotate = child.Add<Rotate>();
    rotate->Rotate_Z = 90;
    scene.Step(60);
    // One second at 90 degrees a second. The local rotation is compared, so the parent's turn
    // stays out of it. A frame is worth 1.5 degrees, so a missed or extra one exceeds the
    // tolerance.
    EXPECT_NEAR(DegreesBetween(child.Node().LocalRotation(), FromEuler({0, 0, 90})), 0, 0.5f);
}

TEST(Rotator, TurnsByAStepEachFrameWhateverTheRate) {
    for (const int fps : {30, 60}) {
        TestScene scene(fps);
        const auto rotator = scene.Add<Rotator>();
        scene.Run(std::chrono::seconds(1));
        const float turned = AngleBetween(rotator->Node().Rotation() * axis::FORWARD, axis::FORWARD);
        // Half a degree a frame makes 15 degrees after a second at 30 frames and 30 degrees at 60.
        // The tolerance forgives one frame more or less.
        EXPECT_NEAR(turned, 0.5f * static_cast<float>(fps), 0.6f) << fps;
    }
}

TEST(FixedRotation, HoldsItsWorldOrientationUnderATurningParent) {
    TestScene scene;
    SceneObject& parent = Scene::Create("Parent");
    const auto fixed = parent.AddChild("Sign").Add<FixedRotation>();
    fixed->_eulerAngles = {0, 45, 0};
    for (const float yaw : {10.0f, 120.0f, 250.0f}) {
        // The parent turns before the step, in which the component sets the world orientation
        // again. The 20 degrees of tilt check that more than the yaw is undone.
        parent.Node().SetLocalRotation(FromEuler({0, yaw, 20}));
        scene.Step();
        EXPECT_NEAR(DegreesBetween(fixed->Node().Rotation(), FromEuler({0, 45, 0})), 0, 0.01f) << yaw;
    }
}

TEST(RotateAroundTransform, OrbitsItsTargetAsTheMouseDrags) {
    TestScene scene;
    SceneObject& target = Scene::Create("Model");
    target.Node().SetPosition({5, 0, 0});
    const auto orbit = scene.Add<RotateAroundTransform>();
    orbit->_target = &target.Node();
    orbit->_offset = {0, 2, 0};
    orbit->_distance = 10;
    scene.Step();
    // With all angles at 0 it looks at target plus offset, (5, 2, 0), from 10 behind along z.
    EXPECT_NEAR(glm::distance(orbit->Node().Position(), Vec3(5, 2, -10)), 0, 1e-3f);

    InputFeed::Press({100, 100});
    // This frame lets the drag begin at (100, 100), from which the move is then measured: 190 -
    // 100 = 90 across and 300 - 100 = 200 up. A unit of drag is a degree, and the pitch stops at
    // -89.
    scene.Step();
    InputFeed::Move({190, 300});  // 90 to the right turns the view a quarter; 200 up would pitch past the limit.
    scene.Step();
    EXPECT_FLOAT_EQ(orbit->_eulerAngles.x, -89);
    EXPECT_FLOAT_EQ(orbit->_eulerAngles.y, 90);
    const Vec3 looked = Vec3(5, 2, 0);
    EXPECT_NEAR(glm::distance(orbit->Node().Position(), looked), 10, 1e-3f);
    EXPECT_LT(AngleBetween(orbit->Node().Forward(), Normalized(looked - orbit->Node().Position())), 0.1f);

    InputFeed::Lift({190, 300});
    scene.Step();
    scene.Step();
    EXPECT_EQ(orbit->_lastMousePosition, Vec2(0));
}

TEST(SyncPositionHelper, CarriesOnlyTheAcrossPosition) {
    TestScene scene;
    SceneObject& from = Scene::Create("Runner");
    SceneObject& to = Scene::Create("Light");
    to.Node().SetPosition({0, 30, -40});
    const auto sync = scene.Add<SyncPositionHelper>();
    sync->fromObject = &from;
    sync->toObject = &to;
    from.Node().SetPosition({20, 5, 900});
    scene.Step();
    // Just x comes from the runner; 30 and -40 are the light's own values.
    EXPECT_EQ(to.Node().Position(), Vec3(20, 30, -40));
}

TEST(SyncPositionHelper, WithoutBothObjectsSaysSoOnceAndStaysOff) {
    CapturedConsole console;
    TestScene scene;
    SceneObject& helper = Scene::Create("Lamp");
    const auto sync = helper.Add<SyncPositionHelper>();
    sync->fromObject = &Scene::Create("Runner");
    // Three frames but one message: the component switches itself off the first time it finds an
    // object missing.
    scene.Step(3);
    EXPECT_FALSE(sync->Enabled());
    EXPECT_EQ(console.CountOf("SyncPositionHelper: Both from and to must be set. Disabling self Lamp"), 1);
}

TEST(PointConstraint, FollowsItsMasterOverTheGround) {
    TestScene scene;
    SceneObject& hip = Scene::Create("Hip");
    hip.Node().SetLocalPosition({3, 12, -4});
    const auto shadow = scene.Add<PointConstraint>();
    shadow->Node().SetLocalPosition({0, 7, 0});
    scene.Step();
    EXPECT_EQ(shadow->Node().LocalPosition(), Vec3(0, 7, 0));  // No master yet.
    shadow->SetMaster(&hip.Node());
    scene.Step();
    // Takes x and z from the master and sets the height to 0; neither the master's 12 nor its own
    // earlier 7 remains.
    EXPECT_EQ(shadow->Node().LocalPosition(), Vec3(3, 0, -4));
}

TEST(RandomizeOffset, StandsOnlyInAllowedLanes) {
    const struct {
        RandomizeOffset::RandomOffsetsData allowed;
        std::set<float> lanes;
    } cases[] = {
        {{false, true, false}, {0}},
        {{true, false, true}, {-20, 20}},
        {{true, true, true}, {-20, 0, 20}},
        {{false, false, false}, {7}},  // None allowed: it stays put.
    };
    TestScene scene;
    for (const auto& [allowed, lanes] : cases) {
        const auto offset = scene.Add<RandomizeOffset>();
        // An x of 7 is no lane, so an object that was never moved can be told from one put in a
        // lane.
        offset->Node().SetLocalPosition({7, 1, 2});
        std::set<float> seen;
        // If the lanes are drawn evenly, 60 picks miss one of three with a chance of about 3 x
        // (2/3)^60, less than one in a billion, so the sets can be compared exactly.
        for (int pick = 0; pick < 60; ++pick) {
            offset->SetRandomOffsetsData(allowed);
            seen.insert(offset->Node().LocalPosition().x);
            EXPECT_EQ(offset->Node().LocalPosition().y, 1);
            EXPECT_EQ(offset->Node().LocalPosition().z, 2);
        }
        EXPECT_EQ(seen, lanes);
    }
}

TEST(ScrollUV, ScrollsItsOwnCopyOfTheMaterial) {
    TestScene scene;
    const Ref<Material> shared = Asset::Create<Material>();
    SceneObject& screen = Scene::Create("Screen");
    const auto renderer = screen.Add<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    const auto scroll = screen.Add<ScrollUV>();
    scroll->_uvSpeed = {0.5f, -1};
    scene.Step(121);
    EXPECT_EQ(shared->TextureOffset(), Vec2(0));
    // Reading the offset below makes sense just when the renderer has left the shared material for
    // a copy of its own.
    ASSERT_NE(renderer->SharedMaterial(), shared);
    const Vec2 offset = renderer->SharedMaterial()->TextureOffset();
    // Two seconds at 0.5 and -1 a second. The tolerances are slightly more than one frame's
    // scroll, 0.0083 and 0.0167, so it does not matter whether the first frame counts.
    EXPECT_NEAR(offset.x, 1, 0.01f);
    EXPECT_NEAR(offset.y, -2, 0.02f);  // Past a whole width: never wrapped.
}

TEST(ParticleSystemSizeScaler, MatchesTheParticlesToTheObjectsScale) {
    TestScene scene;
    SceneObject& parent = Scene::Create("Effect");
    parent.Node().SetLocalScale({3, 1, 1});
    SceneObject& sparks = parent.AddChild("Sparks");
    sparks.Node().SetLocalScale({2, 5, 5});
    const auto emitter = sparks.Add<ParticleEmitter>();
    emitter->Settings().startSize = {0.5f, 1};
    sparks.Add<ParticleSystemSizeScaler>();
    scene.Step();
    // The world scale along x is 3 x 2 = 6, so sizes from 0.5 to 1 become 3 to 6. Scaling by y or
    // z, both 5, would give 2.5 to 5.
    EXPECT_FLOAT_EQ(emitter->Settings().startSize.least, 3);
    EXPECT_FLOAT_EQ(emitter->Settings().startSize.most, 6);
    EXPECT_TRUE(emitter->IsPlaying());
}

}  // namespace
}  // namespace zemlin
