/*
 * Opens the challenges screen inside the whole interface and checks its three pages: which one
 * shows, what their cells and cards say, and whether they fit in every language and on several
 * screen shapes. The Challenges fixture sets up window, save, texts and cameras and pushes the
 * screen; a test then takes a page with PageAt and looks up nodes under it by path. Edges and
 * PrintedRect turn nodes into world rectangles, with y growing upwards, for the layout checks.
 * Window size, language and chosen page are shared by the process, so every test that builds the
 * fixture does so inside InFreshProcess.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "analytics/Flurry.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/application/Layers.h"
#include "foundation/application/SafeArea.h"
#include "foundation/layout/UIExtensions.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Contrast.h"
#include "support/CutOuts.h"
#include "support/FreshProcess.h"
#include "support/Screens.h"
#include "support/TestScene.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/menus/challenges/ChallengesScreen.h"
#include "ui/menus/challenges/CheckmarkSize.h"
#include "ui/menus/challenges/PageTop.h"
#include "ui/menus/challenges/daily/DailyChallengePage.h"
#include "ui/menus/challenges/daily/DailyWordColors.h"
#include "ui/menus/challenges/daily/DayCells.h"
#include "ui/menus/challenges/weekly/WeekCell.h"
#include "ui/menus/challenges/weekly/WeeklyHuntPage.h"
#include "ui/menus/footers/FooterButton.h"
#include "ui/models/UIModelController.h"

namespace zemlin {
namespace {

using PageIndex = ChallengesScreen::PageIndex;

/// The game's interface over a fresh save, with the challenges screen shown on the page that was chosen before, in a
/// window of that size.
struct Challenges {
    // The order matters. The window gets its size before the interface is laid out, the texts get
    // their language before the screen fills its labels, and the page is chosen before Open pushes
    // the screen. Without a chosen page the stored index is left alone, which lets a test set it
    // beforehand with SetPageIndex.
    explicit Challenges(std::optional<PageIndex> chosen = std::nullopt, int width = Display::DEFAULT_WIDTH,
                        int height = Display::DEFAULT_HEIGHT) {
        Display::SetSize(width, height);
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        Flurry::StartSession("KEY");
        if (chosen) {
            ChallengesScreen::SetPageIndex(*chosen);
        }
        screens = scene.Spawn<UIScreenController>("Interface");
        // The menus' models stand in the interface, as in the game scene, and are drawn by its cameras.
        models =
            Instantiate(Resources::Load<SceneObject>("Prefabs/Menu/MenuElements3D"), Ref<Transform>(&screens->Node()))
                ->Get<UIModelController>();
        // The models are instantiated apart from the interface, so its camera fields are filled by
        // hand here, before the first step. The prize test later picks one of the two 3D cameras
        // by layer.
        screens->Camera2DNormal = screens->Node().Find("Camera")->Owner().Get<Camera>();
        screens->Camera3D = models->Node().Find("Camera3DHolder/Camera3D")->Owner().Get<Camera>();
        screens->Camera3DClip = models->Node().Find("Camera3DClipHolder/Camera3DClip")->Owner().Get<Camera>();
        scene.Step();
        Open();
    }

    // Also used to come back after another screen was pushed, so the screen is fetched from the
    // cache anew each time, after the steps that let the push take effect.
    void Open() {
        screens->PushScreen(UIScreens::CHALLENGES_SCREEN);
        scene.Step(2);
        screen = screens->GetScreenFromCache(UIScreens::CHALLENGES_SCREEN)->Get<ChallengesScreen>();
    }

    // False for a page that was never made as well as for one that is hidden; ask PageAt to tell
    // the two apart.
    bool Shows(PageIndex index) const {
        const Ref<Page> page = screen->PageAt(static_cast<int>(index));
        return page && page->Owner().IsActive();
    }

    /// The names under which the footer's taps were reported.
    std::vector<std::string> FooterTaps() {
        // Other events are dropped and the order is kept, so a test can compare the whole list and
        // notice a missing, extra or swapped tap.
        std::vector<std::string> names;
        for (const Sent& sent : calls.Take()) {
            if (sent.name == "FooterButtonClicked") {
                names.push_back(sent.parameters);
            }
        }
        return names;
    }

    // These are built in this order before the constructor's body runs, so the scene and the
    // recorder of calls are there when the session starts. They are destroyed in reverse, so the
    // references go before the scene does.
    TestScene scene;
    FlurryCalls calls;
    Ref<UIScreenController> screens;
    Ref<UIModelController> models;
    Ref<ChallengesScreen> screen;
};

/// The world rectangle of the widget at that path below a node.
Rect Edges(const Transform& root, std::string_view path) {
    // A wrong path fails the test but does not stop it: ASSERT cannot be used in a function that
    // returns a value, so an empty rectangle is returned instead of following a null reference.
    const Ref<Transform> found = root.Find(path);
    EXPECT_TRUE(found && AnchoredRect::On(*found)) << path;
    if (!found || !AnchoredRect::On(*found)) {
        return {};
    }
    const auto corners = AnchoredRect::On(*found)->WorldCorners();
    return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
}

std::string Text(const Ref<SceneObject>& root, std::string_view path) {
    return std::string(root->Node().Find(path)->Owner().Get<Label>()->Text());
}

bool Active(const Ref<SceneObject>& root, std::string_view path) {
    return root->Node().Find(path)->Owner().ActiveSelf();
}

TEST(ChallengesScreen, OpensOnTheDailyWordFirstAndThenOnThePageLastSeen) {
    InFreshProcess([] {
        Challenges challenges;
        EXPECT_TRUE(challenges.Shows(PageIndex::DailyChallengePage));
        // Only the page shown is made.
        EXPECT_FALSE(challenges.screen->PageAt(1));
        EXPECT_FALSE(challenges.screen->BlocksCelebrationPopup());

        challenges.screen->footerButtons()[1]->OnClick();
        challenges.scene.Step();
        EXPECT_TRUE(challenges.Shows(PageIndex::MissionsPage));
        EXPECT_FALSE(challenges.Shows(PageIndex::DailyChallengePage));
        EXPECT_TRUE(challenges.screen->BlocksCelebrationPopup());
        const Ref<Collider> selected = challenges.screen->footerButtons()[1]->Owner().Get<Collider>();
        EXPECT_FALSE(selected->Enabled()) << "the selected page's button takes no taps";

        challenges.screens->PushScreen(UIScreens::FRONT_SCREEN);
        challenges.scene.Step(2);
        challenges.Open();
        EXPECT_TRUE(challenges.Shows(PageIndex::MissionsPage));
        // One report for the one tap: neither opening the screen nor coming back to a page counts
        // as a tap.
        EXPECT_EQ(challenges.FooterTaps(), std::vector<std::string>{R"({"button_name":"Missions"})"});
    });
}

TEST(ChallengesScreen, OpensWhereATutorialSendsItWithoutReportingATap) {
    InFreshProcess([] {
        Challenges challenges(PageIndex::MissionsPage);
        EXPECT_TRUE(challenges.Shows(PageIndex::MissionsPage));
        EXPECT_TRUE(challenges.FooterTaps().empty());
        // No step follows the taps, so each report has to be sent within OnClick itself.
        challenges.screen->footerButtons()[2]->OnClick();
        challenges.screen->footerButtons()[0]->OnClick();
        EXPECT_EQ(challenges.FooterTaps(),
                  (std::vector<std::string>{R"({"button_name":"Weekly hunt"})", R"({"button_name":"Word hunt"})"}));
    });
}

TEST(ChallengesScreen, NamesThePagesForItsReports) {
    EXPECT_EQ(ChallengesScreen::GetButtonName(0), "Word hunt");
    EXPECT_EQ(ChallengesScreen::GetButtonName(1), "Missions");
    EXPECT_EQ(ChallengesScreen::GetButtonName(2), "Weekly hunt");
    EXPECT_EQ(ChallengesScreen::GetButtonName(3), "");
}

TEST(ChallengesScreen, AnIndexOutsideThePagesOpensTheFirst) {
    InFreshProcess([] {
        // Set before the fixture, which leaves the index as it is when no page is passed to it.
        ChallengesScreen::SetPageIndex(7);
        Challenges challenges;
        EXPECT_TRUE(challenges.Shows(PageIndex::DailyChallengePage));
        // The stored index itself is put back to 0; showing the first page alone would not be
        // enough.
        EXPECT_EQ(ChallengesScreen::GetPageIndex(), 0);
    });
}

TEST(PageTop, ShowsOneSplatAndColoursBoth) {
    InFreshProcess([] {
        Challenges challenges;
        const Ref<PageTop> top = challenges.screen->PageAt(0)->Owner().Get<DailyChallengePage>()->top();
        ASSERT_TRUE(top);
        top->Setup({.mainTitle = "Title",
                    .subTitle = "SUB",
                    .splatColor = Color::WHITE,
                    .splatShadowColor = Color::BLACK,
                    .topSplatType = PageTop::TopSplatType::Star});
        const Ref<SceneObject> root(&top->Owner());
        EXPECT_TRUE(Active(root, "Splat/Star"));
        EXPECT_FALSE(Active(root, "Splat/Bubble"));
        // The bubble is hidden here yet still takes the splat's colour, as the star's shadow takes
        // the shadow colour: the colouring does not depend on which type is shown.
        EXPECT_EQ(root->Node().Find("Splat/Bubble")->Owner().Get<Sprite>()->GetColor(), Color::WHITE);
        EXPECT_EQ(root->Node().Find("Splat/StarShadow")->Owner().Get<Sprite>()->GetColor(), Color::BLACK);
        EXPECT_TRUE(top->icon()) << "the word hunt's header has its 3D icon";
    });
}

// Each page colours its header's second line its own way, the word hunt's in a light green: on the pale paper, the
// letters or the outline round them keep the contrast of large text.
TEST(PageTop, EachPagesSecondLineReadsOnThePaper) {
    const Color paper(225 / 255.0f, 244 / 255.0f, 1);  // The menus' paper beside the titles, read off a screenshot.
    for (const PageIndex index : {PageIndex::DailyChallengePage, PageIndex::MissionsPage, PageIndex::WeeklyHuntPage}) {
        InFreshProcess([&] {
            Challenges challenges(index);
            const Ref<PageTop> top =
                challenges.screen->PageAt(static_cast<int>(index))->Owner().GetInChildren<PageTop>();
            ASSERT_TRUE(top);
            const Ref<Label> line = top->Owner().Node().Find("Titles/Sub")->Owner().Get<Label>();
            ASSERT_FALSE(line->Text().empty());
            const float letters = Contrast(line->GetColor(), paper);
            // An outline counts only if the label draws one; otherwise it gives 0, so that an
            // unused effect colour cannot pass for a visible edge. The better of the two must
            // reach 3, the least ratio WCAG asks of large text: letters at 1.6 with an outline at
            // 5 pass.
            const float outline = line->Effect() == TextEffect::Outline ? Contrast(line->EffectColor(), paper) : 0;
            EXPECT_GE(std::max(letters, outline), 3) << line->Text();
        });
    }
}

TEST(DailyChallengePage, MarksTheStreakOnItsFiveDays) {
    // The active day is an index from 0. It is ticked only when todayDone is set, while the days
    // before it are ticked in any case: 1 with todayDone gives two ticks, 0 without it gives none.
    // An index of 5 is past the last day and keeps today on the fifth, unticked. A divider is left
    // out after today and after the fourth day, so 1 gives a line after the first and third days
    // only.
    const struct {
        int active;
        bool todayDone;
        std::string checks;    ///< Per day, "x" for a tick.
        std::string dividers;  ///< Per regular day, "|" for a line after it.
        std::string today;     ///< Per day, "T" for the day that is today.
    } cases[] = {
        {0, false, ".....", ".||.", "T...."},
        {1, true, "xx...", "|.|.", ".T..."},
        {4, true, "xxxxx", "|||.", "....T"},
        {5, false, "xxxx.", "|||.", "....T"},
    };
    InFreshProcess([&] {
        Challenges challenges;
        const Ref<DailyChallengePage> page = challenges.screen->PageAt(0)->Owner().Get<DailyChallengePage>();
        ASSERT_EQ(page->dayHelpers().size(), 5u);
        const std::string todayText = Strings::Get("DAILY_CHALLENGE_TODAY_2");
        // The rows run on the same cells, so SetupDay has to undo whatever the row before it
        // switched on.
        for (const auto& row : cases) {
            std::string checks, dividers, today;
            for (std::size_t day = 0; day < 5; ++day) {
                const Ref<SceneObject> cell(&page->dayHelpers()[day]->Owner());
                // The fifth cell has a helper of its own, and no divider is read from it. Both
                // helpers get the same two facts, under different field names.
                if (day < 4) {
                    cell->Get<RegularDayHelper>()->SetupDay(
                        {.todayCompleted = row.todayDone, .activeDayIndex = row.active});
                    dividers += Active(cell, "Divider") ? "|" : ".";
                } else {
                    cell->Get<FinalDayHelper>()->SetupDay(
                        {.mostRecentlyCompletedIsToday = row.todayDone, .activeDayIndex = row.active});
                }
                checks += Active(cell, "Check") ? "x" : ".";
                today += Text(cell, "Day") == todayText ? "T" : ".";
            }
            EXPECT_EQ(checks, row.checks) << row.active;
            EXPECT_EQ(dividers, row.dividers) << row.active;
            EXPECT_EQ(today, row.today) << row.active;
        }
        // The regular days name what they pay.
        const Ref<SceneObject> third(&page->dayHelpers()[2]->Owner());
        EXPECT_EQ(Text(third, "Reward/Amount"), "1050");
        // The last row left today on the fifth day, so the third shows its number: index 2 is day
        // 3.
        EXPECT_EQ(Text(third, "Day"), Format(Strings::Get("DAILY_CHALLENGE_DAY"), 3));
    });
}

/// Where a label's printed text lies, in world space.
Rect PrintedRect(const Transform& node) {
    // The label's rectangle can be larger than its text, so the printed size is laid round the
    // rectangle's centre before the result goes to world space. This is right only for text
    // centred in its label.
    const Ref<Label> label = node.Owner().Get<Label>();
    const Rect rect = label->LocalRect();
    const Vec2 size = label->PrintedSize();
    return Rect::Between(rect.Centre() - size / 2.0f, rect.Centre() + size / 2.0f).Transformed(node.LocalToWorld());
}

// A day's coin stands at its amount, the pair centred in the cell, whatever the amount and the language.
TEST(DailyChallengePage, KeepsEachDaysCoinBesideItsAmount) {
    InFreshProcess([] {
        Challenges challenges;
        const Ref<DailyChallengePage> page = challenges.screen->PageAt(0)->Owner().Get<DailyChallengePage>();
        ASSERT_EQ(page->dayHelpers().size(), 5u);
        // Counts the cells that went through the coin checks, so the test cannot pass by finding
        // no coin at all.
        int coinDays = 0;
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            for (std::size_t day = 0; day < 4; ++day) {
                const Ref<SceneObject> cell(&page->dayHelpers()[day]->Owner());
                // Init comes after the change of language, so that the cell is filled and measured
                // in the new one.
                cell->Get<RegularDayHelper>()->Init();
                const std::string where = language.resourcesPath + " day " + std::to_string(day + 1);
                const auto corners = AnchoredRect::On(cell->Node())->WorldCorners();
                const Rect box = Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
                const Rect amount = PrintedRect(*cell->Node().Find("Reward/Amount"));
                EXPECT_GE(amount.x, box.x) << where;
                EXPECT_LE(amount.Max().x, box.Max().x) << where;
                if (!Active(cell, "Reward/Coin")) {
                    EXPECT_NEAR(amount.Centre().x, box.Centre().x, 1.0f) << where;
                    continue;
                }
                ++coinDays;
                const Rect coin = Edges(cell->Node(), "Reward/Coin");
                const float unit = coin.width / 12;  // the coin is 12 units wide
                // The pair runs from the coin's left edge to the amount's right edge. With the
                // coin from 0 to 12 and the amount from 14 to 40, the gap is 2 and the middle 20,
                // which has to be the cell's middle to within one unit.
                EXPECT_GE(amount.x - coin.Max().x, 0.0f) << where;
                EXPECT_LE(amount.x - coin.Max().x, 3 * unit) << where;
                EXPECT_NEAR((coin.x + amount.Max().x) / 2, box.Centre().x, unit) << where;
            }
        }
        EXPECT_GT(coinDays, 0);
    });
}

// Today's day and the final day write their heading on a bright card with rounded corners of 12 units: in every
// language the letters keep clear of its edge, also where a long word shrinks to the cell's width.
TEST(DailyChallengePage, KeepsTheDaysHeadingsInsideTheirCardsInEveryLanguage) {
    InFreshProcess([] {
        Challenges challenges;
        const Ref<DailyChallengePage> page = challenges.screen->PageAt(0)->Owner().Get<DailyChallengePage>();
        ASSERT_EQ(page->dayHelpers().size(), 5u);
        // Whether a point lies inside the rounded card, a margin in from its edge.
        const auto inside = [](Rect card, float radius, float margin, Vec2 point) {
            // The core is the card drawn in by the radius, and clamping finds its point nearest to
            // the one tested. On a card of 100 by 50 with radius 12 and margin 1, (5, 45) is 9.9
            // from the core's corner (12, 38) and passes, while (4, 46) is 11.3 away, more than
            // 11, and fails. The card must measure at least two radii each way for the core to
            // exist.
            const Rect core = Rect::Between(card.Min() + Vec2(radius), card.Max() - Vec2(radius));
            const Vec2 nearest = glm::clamp(point, core.Min(), core.Max());
            return card.Contains(point) && glm::length(point - nearest) <= radius - margin;
        };
        const struct {
            std::size_t day;
            const char* card;
        } cards[] = {{0, "Today"}, {4, "Background"}};
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            Strings::SetLanguage(&language);
            // Index 0 makes the first day today, so that its bright card shows. The setup is
            // repeated for each language so that the headings are written in it.
            for (std::size_t day = 0; day < 4; ++day) {
                page->dayHelpers()[day]->Owner().Get<RegularDayHelper>()->SetupDay({.activeDayIndex = 0});
            }
            page->dayHelpers()[4]->Owner().Get<FinalDayHelper>()->SetupDay({.activeDayIndex = 0});
            for (const auto& [day, card] : cards) {
                const Transform& cell = page->dayHelpers()[day]->Node();
                const std::string where = language.resourcesPath + " day " + std::to_string(day + 1);
                ASSERT_TRUE(cell.Find(card)->Owner().IsActive()) << where;
                const Rect shape = Edges(cell, card);
                // The world length of one interface unit on this card: its world width over the
                // width its widget states. The radius and margin below are given in units and
                // multiplied by it.
                const float unit = shape.width / static_cast<float>(cell.Find(card)->Owner().Get<Widget>()->Width());
                const Rect heading = PrintedRect(*cell.Find("Day"));
                // With y growing upwards, these are the heading's top left and top right corners,
                // the ones held against the card's rounding.
                for (const Vec2& corner : {Vec2(heading.x, heading.Max().y), heading.Max()}) {
                    EXPECT_TRUE(inside(shape, 12 * unit, unit, corner))
                        << where << ": " << cell.Find("Day")->Owner().Get<Label>()->Text();
                }
            }
            // The regular days stand side by side: each heading keeps clear of its cell's sides, so that two never
            // run into one.
            for (std::size_t day = 0; day < 4; ++day) {
                const Transform& cell = page->dayHelpers()[day]->Node();
                const auto corners = AnchoredRect::On(cell)->WorldCorners();
                const Rect box = Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
                const float unit = box.width / static_cast<float>(cell.Owner().Get<Widget>()->Width());
                const Rect heading = PrintedRect(*cell.Find("Day"));
                const std::string where = language.resourcesPath + " day " + std::to_string(day + 1) + ": " +
                                          cell.Find("Day")->Owner().Get<Label>()->Text();
                EXPECT_GE(heading.x - box.x, 2 * unit) << where;
                EXPECT_GE(box.Max().x - heading.Max().x, 2 * unit) << where;
            }
        }
    });
}

// A 3:4 screen leaves the pages less room than a phone does; what lies at their bottom stays above the page buttons,
// under what stands above it.
TEST(ChallengesScreen, KeepsEachPagesLowestCardAboveThePageButtons) {
    const struct {
        PageIndex page;
        const char* above;  ///< What the card stays under.
        const char* card;
        std::vector<const char*> bottom;  ///< What must show whole at the card's bottom.
    } pages[] = {
        {PageIndex::DailyChallengePage, "Word", "Card", {"Card/Days", "Card/Final"}},
        {PageIndex::WeeklyHuntPage, "Week", "Prize", {"Prize/Name"}},
    };
    for (const auto& [index, above, card, bottom] : pages) {
        for (const auto& [width, height] : PHONE_SCREENS) {
            InFreshProcess([&] {
                Challenges challenges(index, width, height);
                const Transform& page = challenges.screen->PageAt(static_cast<int>(index))->Node();
                const Rect buttons = Edges(challenges.screen->Node(), "Frame/Footer");
                const Rect sheet = Edges(page, card);
                const std::string where =
                    std::string(card) + " at " + std::to_string(width) + "x" + std::to_string(height);
                EXPECT_LE(sheet.Max().y, Edges(page, above).y) << where;
                EXPECT_GE(sheet.y, buttons.Max().y) << where;
                for (const char* part : bottom) {
                    // A part could hang out of its card, so the card's own clearance proves
                    // nothing for it: each part is held against the footer and against the card.
                    const Rect shown = Edges(page, part);
                    EXPECT_GE(shown.y, buttons.Max().y) << part << " of " << where;
                    EXPECT_GE(shown.y, sheet.y) << part << " of " << where;
                }
            });
        }
    }
}

// On a phone with cut-outs each page gives up the notch at its top, under the top bar that the notch lowers, and the
// home bar at its foot, whatever point the page hangs by.
TEST(ChallengesScreen, EachPageGivesUpTheNotchAtItsTopAndTheHomeBarAtItsFoot) {
    const struct {
        int width, height;
        ScreenInsets cutOuts;
    } phones[] = {{1080, 2340, {.top = 132, .bottom = 63, .screenHeight = 2340}},
                  {540, 960, {.top = 66, .bottom = 32, .screenHeight = 960}}};
    for (const PageIndex index : {PageIndex::DailyChallengePage, PageIndex::MissionsPage, PageIndex::WeeklyHuntPage}) {
        for (const auto& phone : phones) {
            InFreshProcess([&] {
                // The cut-outs come first, so that they are in place when the interface is built
                // and laid out.
                GiveThePhoneCutOuts(phone.cutOuts);
                Challenges challenges(index, phone.width, phone.height);
                // With an offset of 0 the check at the top would pass even on a page that ignores
                // the notch.
                ASSERT_GT(SafeArea::OFFSET_TOP(), 0);
                const Transform& page = challenges.screen->PageAt(static_cast<int>(index))->Node();
                const auto edges = [](const Transform& node) {
                    const auto corners = AnchoredRect::On(node)->WorldCorners();
                    return Rect::Between(Vec2(corners[0]), Vec2(corners[2]));
                };
                const Rect own = edges(page);
                const Rect guide = edges(*page.Parent());
                const float unit = page.WorldScale().y;
                const std::string where =
                    Format("page {0} at {1}x{2}", static_cast<int>(index), phone.width, phone.height);
                // The offsets are in interface units and the edges in world ones, so the page's
                // world scale converts them; half a unit is allowed either way.
                EXPECT_NEAR(guide.Max().y - own.Max().y, SafeArea::OFFSET_TOP() * unit, 0.5f * unit) << where;
                EXPECT_NEAR(own.y - guide.y, SafeArea::OFFSET_BOTTOM() * unit, 0.5f * unit) << where;
            });
        }
    }
}

// A long phone's spare paper is shared out between the word hunt's rows, not left in one band under its card.
TEST(DailyChallengePage, SharesTheSparePaperOutBetweenItsRows) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        InFreshProcess([&] {
            Challenges challenges(PageIndex::DailyChallengePage, width, height);
            const Transform& page = challenges.screen->PageAt(static_cast<int>(PageIndex::DailyChallengePage))->Node();
            // World lengths in interface units.
            const float unit = Edges(page, "Top").height / page.Find("Top")->Owner().Get<Widget>()->LocalRect().height;
            const Rect word = Edges(page, "Word");
            const Rect card = Edges(page, "Card");
            // From top to bottom: header to word, word to card, card to footer, each taken as the
            // upper part's lower edge less the top of the next.
            const float gaps[] = {(Edges(page, "Top").y - word.Max().y) / unit, (word.y - card.Max().y) / unit,
                                  (card.y - Edges(challenges.screen->Node(), "Frame/Footer").Max().y) / unit};
            const auto [least, most] = std::minmax_element(std::begin(gaps), std::end(gaps));
            // The gaps may differ by 10 units at most: 30, 35 and 39 pass, while 30, 30 and 45 do
            // not.
            EXPECT_LE(*most - *least, 10)
                << width << "x" << height << ": gaps " << gaps[0] << ", " << gaps[1] << ", " << gaps[2];
        });
    }
}

TEST(DailyChallengePage, SizesTheFifthDaysTickByTheScreensShape) {
    EXPECT_EQ(CheckmarkSize::For(540, 960), 38);  // round((1.5 - 0.5625) * 40)
    // On this wide screen the formula would give (1.5 - 1.78) * 40, about -11, so 34 is a lower
    // limit and not its result.
    EXPECT_EQ(CheckmarkSize::For(960, 540), 34);
    // Here the formula still holds: 1.49 * 40 is 59.6, which rounds to 60.
    EXPECT_EQ(CheckmarkSize::For(100, 10000), 60);
}

TEST(DailyChallengeColorChanger, ColoursEachLetterByWhetherItWasFound) {
    // Set bits take the first colour. The mask has bits 0 and 2 set, so C and T get it and A gets
    // the second. Each letter carries its own colour tag, with a space between letters.
    EXPECT_EQ(DailyChallengeColorChanger::ColoredWord("CAT", IntMask(0b101), "F00000", "00000F"),
              "[F00000]C [00000F]A [F00000]T");
    EXPECT_EQ(DailyChallengeColorChanger::ColoredWord("", IntMask(1), "F00000", "00000F"), "");
}

TEST(WeeklyHuntPage, ShowsTheChosenWeeksTabGoalAndProgress) {
    InFreshProcess([] {
        Challenges challenges(PageIndex::WeeklyHuntPage);
        const Ref<WeeklyHuntPage> page = challenges.screen->PageAt(2)->Owner().Get<WeeklyHuntPage>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->currentPeriod(), WeeklyHuntPage::PeriodToShow());

        page->TabClicked(WeeklyHuntPage::PeriodId::PeriodOne);
        const std::vector<Ref<WeekCell>>& tabs = page->weekCellTabs();
        ASSERT_EQ(tabs.size(), 3u);
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            // The chosen week's own tab takes no taps, like the selected page's footer button. Tab
            // 0 belongs to period 1.
            EXPECT_EQ(tabs[tab]->Owner().Get<Collider>()->Enabled(), tab != 0) << tab;
        }
        // The expected texts are built from the manager's own figures, so other goals in the data
        // need no change here.
        const auto period = WeeklyHuntManager::GetPrizeDataForPeriod(1);
        const Ref<SceneObject> root(&page->Owner());
        EXPECT_EQ(Text(root, "Week/Goal"), Format(Strings::Get("WEEKLY_HUNT_COLLECT_TEXT"), period.itemsToCollect));
        EXPECT_EQ(Text(root, "Week/Progress/Label"), Format("{0} / {1}", period.itemsCollected, period.itemsToCollect));

        // Progress over a goal of 0 has no quotient, so this case needs an answer of its own.
        page->RefreshProgressBar(0, 0);
        EXPECT_EQ(root->Node().Find("Week/Progress")->Owner().Get<Slider>()->GetValue(), 1.0f)
            << "a week without a goal is full";
    });
}

// Each week's prize turns in 3D on its card between the card's heading, "Reward", and the prize's name under it, on
// every shape of screen: on the squat 3:4 one the card is shorter than the tallest prize stands, and the prize still
// keeps clear of both texts, and inside its card, while it sways.
TEST(WeeklyHuntPage, EachWeeksPrizeStandsClearOfTheCardsTexts) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const auto period : {WeeklyHuntPage::PeriodId::PeriodOne, WeeklyHuntPage::PeriodId::PeriodTwo,
                                  WeeklyHuntPage::PeriodId::PeriodThree}) {
            InFreshProcess([&] {
                Challenges challenges(PageIndex::WeeklyHuntPage, width, height);
                const Ref<WeeklyHuntPage> page = challenges.screen->PageAt(2)->Owner().Get<WeeklyHuntPage>();
                ASSERT_TRUE(page);
                page->TabClicked(period);
                challenges.scene.Step(2);
                const Ref<SceneObject> prize = page->rewardObject();
                ASSERT_TRUE(prize);
                const UIScreenController& screens = *challenges.screens;
                // The prize's layer decides which camera it is measured through: the clip camera
                // for the clip layer, the plain 3D one otherwise.
                const Camera& models =
                    *(prize->Layer() == Layers::Instance()._3DCLIP ? screens.Camera3DClip : screens.Camera3D);
                // The card's texts are seen through the 2D camera and the prize through a 3D one,
                // so their world positions do not compare. Both are brought to screen pixels
                // first.
                const Camera& interface = *screens.Camera2DNormal;
                const Transform& root = page->Node();
                const float pixelsPerUnit = 1 / screens.root->UnitsPerPixel();
                const auto onScreen = [&](std::string_view path) {
                    const Rect edges = Edges(root, path);
                    return std::pair(interface.WorldToScreen(Vec3(edges.x, edges.y, 0)).y,
                                     interface.WorldToScreen(Vec3(edges.x, edges.Max().y, 0)).y);
                };
                const float headingBottom = onScreen("Prize/Header").first;
                const bool named = root.Find("Prize/Name")->Owner().Get<Label>()->Enabled();
                // What the prize stands over is the top of its name, or the card's own lower edge
                // when the name's label is switched off.
                const float floor = named ? onScreen("Prize/Name").second : onScreen("Prize").first;

                float top = -1e9f;
                float bottom = 1e9f;
                // Thirty samples, 20 frames apart, follow the prize as it sways. Only the highest
                // top and the lowest bottom are kept, so the check below holds for the worst pose
                // sampled.
                for (int frames = 0; frames < 600; frames += 20) {
                    const Bounds shown = UIExtensions::CalculateScreenBounds(prize->Node(), models);
                    top = std::max(top, shown.Max().y);
                    bottom = std::min(bottom, shown.Min().y);
                    challenges.scene.Step(20);
                }
                constexpr float GAP = 3;  // Units.
                const std::string where = Format("week {0} at {1}x{2}", static_cast<int>(period), width, height);
                // The gap is stated in units and compared in pixels: at 2 pixels per unit, 3 units
                // ask for 6 pixels.
                EXPECT_GE(headingBottom - top, GAP * pixelsPerUnit) << where;
                EXPECT_GE(bottom - floor, GAP * pixelsPerUnit) << where << (named ? ", over its name" : "");
            });
        }
    }
}

// The chosen week's status and goal keep their pale colours on the pale blue of the chosen week: each stands on a dark
// pill of its own, against which its letters read as small text must. The ground under a pill is the lighter end of
// the blue.
TEST(WeeklyHuntPage, TheChosenWeeksLightTextsReadOnTheirPills) {
    InFreshProcess([] {
        Challenges challenges(PageIndex::WeeklyHuntPage);
        const Ref<WeeklyHuntPage> page = challenges.screen->PageAt(2)->Owner().Get<WeeklyHuntPage>();
        ASSERT_TRUE(page);
        const Color blue = GlobalColorsGenerated::WEEKLYHUNT_ACTIVE_BG_GRADIENT_TOP.ToColor();
        const int chosen = static_cast<int>(page->currentPeriod());
        // Periods count from 1 and the tabs from 0, so period 2 is tab 1; anything below 1 would
        // give no valid index.
        ASSERT_GE(chosen, 1);
        const Transform& tab = page->weekCellTabs().at(chosen - 1)->Node();
        for (const Transform* text : {tab.Find("Status").Get(), page->Node().Find("Week/Goal").Get()}) {
            ASSERT_TRUE(text);
            const Ref<Label> label = text->Owner().Get<Label>();
            ASSERT_FALSE(label->Text().empty());
            const Ref<Transform> back = text->Find("Back");
            // The pill's colour is laid over the blue, so a see-through pill counts only for as
            // much as it changes the ground. With no pill, or a hidden one, the letters are held
            // against the bare blue.
            const Color ground =
                back && back->Owner().IsActive() ? Over(back->Owner().Get<Sprite>()->GetColor(), blue) : blue;
            // WCAG asks for a ratio of at least 4.5 for small text, against 3 for large.
            EXPECT_GE(Contrast(label->GetColor(), ground), 4.5) << label->Text();
            if (back) {
                const Bounds pill = Widgets::Measure(*back, *text);
                // Pill and letters are both measured relative to the text's node, so their left
                // edges compare directly.
                const Bounds letters = Widgets::Measure(*text, *text, Inactive::Skip);
                EXPECT_LE(pill.Min().x, letters.Min().x) << label->Text() << ": the pill is as wide as the text";
            }
        }
    });
}

}  // namespace
}  // namespace zemlin
