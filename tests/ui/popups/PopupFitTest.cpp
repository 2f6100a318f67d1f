#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "cloud/CloudSave.h"
#include "engine/render/Display.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "save/facades/OnboardingSave.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/UIScreen.h"
#include "ui/UIScreens.h"
#include "ui/popups/cloudsave/CloudSaveStatusPopup.h"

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
    Navigation::PushPopup(name);
    ui.scene.Step();
    const Ref<SceneObject> popup = Navigation::GetScreenFromCache(name);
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
                const Ref<UIScreen> shown = Navigation::GetScreenFromCache(name)->Get<UIScreen>();
                const float top = placed.screen.Max().y - (shown->ShouldShowTopBar() ? TOP_BAR : 0) - CLEAR;
                EXPECT_LE(placed.body.Max().y, top) << where;
                EXPECT_GE(placed.body.Min().y, placed.screen.Min().y + CLEAR) << where;
                EXPECT_LE(placed.body.Max().x, placed.screen.Max().x) << where;
                EXPECT_GE(placed.body.Min().x, placed.screen.Min().x) << where;
                // On a phone they fit as they were made.
                if (screen.width == 540) {
                    EXPECT_FLOAT_EQ(placed.scale, 1) << where;
                }
                Navigation::DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

// A popup opened over another leaves the one behind in view, dimmed; a frame or a cross of it that shows just beside
// the one in front reads as a second frame around it. So the pages that the settings rows open, and the cloud save's
// popups that follow, cover the body of the one they are opened over, its cross included.
TEST(PopupFit, TheSettingsPagesCoverThePopupTheyAreOpenedOver) {
    const Screen screens[] = {{768, 1024}, {540, 960}, {1080, 2340}};
    const struct {
        const char* behind;
        const char* front;
    } stacks[] = {
        {UIScreens::SETTINGS_POPUP, UIScreens::LANGUAGE_SELECTION_POPUP},
        {UIScreens::SETTINGS_POPUP, UIScreens::COUNTRY_POPUP},
        {UIScreens::SETTINGS_POPUP, UIScreens::CLOUDSAVE_STATUS_POPUP},
        {UIScreens::SETTINGS_POPUP, UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP},
        {UIScreens::CLOUDSAVE_STATUS_POPUP, UIScreens::CLOUDSAVE_COMPARISON_POPUP},
        {UIScreens::CLOUDSAVE_COMPARISON_POPUP, UIScreens::CLOUDSAVE_ADVANCED_COMPARISON_POPUP},
    };
    for (const Screen& screen : screens) {
        InFreshProcess([&] {
            Display::SetSize(screen.width, screen.height);
            ShippedPopups ui;
            // Only after the tutorial does the top bar offer the settings, which then stand at their full height.
            OnboardingSave::SetIsTutorialCompleted(true);
            for (const auto& [behind, front] : stacks) {
                const Bounds covered = Place(ui, behind).body;
                const Bounds cover = Place(ui, front).body;
                const std::string where = std::string(front) + " over " + behind + " at " +
                                          std::to_string(screen.width) + "x" + std::to_string(screen.height);
                constexpr float SLACK = 0.5f;  // Units; less than a pixel at every size.
                EXPECT_GE(covered.Min().x, cover.Min().x - SLACK) << where;
                EXPECT_LE(covered.Max().x, cover.Max().x + SLACK) << where;
                EXPECT_GE(covered.Min().y, cover.Min().y - SLACK) << where;
                EXPECT_LE(covered.Max().y, cover.Max().y + SLACK) << where;
                Navigation::DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

/// The part of that name nearest under `node`, breadth first.
const Transform* FindPart(const Transform& node, const std::string& name) {
    std::vector<const Transform*> level{&node};
    while (!level.empty()) {
        std::vector<const Transform*> next;
        for (const Transform* parent : level) {
            for (const Transform* child : parent->Children()) {
                if (child->Owner().Name() == name) {
                    return child;
                }
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

// The cloud save's popups are as tall as the settings, more than what they hold needs; the paper left over is shared
// out between the bands above, between and below their parts, so that no single band of it stands empty.
TEST(PopupFit, TheCloudSavePopupsShareTheirSpareHeightEvenly) {
    const Screen screens[] = {{768, 1024}, {540, 960}, {1080, 2340}};
    const struct {
        const char* popup;
        CloudSaveState state;
        std::vector<std::string>
            parts;  // From the top down; the status's button shows only when it has a fault to mend.
    } popups[] = {
        {UIScreens::CLOUDSAVE_STATUS_POPUP, CloudSaveState::Active, {"Stage", "Status", "Disconnect"}},
        {UIScreens::CLOUDSAVE_STATUS_POPUP, CloudSaveState::Conflict, {"Stage", "Status", "Action", "Disconnect"}},
        {UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP, CloudSaveState::OptedOut, {"Headline", "Background", "TurnOn"}},
    };
    for (const Screen& screen : screens) {
        InFreshProcess([&] {
            Display::SetSize(screen.width, screen.height);
            ShippedPopups ui;
            OnboardingSave::SetIsTutorialCompleted(true);
            for (const auto& [name, state, parts] : popups) {
                CloudSave::SetState(state);
                const Placed placed = Place(ui, name);
                ui.scene.Step();
                const Ref<SceneObject> popup = Navigation::GetScreenFromCache(name);
                const Ref<WidgetRoot> root = WidgetRoot::Above(*popup->Node().Find("BGFill"));
                const std::string where = std::string(name) + " " + std::string(EnumName(state)) + " at " +
                                          std::to_string(screen.width) + "x" + std::to_string(screen.height);
                // The bands of paper between the parts, and below the last one to the body's foot, in units.
                std::vector<float> bands;
                float above = 0;
                for (size_t i = 0; i < parts.size(); ++i) {
                    const Transform* part = FindPart(*popup->Node().Find("BGFill"), parts[i]);
                    ASSERT_NE(part, nullptr) << where << ": " << parts[i];
                    const Bounds bounds = Widgets::Measure(*part, root->Node());
                    if (i > 0) {
                        bands.push_back((above - bounds.Max().y) / placed.scale);
                    }
                    above = bounds.Min().y;
                }
                // The paper's foot, without the frame round it.
                const Transform& fill = *popup->Node().Find("BGFill");
                const Rect paper = fill.Owner().Get<Widget>()->LocalRect();
                const float foot = root->Node().PointToLocal(fill.PointToWorld(Vec3(0, paper.Min().y, 0))).y;
                bands.push_back((above - foot) / placed.scale);
                const auto [least, most] = std::minmax_element(bands.begin(), bands.end());
                const std::string figures = ::testing::PrintToString(bands);
                EXPECT_GT(*least, 12) << where << " " << figures;
                EXPECT_LE(*most, 2 * *least) << where << " " << figures;
                Navigation::DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

TEST(PopupFit, TheCloudStatusButtonStaysWhereItWasTappedWhileItSignsIn) {
    InFreshProcess([] {
        ShippedPopups ui;
        OnboardingSave::SetIsTutorialCompleted(true);
        CloudSave::SetState(CloudSaveState::Error);
        CloudSave::SetErrorState(CloudSaveErrorState::Unauthenticated);
        const std::string name = UIScreens::CLOUDSAVE_STATUS_POPUP;
        Place(ui, name);
        ui.scene.Step();
        const Ref<SceneObject> popup = Navigation::GetScreenFromCache(name);
        const Transform& fill = *popup->Node().Find("BGFill");
        const Ref<WidgetRoot> root = WidgetRoot::Above(fill);
        const auto top = [&](const char* part) {
            return Widgets::Measure(*FindPart(fill, part), root->Node()).Max().y;
        };
        const float button = top("Action");
        const float status = top("Status");
        // The sign-in hides the link under the button until it ends; the column above it must not slide down.
        popup->Get<CloudSaveStatusPopup>()->ButtonClicked();
        ui.scene.Step(2);
        ASSERT_TRUE(popup->Get<CloudSaveStatusPopup>()->authRoutineRunning());
        EXPECT_FALSE(FindPart(fill, "Disconnect")->Owner().IsActive());
        EXPECT_EQ(top("Action"), button);
        EXPECT_EQ(top("Status"), status);
    });
}

}  // namespace
}  // namespace zemlin
