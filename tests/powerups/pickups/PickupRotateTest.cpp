/*
 * Measures the spin of a pickup's visual as a heading and checks how it depends on time and on the
 * place along the track. The visual turns only while its track object is active, so the test
 * activates it before turning it by hand.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/VectorMath.h"
#include "powerups/pickups/PickupRotate.h"
#include "support/TestScene.h"
#include "track/objects/TrackObject.h"

namespace zemlin {
namespace {

/// Where the spin turns the visual's forward axis, as a heading in degrees.
float Heading(const PickupRotate& rotate) {
    const Transform& spin = rotate.Owner().Node().Child(0);
    // With x before z in atan2, heading 0 faces along z and 90 along x. Adding 360 before fmod
    // brings a result of -90 to 270.
    const Vec3 forward = spin.LocalRotation() * Vec3(0, 0, 1);
    return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
}

TEST(PickupRotate, TurnsAtItsSpeedWithAPhaseThatGrowsAlongTheTrack) {
    TestScene scene;
    const Ref<PickupRotate> near = scene.Spawn<PickupRotate>("PickupTests/Turner");
    const Ref<PickupRotate> far = scene.Spawn<PickupRotate>("PickupTests/Turner");
    far->Node().SetPosition({0, 0, 100});
    EXPECT_FALSE(near->WillRotate());
    near->Owner().Get<TrackObject>()->Activate();
    far->Owner().Get<TrackObject>()->Activate();
    ASSERT_TRUE(near->WillRotate());

    // 180 degrees a second, and 0.9 degrees for each unit along z.
    near->PhasedRotate(0.25f);
    far->PhasedRotate(0.25f);
    EXPECT_NEAR(Heading(*near), 45, 0.01);
    // A quarter of a second turns both by 45 degrees, and 100 units along z add 90 to the far one.
    EXPECT_NEAR(Heading(*far), 135, 0.01);

    far->Owner().Get<TrackObject>()->Deactivate();
    EXPECT_FALSE(far->WillRotate());
    EXPECT_NEAR(Heading(*far), 135, 0.01);
    far->Node().SetPosition({0, 0, 50});
    far->Owner().Get<TrackObject>()->Activate();
    far->PhasedRotate(0.25f);
    // The turn starts over with the new position: 45 for the time and 0.9 times 50, again 45, for
    // the place. Had the old heading been kept, the result would lie beyond 135.
    EXPECT_NEAR(Heading(*far), 90, 0.01);
}

}  // namespace
}  // namespace zemlin
