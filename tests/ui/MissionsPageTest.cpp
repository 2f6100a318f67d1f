/*
 * Builds the missions page in a test scene, skips missions and checks what the header, the dots
 * and the cells show afterwards. ShownPage does the set-up in the order the page needs: device,
 * save and texts, then the missions and the player's record, then the interface and the page that
 * draws them. The tests that build a page run through InFreshProcess, because missions, save and
 * texts are shared state that one test would leave changed for the next. Time moves when a test
 * steps or runs the scene, so the checks between two runs pin down a moment of an animation.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "foundation/text/DisplayText.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/Contrast.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/menus/challenges/MissionCell.h"
#include "ui/menus/challenges/MissionSetProgress.h"
#include "ui/menus/challenges/MissionsPage.h"
#include "ui/menus/challenges/PageTop.h"

namespace zemlin {
namespace {

/// The missions page under a guide of the screen's size, over a player on that set with that many sets done.
struct ShownPage {
    /// A negative set counts from the end of the storyline: -1 is the first repeatable set.
    ShownPage(int set, int completedSets) {
        // The save and the texts must be up before the page is shown, since its title and
        // descriptions come from the texts and its numbers from the save. A test that builds a
        // page without ShownPage needs the same order.
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        // Counting from the storyline's end keeps the tests independent of its length. With N
        // storyline sets, -1 gives N - 1 + 1 = N and -3 gives N + 2. The count of finished sets is
        // then overwritten with set + 1, so what a caller passes beside a negative set has no
        // effect.
        if (set < 0) {
            set = MissionsManager::Instance().GetNumberOfBasicMission() - 1 - set;
            completedSets = set + 1;
        }
        // The current set and the count of finished sets are separate records, and nothing here
        // makes them agree. Most callers pass a count one above the set; the multiplier test below
        // uses the freedom to pass set 6 with six sets done.
        MissionsManager::Instance().InitCurrentMissionSet(set, MissionsData::MISSION_COUNT_IN_SET, true);
        PlayerSave::SetMissionSetCompletedCount(completedSets);
        scene.Spawn("Interface");
        scene.Step();
        guide = scene.Add<Widget>();
        guide->SetSize(300, 420);
        page = scene.Spawn<MissionsPage>("Prefabs/Challenges/MissionsPage");
        page->Init(guide);
        page->Show();
        scene.Step();
    }

    std::string Text(std::string_view path) const { return page->Node().Find(path)->Owner().Get<Label>()->Text(); }

    // Members are destroyed in reverse order, so both references go before the scene in which
    // their objects were made. Keep the scene first.
    TestScene scene;
    Ref<Widget> guide;
    Ref<MissionsPage> page;
};

TEST(MissionsPage, SharesWhatTheHeaderLeavesAmongThreeCells) {
    // From 700 the header's 200 and two gaps of 10 are taken, which leaves 480, or 160 for each of
    // three cells. One unit more leaves 481, a third of which is 160.33, and the expected 161
    // shows that the height is rounded up.
    EXPECT_EQ(MissionsPage::CellHeightFor(700, 10, 200), 160);
    EXPECT_EQ(MissionsPage::CellHeightFor(701, 10, 200), 161);
}

// The cap belongs to the multiplier alone: with 45 sets done the title must still say 45 while the
// splat stops at x30.
TEST(MissionsPage, TitlesTheSetAndCapsTheMultiplierAtThirty) {
    const struct {
        int completed;
        const char* multiplier;
    } cases[] = {{1, "x1"}, {45, "x30"}};
    for (const auto& [completed, multiplier] : cases) {
        InFreshProcess([&] {
            ShownPage shown(0, completed);
            EXPECT_EQ(shown.Text("Top/PageTop/Titles/Sub"), Format(Strings::Get("MISSION_SET"), completed));
            EXPECT_EQ(shown.Text("Top/PageTop/Splat/Multiplier"), multiplier);
            EXPECT_EQ(shown.page->currentCells().size(), 3u);
        });
    }
}

// The purchase finishes set 5, so the missions stand on set 6 as soon as the click returns, while
// the header, the dots and the cells follow over the next seconds. The checks come in that order.
TEST(MissionsPage, ASkipThatFinishesAStorylineSetRaisesTheMultiplierAndSlidesTheNextSetIn) {
    InFreshProcess([] {
        ShownPage shown(5, 6);
        MissionsManager& missions = MissionsManager::Instance();
        missions.SkipMission(0, false);
        missions.SkipMission(1, false);
        // Two missions were finished directly in the manager and not through a cell. Showing the
        // page again makes it draw its dots from the missions, so that the purchase starts from
        // two filled dots.
        shown.page->Show();
        shown.scene.Step();
        ASSERT_EQ(shown.page->missionSetProgress()->CompletedDots(), 2);
        InventorySave::SetCoins(100000);
        // The capture has to exist before the click, or a line that the purchase prints about the
        // popup would be missed by the count at the end.
        const CapturedConsole console;
        const Ref<MissionCell> last = shown.page->currentCells()[2];
        last->OnBuyClicked();
        EXPECT_EQ(missions.currentMissionSet(), 6);

        // The change must still run two seconds in and be over at six. Its exact length is left
        // open between these bounds.
        shown.scene.Run(std::chrono::milliseconds(2000));
        EXPECT_TRUE(shown.page->missionCompleteAnimationInProgress());
        shown.scene.Run(std::chrono::seconds(4));
        EXPECT_FALSE(shown.page->missionCompleteAnimationInProgress());
        EXPECT_EQ(shown.Text("Top/PageTop/Splat/Multiplier"), "x7");
        EXPECT_EQ(shown.page->missionSetProgress()->CompletedDots(), 0);
        ASSERT_EQ(shown.page->currentCells().size(), 3u);
        // The first check proves that the third place holds another cell, the second that the old
        // one is destroyed and not merely moved out of view: the reference reads as false once its
        // object is gone.
        EXPECT_NE(shown.page->currentCells()[2], last) << "the new set's cells";
        EXPECT_FALSE(last) << "the old cells go once they have slid out";
        EXPECT_FALSE(Navigation::IsPopupInQueue(UIScreens::CELEBRATION_POPUP) ||
                     console.CountOf("CelebrationPopup") > 0)
            << "inside the storyline";
    });
}

// The page is hidden while the old set is still changing to the new one, so the animation can't
// reach its own end. The request for the celebration must survive that, but it may not be made
// inside Hide itself.
TEST(MissionsPage, HidingDuringASetChangePastTheStorylineQueuesTheCelebrationAFrameLater) {
    InFreshProcess([] {
        ShownPage shown(-3, 0);
        MissionsManager& missions = MissionsManager::Instance();
        missions.SkipMission(0, false);
        missions.SkipMission(1, false);
        InventorySave::SetCoins(100000);
        shown.page->currentCells()[2]->OnBuyClicked();
        shown.scene.Run(std::chrono::milliseconds(2000));
        ASSERT_TRUE(shown.page->missionCompleteAnimationInProgress());
        // The finished set has queued the celebration of its box already; the page asks for it once more, by name.
        const auto asked = [&] {
            return std::ranges::count(Navigation::PopupQueue(), std::string(UIScreens::CELEBRATION_POPUP));
        };
        // The queue already holds an entry of the same name, so the test compares counts. Looking
        // for the popup by name would succeed before the page had asked for anything.
        const auto before = asked();
        shown.page->Hide();
        // An unchanged count right after Hide shows that the request is put off; the two frames
        // that follow give it time to arrive.
        EXPECT_EQ(asked(), before);
        shown.scene.Step(2);
        EXPECT_EQ(asked(), before + 1);
    });
}

// The click takes the player from 29 finished sets to 30, which is also where the multiplier
// stops. The same step ends the storyline's star as the reward shown and brings in the box, yet
// without a celebration.
TEST(MissionsPage, FinishingTheLastStorylineSetRisesToThirtyAndTradesTheStarForTheBox) {
    InFreshProcess([] {
        ShownPage shown(28, 29);
        // This object is read again after the change, so the progress row has to be the same one
        // before and after; the cells are replaced, the row is not.
        const Ref<SceneObject> progress(&shown.page->missionSetProgress()->Owner());
        ASSERT_TRUE(progress->Node().Find("Star")->Owner().ActiveSelf());
        MissionsManager& missions = MissionsManager::Instance();
        missions.SkipMission(0, false);
        missions.SkipMission(1, false);
        shown.page->Show();
        InventorySave::SetCoins(100000);
        shown.page->currentCells()[2]->OnBuyClicked();
        shown.scene.Run(std::chrono::seconds(6));
        EXPECT_FALSE(shown.page->missionCompleteAnimationInProgress());
        EXPECT_EQ(shown.Text("Top/PageTop/Splat/Multiplier"), "x30");
        EXPECT_FALSE(progress->Node().Find("Star")->Owner().ActiveSelf());
        EXPECT_TRUE(progress->Node().Find("MysteryBox")->Owner().ActiveSelf());
        EXPECT_FALSE(Navigation::IsPopupInQueue(UIScreens::CELEBRATION_POPUP)) << "the storyline's last set";
    });
}

// The report is handed to the page directly and no mission is finished in the manager. That tells
// the two sources of a dot apart: a report heard while shown fills one, while a redraw from the
// missions gives none.
TEST(MissionsPage, BouncesADotOnlyForACompletionItHearsWhileShown) {
    for (const bool hidden : {false, true}) {
        InFreshProcess([&] {
            ShownPage shown(5, 6);
            if (hidden) {
                shown.page->Hide();
            }
            shown.page->OnMissionCellAnimationComplete(1);
            shown.scene.Step();
            if (hidden) {
                // The next show draws the dots from the missions, with nothing left over from the dropped report.
                shown.page->Show();
                shown.scene.Step(2);
            }
            // In the hidden case a report that was kept for later would show up here as one dot
            // instead of none.
            EXPECT_EQ(shown.page->missionSetProgress()->CompletedDots(), hidden ? 0 : 1) << "hidden " << hidden;
        });
    }
}

// The rise plays once the missions have moved on to the next set, so the header still shows the sets done before.
TEST(PageTop, TheMultiplierRiseBlinksTheNextSetsMultiplierCappedAtThirty) {
    // In the first case six sets are done and the current set is 6, so the header starts at x6 and
    // the rise goes to 6 + 1 = x7. In the second, 41 on both sides of the rise is cut to x30, and
    // the blink must still play.
    const struct {
        int set;
        int completed;
        const char* before;
        const char* after;
    } cases[] = {{6, 6, "x6", "x7"}, {40, 41, "x30", "x30"}};
    for (const auto& [set, completed, before, after] : cases) {
        InFreshProcess([&] {
            ShownPage shown(set, completed);
            const Ref<PageTop> top = shown.page->Node().Find("Top/PageTop")->Owner().Get<PageTop>();
            ASSERT_TRUE(top);
            const Ref<Transform> splat = shown.page->Node().Find("Top/PageTop/Splat");
            // The blink is a second label beside the multiplier for a short time, so counting the
            // labels directly under the splat tells whether it exists. The count before the rise
            // serves as the base.
            const auto labels = [&] {
                return std::ranges::count_if(splat->Children(), [](const Transform* child) {
                    return static_cast<bool>(child->Owner().Get<Label>());
                });
            };
            const auto plain = labels();
            top->PlayMultiplierAnimations();
            // The three runs stop at 0.4, 0.52 and 0.72 seconds: before the number changes, just
            // after it with the blink alive, and well after the blink has faded.
            shown.scene.Run(std::chrono::milliseconds(400));
            EXPECT_EQ(shown.Text("Top/PageTop/Splat/Multiplier"), before);
            shown.scene.Run(std::chrono::milliseconds(120));
            EXPECT_EQ(shown.Text("Top/PageTop/Splat/Multiplier"), after) << "set " << set;
            EXPECT_EQ(labels(), plain + 1) << "the blink copy, from half a second on";
            shown.scene.Run(std::chrono::milliseconds(200));
            EXPECT_EQ(labels(), plain) << "the blink fades in a twentieth of a second and goes";
        });
    }
}

// The numbers keep their gold; an edge of their own makes them read on the white header, and the words must stay
// apart from that edge, or their letters melt into it.
TEST(MissionCell, EdgesItsGoldNumbersDarkWithoutMeltingTheWords) {
    InFreshProcess([] {
        ShownPage shown(0, 1);
        ASSERT_FALSE(shown.page->currentCells().empty());
        const Transform& cell = shown.page->currentCells().front()->Node();
        const Ref<Label> text = cell.Find("Header/Description")->Owner().Get<Label>();
        // The header and the background may let what lies beneath show through, so the ground is
        // composed from the bottom up: the background over white, then the header over that. The
        // outline is laid over this ground in the same way before its contrast is measured.
        const Color ground = Over(cell.Find("Header")->Owner().Get<Sprite>()->GetColor(),
                                  Over(cell.Find("Background")->Owner().Get<Sprite>()->GetColor(), Color::WHITE));
        const Color gold = ColorData::instance()->sun;
        const Color edge = Over(text->EffectColor(), ground);
        // The gold is written into the text as a colour code around the numbers, so it is looked
        // for in the raw text, and the label's own colour is the one that the words keep.
        EXPECT_NE(text->Text().find(ToUIHex(gold)), std::string::npos) << text->Text();
        EXPECT_EQ(text->Effect(), TextEffect::Outline);
        EXPECT_GE(text->EffectDistance().x, 1.0f) << "units; a thinner edge is a pixel on the smallest phones";
        EXPECT_GE(Contrast(gold, edge), 4.5);
        EXPECT_GE(Contrast(text->GetColor(), edge), 4.5);
    });
}

// A description that needs a third line, or is wider than its header, shrinks below the size of every other. Each
// mission of every set, in each language, stays at the label's own size, outline and all.
TEST(MissionCell, EveryMissionReadsAtItsOwnSizeInEveryLanguage) {
    InFreshProcess([] {
        ShownPage shown(0, 1);
        MissionsManager& missions = MissionsManager::Instance();
        int read = 0;
        for (const Strings::StringsLanguage& language : Strings::languages()) {
            // The language must change before the set is started and the page shown, because the
            // cells fill their labels from the texts at that point.
            Strings::SetLanguage(&language);
            for (int set = 0; set < missions.missionSetCount(); ++set) {
                missions.InitCurrentMissionSet(set, MissionsData::MISSION_COUNT_IN_SET, true);
                shown.page->Show();
                shown.scene.Step();
                for (const Ref<MissionCell>& cell : shown.page->currentCells()) {
                    const Ref<Label> text = cell->Node().Find("Header/Description")->Owner().Get<Label>();
                    // A final size equal to the label's own size means that the text did not have
                    // to shrink to fit.
                    EXPECT_EQ(text->FinalFontSize(), text->FontSize())
                        << language.resourcesPath << ": " << text->ReadableText();
                    // The count still to go, a sentence of its own after the task, keeps its words with it: none
                    // of them is left alone on the last line.
                    const std::string readable = text->ReadableText();
                    const std::size_t lastBreak = readable.rfind('\n');
                    const std::size_t task = text->Text().find(". ");
                    // This applies where the text wraps and a number follows the first full stop.
                    // In "Pick up 2 power-ups. 2 to go." the part from the stop on holds the
                    // second 2.
                    if (lastBreak != std::string::npos && task != std::string::npos &&
                        std::ranges::any_of(text->Text().substr(task), IsAsciiDigit)) {
                        const std::string lastLine = readable.substr(lastBreak + 1);
                        // A break may fall at a plain space or leave joined words together, so
                        // either kind of space counts. A last line of "go." fails for want of a
                        // digit, and one of "2" for want of a space.
                        const bool words =
                            lastLine.find(' ') != std::string::npos || lastLine.find("\u00a0") != std::string::npos;
                        EXPECT_TRUE(std::ranges::any_of(lastLine, IsAsciiDigit) && words)
                            << language.resourcesPath << ": " << readable;
                    }
                    ++read;
                }
            }
        }
        // The total guards the loops themselves: with no languages, sets or cells to visit, the
        // checks above would pass without reading anything.
        EXPECT_EQ(read, static_cast<int>(Strings::languages().size()) * missions.missionSetCount() *
                            MissionsData::MISSION_COUNT_IN_SET);
    });
}

}  // namespace
}  // namespace zemlin
