#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/GameHooks.h"
#include "support/FreshProcess.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/consumables/ConsumablesPopup.h"

namespace zemlin {
namespace {

/// The names of the models under the popups' model anchor that are switched on.
std::vector<std::string> ShownModels(const UIModelController& models) {
    std::vector<std::string> shown;
    for (const Transform* child : models.TutorialPopupAnchor->Node().Children()) {
        if (child->Owner().IsActive()) {
            shown.push_back(child->Owner().Name());
        }
    }
    return shown;
}

// The models stand under the menu models' popup anchor, drawn by the interface's model camera, show only while the
// popup is the one in front, and go with the popup.
TEST(ConsumablesPopup, ShowsItsModelOnTheMenuModelsPopupAnchorOnlyWhileInFrontAndTakesItAlong) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        ASSERT_TRUE(models && models->TutorialPopupAnchor);
        ui.controller->Camera3D = models->Owner().Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
        ASSERT_TRUE(ui.controller->Camera3D);
        EXPECT_EQ(GameHooks::camera3D().Get(), ui.controller->Camera3D.Get());

        const Ref<ConsumablesPopup> popup = ui.Push<ConsumablesPopup>(UIScreens::CONSUMABLES_POPUP);
        ASSERT_TRUE(popup);
        ui.scene.Step(2);
        const Ref<SceneObject> anchor = models->TutorialPopupAnchor;
        EXPECT_EQ(anchor->Node().Children().size(), 3u);
        for (const Transform* child : anchor->Node().Children()) {
            EXPECT_EQ(child->Owner().Layer(), anchor->Layer()) << child->Owner().Name();
        }
        EXPECT_TRUE(anchor->IsActive());
        EXPECT_EQ(ShownModels(*models), std::vector<std::string>{"Hoverboard"});  // The menus sell boards alone.

        ui.controller->PushPopup(UIScreens::NOT_ENOUGH_CURRENCY_POPUP);
        EXPECT_FALSE(anchor->IsActive());
        EXPECT_TRUE(ShownModels(*models).empty());

        ui.controller->ClosePopup(UIScreens::NOT_ENOUGH_CURRENCY_POPUP);
        EXPECT_TRUE(anchor->IsActive());
        EXPECT_EQ(ShownModels(*models), std::vector<std::string>{"Hoverboard"});

        popup->ClosePopup();
        EXPECT_FALSE(anchor->IsActive());
        EXPECT_TRUE(ShownModels(*models).empty());
        EXPECT_EQ(anchor->Node().Children().size(), 3u);  // Made once, for the popup's next showing.

        DestroyNow(Ref<SceneObject>(&popup->Owner()));  // As a refresh of the interface does.
        ui.scene.Step();
        EXPECT_TRUE(anchor->Node().Children().empty());
    });
}

}  // namespace
}  // namespace zemlin
