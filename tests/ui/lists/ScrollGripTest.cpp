#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../popups/PopupFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/input/Button.h"
#include "engine/widgets/input/WidgetInput.h"
#include "engine/widgets/scroll/ScrollPane.h"
#include "social/SocialManager.h"
#include "standin/backend/BackendStandIn.h"
#include "support/FreshProcess.h"
#include "support/FrontScreen.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/popups/ScrollListSelectPopup.h"
#include "ui/screens/GameOverScreen.h"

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

/// Whether the object is a button that the list's frame lays over its rows, as the invitation at the foot of a list.
bool StandsInFront(const SceneObject& object, const ScrollPane& pane) {
    const Ref<Transform> frame = pane.Node().Parent();
    return object.Get<Button>() && !object.Node().IsBelow(pane.Node()) && frame && object.Node().IsBelow(*frame);
}

/// What a finger that comes down at points down a list's view would reach.
struct Probe {
    int points = 0;
    int missed = 0;  ///< Points where the touch would not drag the list.
    std::string firstMiss;
    int gripped = 0;  ///< Points where a grip behind the rows would drag the list.
    int covered =
        0;  ///< Points where a button in front of the list, such as an invitation at its foot, takes the touch.
};

Probe ProbeTheView(const ScrollPane& pane, const Rect& view) {
    Probe probe;
    for (const float across : {0.2f, 0.5f, 0.8f}) {
        for (float y = view.Min().y + PROBE_MARGIN; y < view.Max().y - PROBE_MARGIN; y += PROBE_STEP) {
            const Vec2 point(view.Min().x + view.Size().x * across, y);
            ++probe.points;
            const auto hit = WidgetInput::HitAt(point);
            const Ref<ScrollPane> dragged = hit ? ScrollPane::DraggedBy(*hit->object) : Ref<ScrollPane>();
            if (dragged == &pane && hit->object->Get<ScrollGrip>()) {
                ++probe.gripped;
            }
            if (dragged == &pane) {
                continue;
            }
            if (hit && StandsInFront(*hit->object, pane)) {
                ++probe.covered;
                continue;
            }
            if (probe.missed++ == 0) {
                probe.firstMiss = std::to_string(static_cast<int>(point.x)) + "," +
                                  std::to_string(static_cast<int>(point.y)) + " reaches " +
                                  (hit ? hit->object->Name() : std::string("nothing"));
            }
        }
    }
    return probe;
}

// The centre of every enabled control inside the view is reached by that control, not by a grip behind it, unless a
// button stands in front of the list there.
void ExpectItsControlsTakeTheirTouches(const ScrollPane& pane, const Camera& camera, const Rect& view,
                                       const std::string& where) {
    for (const Ref<Collider>& collider : pane.Owner().GetAll<Collider>(Reach::Subtree)) {
        if (!collider->Enabled() || !collider->Owner().IsActive()) {
            continue;
        }
        const Vec2 centre(camera.WorldToScreen(collider->WorldBounds().centre));
        if (!view.Contains(centre)) {
            continue;
        }
        const auto hit = WidgetInput::HitAt(centre);
        ASSERT_TRUE(hit) << where << ": " << collider->Owner().Name();
        if (StandsInFront(*hit->object, pane)) {
            continue;  // The invitation at the list's foot stands over the rows there.
        }
        EXPECT_TRUE(hit->object->Node().IsBelow(pane.Node()))
            << where << ": " << collider->Owner().Name() << " is covered by " << hit->object->Name();
    }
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
                    Navigation::PushScreen(name);
                } else {
                    Navigation::PushPopup(name);
                }
                if (fill) {
                    fill(ui);
                }
                ui.scene.Step(10);
                const Ref<SceneObject> shown = Navigation::GetScreenFromCache(name);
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

                const Probe probe = ProbeTheView(*pane, view);
                EXPECT_EQ(probe.missed, 0) << where << ": " << probe.firstMiss;
                EXPECT_EQ(probe.covered, 0) << where;

                ExpectItsControlsTakeTheirTouches(*pane, *camera, view, where);
                Navigation::DebugCloseAllPopups();
                ui.scene.Step();
            }
        });
    }
}

// The high-score and friends lists let each row say whether a drag on it scrolls, so that a locked list keeps still.
// The grip behind their rows follows that: once the list is unlocked a drag from anywhere in its view scrolls it, and
// while any of its entries is locked a drag between or below the rows scrolls nothing. Logged out, the high scores lock
// the player's row over the placeholders; the friends screen's placeholders lock nothing.
void OpenTheHighScoresPopup(ShippedPopups&) {
    Navigation::PushPopup(UIScreens::LEADERBOARD_POPUP);
}

void OpenTheHighScoresScreen(ShippedPopups&) {
    Navigation::PushScreen(UIScreens::LEADERBOARD_SCREEN);
}

void OpenTheFriendsScreen(ShippedPopups&) {
    Navigation::PushScreen(UIScreens::FRIENDS_SCREEN);
}

/// The game-over screen after a run, its celebration closed as a player closes it.
void EndARun(ShippedPopups& ui) {
    Navigation::GameOverTriggered();
    ui.scene.Step();
    Navigation::ClosePopup();
}

void OpenTheGameOverHighScores(ShippedPopups&) {
    Navigation::GetScreenFromCache(UIScreens::GAMEOVER_SCREEN)->Get<GameOverScreen>()->LeaderboardTabTapped();
}

TEST(ScrollGrip, TheFriendsListsTakeADragFromAnyPointOnceUnlocked) {
    const struct {
        const char* name;
        void (*open)(ShippedPopups&);
        const char* shownIn;
        const char* paneName;
        bool lockedLoggedOut;
    } lists[] = {
        {"the high-scores popup", &OpenTheHighScoresPopup, UIScreens::LEADERBOARD_POPUP, "Leaderboard", true},
        {"the high-scores screen", &OpenTheHighScoresScreen, UIScreens::LEADERBOARD_SCREEN, "Leaderboard", true},
        {"the friends screen", &OpenTheFriendsScreen, UIScreens::FRIENDS_SCREEN, "List", false},
        // Last: nothing closes a screen.
        {"the friends strip", &EndARun, UIScreens::GAMEOVER_SCREEN, "FriendsView", false},
        {"the game-over high scores", &OpenTheGameOverHighScores, UIScreens::GAMEOVER_SCREEN, "Leaderboard", true},
    };
    for (const bool loggedIn : {false, true}) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                Display::SetSize(width, height);
                ShippedPopups ui;
                BackendStandIn::Install();
                AnswerFirstLaunchQuestions();
                if (loggedIn) {
                    std::optional<bool> outcome;
                    ASSERT_TRUE(SocialManager::instance()->FacebookLogin(Unowned([&](bool done) { outcome = done; })));
                    ASSERT_TRUE(ui.scene.RunUntil([&] { return outcome.has_value(); }));
                    ASSERT_TRUE(*outcome);
                    ASSERT_TRUE(
                        ui.scene.RunUntil([] { return SocialManager::instance()->AreFacebookFriendsConsolidated(); }));
                    ASSERT_FALSE(SocialManager::instance()->FriendsSortedByScore().empty());
                }
                for (const auto& [name, open, shownIn, paneName, lockedLoggedOut] : lists) {
                    const std::string where = std::string(name) + (loggedIn ? " logged in" : " logged out") + " at " +
                                              std::to_string(width) + "x" + std::to_string(height);
                    open(ui);
                    // Past the strip's peek, while which it takes no drags.
                    ui.scene.Run(3s);
                    const Ref<SceneObject> shown = Navigation::GetScreenFromCache(shownIn);
                    ASSERT_TRUE(shown) << where;
                    Ref<ScrollPane> pane;
                    for (const Ref<ScrollPane>& each : shown->GetAll<ScrollPane>(Reach::Subtree)) {
                        if (each->IsActiveAndEnabled() && each->Owner().Name() == paneName) {
                            pane = each;
                        }
                    }
                    ASSERT_TRUE(pane) << where;
                    const Ref<Camera> camera = Camera::ForLayer(pane->Owner().Layer());
                    ASSERT_TRUE(camera) << where;
                    const Rect view = ViewOnScreen(*pane, *camera);
                    const Probe probe = ProbeTheView(*pane, view);
                    ASSERT_GT(probe.points, 0) << where;
                    if (loggedIn || !lockedLoggedOut) {
                        EXPECT_EQ(probe.missed, 0) << where << ": " << probe.firstMiss;
                    } else {
                        EXPECT_EQ(probe.gripped, 0) << where << ": the list is locked";
                    }
                    ExpectItsControlsTakeTheirTouches(*pane, *camera, view, where);
                    Navigation::DebugCloseAllPopups();
                    ui.scene.Step();
                }
            });
        }
    }
}

}  // namespace
}  // namespace zemlin
