/*
 * Checks the Top Run list from its row order to its layout on the screen, with
 * FakeTournamentManager supplying the standings. The first tests call TopRunList::Build directly
 * and compare its rows as a short string. The later ones install the manager in TopRunRoot, open
 * the screen by itself or through Navigation, let frames pass and then measure labels and
 * rectangles in world units. Display size, cut-outs and manager are set before the screen is
 * shown, and each case that touches them runs in a fresh process because they are static state.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../GameInterface.h"
#include "data/texts/Strings.h"
#include "engine/math/Geometry.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/GameHooks.h"
#include "foundation/application/SafeArea.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "meta/tournaments/client/Player.h"
#include "save/facades/TopRunSave.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/FrontScreen.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/lists/TUIScrollView.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/social/login/FacebookLoginPromotion.h"
#include "ui/tournaments/FakeTournamentManager.h"
#include "ui/tournaments/TopRunList.h"
#include "ui/tournaments/TopRunOnlineScreen.h"
#include "ui/tournaments/TopRunPlayerCell.h"
#include "ui/tournaments/TopRunStateHeaders.h"

namespace zemlin {
namespace {

/// One letter a row: H header, S space, E empty, P participant, M the player; each with its one-based rank.
std::string Shape(const std::vector<TopRunCell>& rows) {
    std::string shape;
    for (const TopRunCell& row : rows) {
        // A row of any other type would add nothing to the string.
        switch (row.cellType) {
            case TopRunCellType::HEADER:
                shape += "H" + std::to_string(row.rank) + " ";
                break;
            case TopRunCellType::SPACE_CELL:
                shape += "S ";
                break;
            case TopRunCellType::EMPTY_CELL:
                shape += "E" + std::to_string(row.rank) + " ";
                break;
            case TopRunCellType::PLAYER:
                // The last letter is the row's shade, d for dark and l for light. The player in
                // rank 3 on a dark row becomes "M3d ".
                shape += (row.isLocalUser ? "M" : "P") + std::to_string(row.rank) + (row.useDarkColour ? "d " : "l ");
                break;
        }
    }
    return shape;
}

// Best scores from rank 1 downwards. A score belongs to the last rank whose best score it doesn't
// exceed: 1500 is under 2000 but over 1000, so it falls in rank 3, and 300 falls in rank 5.
const std::vector<int> FIVE_DIVISIONS = {10000, 5000, 2000, 1000, 500};

// A rank without players keeps one empty row, but rank 5 appears only when somebody stands in it.
// A space parts two ranks and none follows the last. The player goes above an equal score, and the
// shades alternate down the rows of a rank.
TEST(TopRunList, PlacesThePlayerAmongTheRanks) {
    const struct {
        const char* what;
        std::vector<int> participants;
        int own;
        const char* shape;
        // Comes last and has a default, so that only the case with a sixth rank needs to name its
        // divisions.
        std::vector<int> divisions = FIVE_DIVISIONS;
    } cases[] = {
        {"alone, in rank 3", {}, 1500, "H1 E1 S H2 E2 S H3 M3d S H4 E4 "},
        {"unscored, last under rank 5", {}, 0, "H1 E1 S H2 E2 S H3 E3 S H4 E4 S H5 M5d "},
        {"above an equal score", {1500, 1200}, 1500, "H1 E1 S H2 E2 S H3 M3d P3l P3d S H4 E4 "},
        {"below every participant", {1800, 1500}, 1200, "H1 E1 S H2 E2 S H3 P3d P3l M3d S H4 E4 "},
        {"in rank 5 with someone", {400}, 300, "H1 E1 S H2 E2 S H3 E3 S H4 E4 S H5 P5d M5l "},
        // Rank 6 goes on under the header of rank 5; the unscored player comes after it all the same.
        {"unscored, below rank 6",
         {400, 100},
         0,
         "H1 E1 S H2 E2 S H3 E3 S H4 E4 S H5 P5d P6l M5d ",
         {10000, 5000, 2000, 1000, 500, 200}},
    };
    for (const auto& [what, participants, own, shape, divisions] : cases) {
        InFreshProcess([&] {
            DeviceStandIn::Install();  // The list asks the social manager for the player's own profile.
            const FakeTournamentManager manager(divisions, participants, own);
            EXPECT_EQ(Shape(TopRunList::Build(TopRunStates::Normal, &manager)), shape) << what;
        });
    }
}

TEST(TopRunList, ShowsPlaceholderRanksOfflineAndNothingInMaintenance) {
    InFreshProcess([] {
        // Without a manager the list still shows the first four ranks, each with a header and an
        // empty row.
        EXPECT_EQ(Shape(TopRunList::Build(TopRunStates::Offline, nullptr)), "H1 E1 S H2 E2 S H3 E3 S H4 E4 ");
        EXPECT_TRUE(TopRunList::Build(TopRunStates::OfflineMaintenance, nullptr).empty());
        const std::vector<TopRunCell> offline = TopRunList::Build(TopRunStates::Offline, nullptr);
        // Placeholder ranks have no score to show, which the rows mark with -1. The index of the
        // player's row below uses -1 as well, there meaning that the list has no such row.
        EXPECT_EQ(offline.front().bestScore, -1);
        EXPECT_EQ(TopRunList::GetMyIndexInTheList(offline), -1);
    });
}

TEST(TopRunOnlineScreen, RedrawsARowWhoseParticipantsProfileArrives) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const auto manager = MakeShared<FakeTournamentManager>(FIVE_DIVISIONS, std::vector<int>{1800, 1500}, 1200);
        // Installed before the screen is spawned, so that the screen finds this tournament from
        // the start.
        TopRunRoot::SetManager(manager);
        const Ref<TopRunOnlineScreen> screen = scene.Spawn<TopRunOnlineScreen>("Prefabs/Screens/TopRunUI");
        screen->Init();
        screen->Show();
        scene.Step(2);
        // Searches all the cells for the one bound to this very player, since the row's place in
        // the list isn't known here. "no row" keeps a missing cell apart from one with a wrong
        // name.
        const auto nameOf = [&](const Shared<IPlayer>& player) -> std::string {
            for (const Ref<TopRunPlayerCell>& cell : Scene::FindAll<TopRunPlayerCell>()) {
                if (cell->player == player) {
                    return cell->Node().Find("Name")->Owner().Get<Label>()->Text();
                }
            }
            return "no row";
        };
        const Shared<TopRun::Player> stranger = manager->Participant(1500);
        const std::string alias = Strings::Get("TOPRUN_ANONYMOUS_PLAYER_ALIAS");
        ASSERT_FALSE(alias.empty()) << "the texts are there to compare with";
        // The anonymous name must show first, or the change below would prove nothing.
        ASSERT_EQ(nameOf(stranger), alias);
        stranger->SetFacebookProfile(FacebookProfile{.id = "42", .name = "Runa", .image = nullptr});
        // The fake manager never raises this event by itself, so the test does. No frame passes
        // before the next check: the row must redraw while the event is being handled.
        manager->playerInfoChanged.Raise(*manager, {.player = stranger});
        EXPECT_EQ(nameOf(stranger), "Runa");
    });
}

// A phone whose notch and home bar each take a tenth of its 960 pixels.
TEST(TopRunOnlineScreen, KeepsItsTitleAndLoginPromotionClearOfTheCutOuts) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        AnswerFirstLaunchQuestions();
        TestScene scene;
        // The platform is set along with the insets because these are the iOS ones. With an
        // interface root 960 units high on a screen of 960 pixels, one pixel is one unit, and 96
        // pixels make an offset of 96, as asserted below.
        SystemFacts::Current().platform = PlatformKind::iOS;
        GameHooks::iosInsets = [] { return ScreenInsets{.top = 96, .bottom = 96, .screenHeight = 960}; };
        GameHooks::uiRootHeight = []() -> std::optional<int> { return 960; };
        ASSERT_EQ(SafeArea::OFFSET_BOTTOM(), 96);
        const Ref<TopRunOnlineScreen> screen = scene.Spawn<TopRunOnlineScreen>("Prefabs/Screens/TopRunUI");
        const Ref<FacebookLoginPromotion> promotion =
            screen->Owner().GetInChildren<FacebookLoginPromotion>(Inactive::Include);
        ASSERT_TRUE(promotion);
        const Ref<Transform> title = screen->Node().Find("Normal/Top/Title");
        ASSERT_TRUE(title);
        // Brings both widgets to their anchored places before they are measured. Otherwise the
        // anchoring itself would be counted as part of the shift.
        for (const Transform* node : {&promotion->Node(), title.Get()}) {
            AnchoredRect::On(*node)->UpdateAnchors();
        }
        // Measured before Init and Show, as the places that the shifts are compared with.
        const float promotionY = promotion->Node().Position().y;
        const float titleY = title->Position().y;
        TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(FIVE_DIVISIONS, std::vector<int>{}, 1200));
        screen->Init();
        screen->Show();
        scene.Step();
        ASSERT_TRUE(promotion->Owner().IsActive()) << "the player is not logged in";
        // Positions are in world units, so the 96 interface units are scaled first. At a world
        // scale of 0.002 the promotion has to rise by 0.192.
        EXPECT_NEAR(promotion->Node().Position().y, promotionY + 96 * title->WorldScale().y, 1e-3f);
        // The page comes down with its title, under the top bar that the notch lowers, and keeps the title over
        // its country.
        EXPECT_NEAR(title->Position().y, titleY - 96 * title->WorldScale().y, 1e-3f) << "clear of the notch";
        const auto corners = [](const Transform& node) { return AnchoredRect::On(node)->WorldCorners(); };
        // Corner 0 is the bottom left and corner 1 the top left, so this compares the title's
        // lower edge with the country's upper one.
        EXPECT_GE(corners(*title)[0].y, corners(*screen->Node().Find("Normal/Top/Country"))[1].y)
            << "the title's foot over the country's top";
    });
}

/// The world rectangle of a widget or panel.
Rect Edges(const Transform& node) {
    // Two opposite corners are enough, bottom left and top right. In the result y is the lower
    // edge and Max().y the upper one.
    const auto corners = AnchoredRect::On(node)->WorldCorners();
    return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
}

// The ranks scroll under whichever header shows, and the list clips them a little below it, so that no row is ever
// drawn over or under a header, also on the squat 3:4 screen.
TEST(TopRunOnlineScreen, ClipsItsRanksBelowTheHeaderThatShows) {
    const struct {
        const char* what;
        // Without a tournament no manager is installed at all, and the screen must fall back to
        // its offline header.
        bool tournament;
        bool withResult;     ///< The last week's, still to collect.
        const char* header;  ///< The lowest header.
    } states[] = {
        {"a running week", true, false, "Normal/NormalState"},
        {"a result to collect", true, true, "Normal/ResultState"},
        {"no tournament", false, false, "Normal/OfflineState"},
    };
    for (const auto& [what, tournament, withResult, header] : states) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                // Set before the interface is built, so that it is laid out for this size from the
                // beginning.
                Display::SetSize(width, height);
                GameInterface ui;
                AnswerFirstLaunchQuestions();
                if (tournament) {
                    TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(
                        FIVE_DIVISIONS, std::vector<int>{1800, 1500, 1400, 1300, 1200, 1100}, 1000));
                }
                if (withResult) {
                    // The same id that the fake tournament carries. The pending result in the save
                    // is what brings up the result header here, as the manager is built without
                    // its own result flag.
                    TopRunSave::SetPendingTopRunResultID("DK-1");
                }
                Navigation::PushScreen(UIScreens::TOPRUN_SCREEN);
                ui.scene.Run(1s);
                const Transform& screen = Navigation::GetScreenFromCache(UIScreens::TOPRUN_SCREEN)->Node();
                const std::string where =
                    std::string(what) + " at " + std::to_string(width) + "x" + std::to_string(height);
                // Makes sure that the case has really reached its state before the gap under its
                // header is measured.
                ASSERT_TRUE(screen.Find(header)->Owner().IsActive()) << where;
                const Rect shown = Edges(*screen.Find(header));
                const Rect list = Edges(*screen.Find("Normal/List"));
                // The length of one interface unit in the world, which lets the gap be stated in
                // units at every screen size.
                const float unit = screen.Find("Normal")->WorldScale().y;
                // The header's lower edge must lie five units above the list's upper one, give or
                // take a tenth of a unit. With a unit of 0.002 that is a gap of 0.01.
                EXPECT_NEAR(shown.y - list.Max().y, 5 * unit, unit / 10) << where;
            });
        }
    }
}

// Takes the interface without using it, so that both ways of opening the list fit the same
// function pointer in the table below.
void OpenTheTopRunScreen(GameInterface&) {
    Navigation::PushScreen(UIScreens::TOPRUN_SCREEN);
}

// The celebration popup is closed if it has come up, and a frame passes before the tab is tapped
// on the cached screen.
void OpenTheGameOverTopRunTab(GameInterface& ui) {
    Navigation::GameOverTriggered();
    if (Navigation::GetCurrentPopupName() == UIScreens::CELEBRATION_POPUP) {
        Navigation::ClosePopup();  // A first score is a high score.
    }
    ui.scene.Step();
    ui.Cached(UIScreens::GAMEOVER_SCREEN)->Owner().Get<GameOverScreen>()->TopRunTabTapped();
}

// Opened scrolled to the player, the list stops on a row's edge: no row stands cut across the top of the view, under
// the week's header, on the screen or in the game-over screen's tab, at any size, and the player's row shows whole.
// With the player last, the list opens at its end; where the top row's own edge would hide the player's row, the list
// moves on to the next edge, leaves a little blank under the player, and stays there at a touch.
TEST(TopRunOnlineScreen, OpensScrolledToThePlayerOnARowsEdge) {
    // All fourteen beat both of the player's scores used below, so the player stands under them
    // and the list must scroll to reach that row. The scores differ from one another because the
    // fake manager uses them as keys.
    const std::vector<int> ahead{9000, 8000, 7000, 6000, 4000, 3000, 1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200};
    const struct {
        const char* what;
        void (*open)(GameInterface&);
        const char* list;
    } screens[] = {
        {"the screen", &OpenTheTopRunScreen, "Normal/List"},
        {"the game-over tab", &OpenTheGameOverTopRunTab, "Board/Normal/List"},
    };
    // The tall phone also with the notch and home bar of a real one.
    const struct {
        int width, height;
        // Left empty for a phone without cut-outs. A screen height above zero also marks the case
        // as "cut" in the messages.
        ScreenInsets cutOuts;
    } sizes[] = {{540, 960, {}},
                 {1080, 2340, {}},
                 {1080, 2340, {.top = 132, .bottom = 63, .screenHeight = 2340}},
                 {768, 1024, {}}};
    for (const auto& [what, open, path] : screens) {
        for (const auto& [width, height, cutOuts] : sizes) {
            // With 1000 the player has a score within the ranks. With 0 the player is unscored and
            // comes last, which is the case where the list may end in a blank.
            for (const int own : {1000, 0}) {
                InFreshProcess([&] {
                    Display::SetSize(width, height);
                    // Size and cut-outs both come before the interface is built, as its layout
                    // depends on them.
                    GiveThePhoneCutOuts(cutOuts);
                    GameInterface ui;
                    AnswerFirstLaunchQuestions();
                    TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(FIVE_DIVISIONS, ahead, own));
                    open(ui);
                    ui.scene.Run(1s);
                    const std::string where = std::string(what) + " at " + std::to_string(width) + "x" +
                                              std::to_string(height) + (cutOuts.screenHeight > 0 ? " cut" : "") +
                                              ", scoring " + std::to_string(own);
                    Ref<TopRunOnlineScreen> screen;
                    for (const Ref<TopRunOnlineScreen>& each : Scene::FindAll<TopRunOnlineScreen>()) {
                        // More than one copy of the screen may be in the scene, so the active one
                        // is taken. The reference stays null if none is active, and the assertion
                        // below stops the case then.
                        screen = each->Owner().IsActive() ? each : screen;
                    }
                    ASSERT_TRUE(screen) << where;
                    const Transform& list = *screen->Node().Find(path);
                    const Rect view = Edges(list);
                    const float unit = list.WorldScale().y;
                    // What the login invitation covers of the view's foot is out of sight too.
                    float foot = view.y;
                    const Ref<FacebookLoginPromotion> promotion =
                        screen->Owner().GetInChildren<FacebookLoginPromotion>(Inactive::Include);
                    if (promotion && promotion->Owner().IsActive()) {
                        // Raises the foot to the top of the invitation if that lies higher. A
                        // hidden invitation covers nothing and leaves the foot at the view's edge.
                        foot = std::max(foot, Edges(promotion->Node()).Max().y);
                    }
                    int cut = 0;
                    int shown = 0;
                    std::optional<Rect> mine;
                    for (const Transform* row : list.Children()) {
                        const Ref<Widget> widget = row->Owner().Get<Widget>();
                        // Skips children that aren't widgets and rows that are switched off, as
                        // neither is drawn as a row.
                        if (!widget || !row->Owner().IsActive()) {
                            continue;
                        }
                        const Rect drawn = Edges(*row);
                        if (drawn.y > view.Max().y || drawn.Max().y < view.y) {
                            continue;  // Parked, or scrolled out of the view.
                        }
                        ++shown;
                        // Counts a row only if it reaches past the top edge by more than a tenth
                        // of a unit on both sides. With the edge at 100 and a unit of 1, a row
                        // from 80 to 120 is cut, while one from 60 to 100.05 merely touches the
                        // edge.
                        if (drawn.Max().y > view.Max().y + unit / 10 && drawn.y < view.Max().y - unit / 10) {
                            ++cut;
                        }
                        const Ref<TopRunPlayerCell> cell = row->Owner().GetInChildren<TopRunPlayerCell>();
                        if (cell && cell->IsLocalUser()) {
                            mine = drawn;
                        }
                    }
                    // Guards the next check, which an empty view would pass with zero rows cut.
                    EXPECT_GT(shown, 3) << where;
                    EXPECT_EQ(cut, 0) << where << ": rows cut across the top";
                    // Asserted rather than expected, because the checks after it read the
                    // rectangle.
                    ASSERT_TRUE(mine) << where << ": the player's row is in the view";
                    EXPECT_LE(mine->Max().y, view.Max().y + unit / 10)
                        << where << ": the player's row runs over the top";
                    EXPECT_GE(mine->y, foot - unit / 10) << where << ": the player's row runs under the foot";
                    if (own == 0) {
                        // Moving on to the next row's edge costs less than one row's height, so a
                        // larger blank means that the list went too far.
                        EXPECT_LT(mine->y - foot, mine->height) << where << ": a blank of a row or more under the last";
                    }

                    const Ref<TUIScrollView> pane = list.Owner().Get<TUIScrollView>();
                    ASSERT_TRUE(pane) << where;
                    const Bounds content = pane->ContentBounds();
                    const Rect clip = pane->GetPanel()->FinalClip();
                    // If the content fitted into the view there would be nothing to scroll, and
                    // the checks on the opening place would say little.
                    EXPECT_GT(content.Size().y, clip.height) << where << ": the list scrolls";
                    EXPECT_LE(content.Min().y, clip.Min().y + 0.5f)
                        << where << ": the list's end reaches the view's foot";
                    // Scrolling moves the list's own transform, so its local height tells whether
                    // the touch had any effect.
                    const float opened = list.LocalPosition().y;
                    pane->Grab();  // A touch, without a drag.
                    pane->LetGo();
                    // A second gives the list time to spring back, should letting go make it do
                    // so.
                    ui.scene.Run(1s);
                    EXPECT_NEAR(list.LocalPosition().y, opened, 0.5f) << where << ": a touch moved the list";
                });
            }
        }
    }
}

/// WCAG's relative luminance of a colour, alpha left aside.
float Luminance(Color colour) {
    // Turns an encoded channel into linear light, with a straight line for the darkest values and
    // a curve above them. A channel of 0.5 gives about 0.214.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    // The weights add up to 1, so white has a luminance of 1 and black of 0.
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// The screen writes its title in midnight blue; an outline or shadow of the same blue runs the letters together.
TEST(TopRunOnlineScreen, SetsItsTitleOffFromItsOutline) {
    const struct {
        const char* resource;
        const char* title;
    } screens[] = {
        {"Prefabs/Screens/TopRunUI", "Normal/Top/Title"},
        {"Prefabs/Screens/Parts/GameOverTopRunContent", "Board/Top/Title"},
    };
    // The title is checked on the full screen and in the game-over screen's content, which are
    // separate prefabs with the title at different paths.
    for (const auto& [resource, path] : screens) {
        InFreshProcess([&] {
            StartSaveWithTexts();
            AnswerFirstLaunchQuestions();
            TestScene scene;
            TopRunRoot::SetManager(MakeShared<FakeTournamentManager>(FIVE_DIVISIONS, std::vector<int>{}, 1200));
            const Ref<TopRunOnlineScreen> screen = scene.Spawn<TopRunOnlineScreen>(resource);
            screen->Init();
            screen->Show();
            scene.Step();
            const Ref<Label> title = screen->Node().Find(path)->Owner().Get<Label>();
            ASSERT_FALSE(Strings::Get("TOPRUN_TITLE").empty()) << "the texts are there to compare with";
            // Makes sure that the label found is really the title before its colours are judged.
            ASSERT_EQ(title->Text(), Strings::Get("TOPRUN_TITLE")) << resource;
            // Without an outline or shadow there is no second colour to compare. The return ends
            // only this case, as it leaves the lambda and not the loop.
            if (title->Effect() == TextEffect::None) {
                return;
            }
            // Sorting the two luminances first makes the ratio independent of whether the letters
            // or their outline are the lighter.
            const float lighter = std::max(Luminance(title->GetColor()), Luminance(title->EffectColor()));
            const float darker = std::min(Luminance(title->GetColor()), Luminance(title->EffectColor()));
            // The contrast ratio runs from 1 for equal colours to 1.05 / 0.05 = 21 for white
            // against black. An outline in the title's own blue would give 1 and fail.
            EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 3.0f) << resource;
        });
    }
}

TEST(TopRunNormalStateHelper, CountsHoursBeyondADay) {
    // The hours run on past 24 instead of turning into days, and each part has at least two
    // digits. In the third row, 1.5 hours and 1/3600 of an hour make 5401 seconds, which read
    // 01:30:01.
    const struct {
        double hours;
        const char* text;
    } cases[] = {{99, "99:00:00"}, {5, "05:00:00"}, {1.5 + 1 / 3600.0, "01:30:01"}, {0, "00:00:00"}};
    // Only a static function of the duration is called, so the cases share this process.
    for (const auto& [hours, text] : cases) {
        EXPECT_EQ(TopRunNormalStateHelper::GetTimeLeftFormatted(Duration::Hours(hours)), text) << hours;
    }
}

}  // namespace
}  // namespace zemlin
