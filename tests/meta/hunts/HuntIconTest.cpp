/*
 * Checks how a weekly hunt icon, placed for the celebration popup, adjusts both its own position
 * and the layout of the row that holds it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "meta/hunts/prizes/WeeklyHuntIconPositioning.h"
#include "support/TestScene.h"
#include "ui/layout/VerticalLayout.h"

namespace zemlin {
namespace {

TEST(WeeklyHuntIconPositioning, SpacesTheCelebrationPopupsRowOfIconsAndLiftsItsOwn) {
    TestScene scene;
    SceneObject& row = Scene::Create("Row");
    const Ref<VerticalLayout> layout = row.Add<VerticalLayout>();
    SceneObject& icon = row.AddChild("Icon");
    icon.Node().SetLocalPosition({5, 0, 2});
    const Ref<WeeklyHuntIconPositioning> placing = icon.Add<WeeklyHuntIconPositioning>();
    placing->_placement = WeeklyHuntIconPositioning::IconPlacement::CelebrationPopup;
    placing->ForceUpdate();

    EXPECT_EQ(layout->padding, 4);
    // Only the height changes, from 0 to 1; the x of 5 and z of 2 must survive.
    EXPECT_EQ(icon.Node().LocalPosition(), Vec3(5, 1, 2));
}

}  // namespace
}  // namespace zemlin
