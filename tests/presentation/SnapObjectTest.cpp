/*
 * Checks that Snap moves a local position to the grid given by spacing and offset, axis by axis,
 * and that Reset restores a spacing of 10 and no offset.
 */
#include <gtest/gtest.h>

#include "presentation/scenery/SnapObject.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(SnapObject, PutsEachAxisOnTheNearestGridLine) {
    TestScene scene;
    const struct {
        Vec3 position;
        // Zero leaves an axis alone: x stays 7.4 in the last case.
        Vec3 spacing;
        // Shifts the grid lines: with spacing 10 and offset 5, x = 14 lies between 5 and 15 and
        // goes to 15.
        Vec3 offset;
        Vec3 snapped;
    } cases[] = {
        {{14, -6, 26}, {10, 10, 10}, {0, 0, 0}, {10, -10, 30}},
        {{14, 3, 26}, {10, 10, 90}, {5, 0, 45}, {15, 0, 45}},
        {{7.4f, 2, 1}, {0, 4, 1}, {0, 0, 0.5f}, {7.4f, 0, 0.5f}},
    };
    for (const auto& [position, spacing, offset, snapped] : cases) {
        const auto snap = scene.Add<SnapObject>();
        snap->Node().SetLocalPosition(position);
        snap->spacing = spacing;
        snap->offset = offset;
        snap->Snap();
        EXPECT_EQ(snap->Node().LocalPosition(), snapped);
        snap->Reset();
        EXPECT_EQ(snap->spacing, Vec3(10));
        EXPECT_EQ(snap->offset, Vec3(0));
    }
}

}  // namespace
}  // namespace zemlin
