#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../popups/PopupFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/input/WidgetInput.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "support/FreshProcess.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/UIScreens.h"
#include "ui/popups/ScrollListSelectPopup.h"

namespace zemlin {
namespace {

/// Pixels between the points tried down the view: less than the narrowest gap between two rows.
constexpr float PROBE_STEP = 2;
/// Pixels kept off the view's edges, where the well's rim is drawn.
constexpr float PROBE_MARGIN = 3;

Rect ViewOnScreen(const ScrollPane& pane, const Camera& camera) {
    const Rect edges = pane.GetPanel()->LocalRect();
    return OnScreen(Bounds::Between(Vec3(edges.Min(), 0), Vec3(edges.Max(), 0)).Transformed(pane.Node().LocalToWorld()),
                    camera);
}

void FillTheOptionsPicker(ShippedPopups&) {
    ScrollListSelectPopup::Choice items;
    for (int option = 0; option < 14; ++option) {
        items.insert_or_assign("option" + std::to_string(option), "Option " + std::to_string(option));
    }
    ScrollListSelectPopup::instance()->Initialize(items, Unowned([](ScrollListSelectPopup::Choice) {}), {}, true);
}

// A finger that comes down anywhere in a list's view, between rows, on a row's words or below the last row, drags that
// list; and a touch on a row's own control still reaches the row, so its buttons keep working.
TEST(ScrollGrip, ADragFromAnyPointOfAListsViewTakesTheList) {
    const struct {
        const char* name;
        bool isScreen;
        void (*fill)(ShippedPopups&);
    } lists[] = {
        {UIScreens::SETTINGS_POPUP, false, nullptr},
        {UIScreens::UPGRADE_POPUP, false, nullptr},
        {UIScreens::COUNTRY_POPUP, false, nullptr},
        {UIScreens::LANGUAGE_SELECTION_POPUP, false, nullptr},
        {UIScreens::SECRET_POPUP, false, nullptr},
        {UIScreens::SCROLL_LIST_SELECT_POPUP, false, &FillTheOptionsPicker},
        {UIScreens::AD_SYSTEM_TESTER_POPUP, false, nullptr},
        {UIScreens::AB_TEST_TESTER_POPUP, false, nullptr},
        {"CharacterOwnagePopup", false, nullptr},
        {UIScreens::AWARDS_SCREEN, true, nullptr},  // Last: nothing closes a screen.
    };
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Display::SetSize(width, height);
            ShippedPopups ui;
            for (const auto& [name, isScreen, fill] : lists) {
                const std::string where =
                    std::string(name) + " at " + std::to_string(width) + "x" + std::to_string(height);
                if (isScreen) {
                    ui.controller->PushScreen(name);
                } else {
                    ui.controller->PushPopup(name);
                }
                if (fill) {
                    fill(ui);
                }
                ui.scene.Step(10);
                const Ref<SceneObject> shown = ui.controller->GetScreenFromCache(name);
                ASSERT_TRUE(shown) << where;
                std::vector<Ref<ScrollPane>> panes;
                for (const Ref<ScrollPane>& pane : shown->GetAll<ScrollPane>(Reach::Subtree)) {
                    if (pane->IsActiveAndEnabled()) {
                        panes.push_back(pane);
                    }
                }
                ASSERT_EQ(panes.size(), 1u) << where;
                const Ref<ScrollPane> pane = panes.front();
                const Ref<Camera> camera = Camera::ForLayer(pane->Owner().Layer());
                ASSERT_TRUE(camera) << where;
                const Rect view = ViewOnScreen(*pane, *camera);

                int missed = 0;
                std::string firstMiss;
                for (const float across : {0.2f, 0.5f, 0.8f}) {
                    for (float y = view.Min().y + PROBE_MARGIN; y < view.Max().y - PROBE_MARGIN; y += PROBE_STEP) {
                        const Vec2 point(view.Min().x + view.Size().x * across, y);
                        const auto hit = WidgetInput::HitAt(point);
                        if (!hit || ScrollPane::DraggedBy(*hit->object) != pane) {
                            if (missed++ == 0) {
                                firstMiss = std::to_string(static_cast<int>(point.x)) + "," +
                                            std::to_string(static_cast<int>(point.y)) + " reaches " +
                                            (hit ? hit->object->Name() : std::string("nothing"));
                            }
                        }
                    }
                }
                EXPECT_EQ(missed, 0) << where << ": " << firstMiss;

                for (const Ref<Collider>& collider : pane->Owner().GetAll<Collider>(Reach::Subtree)) {
                    if (!collider->Enabled() || !collider->Owner().IsActive()) {
                        continue;
                    }
                    const Vec2 centre(camera->WorldToScreen(collider->WorldBounds().centre));
                    if (!view.Contains(centre)) {
                        continue;
                    }
                    const auto hit = WidgetInput::HitAt(centre);
                    ASSERT_TRUE(hit) << where << ": " << collider->Owner().Name();
                    EXPECT_TRUE(hit->object->Node().IsBelow(pane->Node()))
                        << where << ": " << collider->Owner().Name() << " is covered by " << hit->object->Name();
                }
                ui.controller->DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
