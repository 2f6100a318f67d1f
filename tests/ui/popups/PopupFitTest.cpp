#include <string>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/render/Display.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "support/FreshProcess.h"
#include "ui/UIScreen.h"
#include "ui/UIScreens.h"

namespace zemlin {
namespace {

constexpr float TOP_BAR = 26;  ///< Units of the strip across the top that popups which keep it must leave free.
constexpr float CLEAR = 8;  ///< Units between a frame and the top bar or the screen's bottom; less reads as touching.

struct Screen {
    int width;
    int height;
};

/// Where the popup's body and all it holds lie, and the screen, both in the interface's units.
struct Placed {
    Bounds body;
    Rect screen;
    float scale = 0;
};

Placed Place(ShippedPopups& ui, const std::string& name) {
    ui.controller->PushPopup(name);
    ui.scene.Step();
    const Ref<SceneObject> popup = ui.controller->GetScreenFromCache(name);
    const Ref<Transform> body = popup ? popup->Node().Find("BGFill") : Ref<Transform>();
    const Ref<WidgetRoot> root = body ? WidgetRoot::Above(*body) : Ref<WidgetRoot>();
    if (!root) {
        ADD_FAILURE() << name << " has no body under an interface root";
        return {};
    }
    return {Widgets::Measure(*body, root->Node()), WidgetRoot::ScreenIn(root->Node()), body->LocalScale().x};
}

// The tallest popups were made for a screen of 3:2; a 3:4 tablet gives them the same 480 units of height, and a phone
// more.
TEST(PopupFit, EveryTallPopupLiesInsideTheScreenAndBelowTheTopBar) {
    const Screen screens[] = {{768, 1024}, {540, 960}, {1080, 2340}};
    const char* popups[] = {UIScreens::WELCOME_BACK_REWARD_POPUP, UIScreens::COUNTRY_POPUP,
                            UIScreens::BIRTHDAY_BOARD_POPUP, UIScreens::AGE_RESTRICTION_POPUP,
                            UIScreens::CONSENT_POPUP};
    for (const Screen& screen : screens) {
        InFreshProcess([&] {
            Display::SetSize(screen.width, screen.height);
            ShippedPopups ui;
            for (const char* name : popups) {
                const Placed placed = Place(ui, name);
                const std::string where =
                    std::string(name) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
                const Ref<UIScreen> shown = ui.controller->GetScreenFromCache(name)->Get<UIScreen>();
                const float top = placed.screen.Max().y - (shown->ShouldShowTopBar() ? TOP_BAR : 0) - CLEAR;
                EXPECT_LE(placed.body.Max().y, top) << where;
                EXPECT_GE(placed.body.Min().y, placed.screen.Min().y + CLEAR) << where;
                EXPECT_LE(placed.body.Max().x, placed.screen.Max().x) << where;
                EXPECT_GE(placed.body.Min().x, placed.screen.Min().x) << where;
                // On a phone they fit as they were made.
                if (screen.width == 540) {
                    EXPECT_FLOAT_EQ(placed.scale, 1) << where;
                }
                ui.controller->DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
