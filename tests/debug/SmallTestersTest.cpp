/*
 * Opens the A/B, weekly hunt and character testers as popups on a GameInterface, works their
 * pickers and toggles by hand, and checks the outcome mostly through the static managers. Those
 * managers are reached by static calls, so each test body runs in InFreshProcess and starts
 * without payloads, hunt dates or unlocks left by another. ABTestRow starts the tests before it
 * opens its popup, and its users must assert that it found both a test and a cell.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "analytics/abtests/ABTestData.h"
#include "analytics/abtests/ABTestManager.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/PurchaseData.h"
#include "debug/testers/ABTestTesterPopup.h"
#include "debug/testers/CharacterOwnagePopup.h"
#include "debug/testers/WeeklyHuntTesterPopup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "save/ownership/CharacterManager.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/Navigation.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {
namespace {

// Replaces the picker's items with the one value and selects index 0, so the popup reads that
// value whatever it offered before. Nothing on the way is checked for null: the path must lead
// from BGFill to a node with a SelectPopupButton.
void Choose(const UIPopup& popup, const std::string& path, const std::string& value) {
    popup.Owner().Node().Find("BGFill/" + path)->Owner().Get<SelectPopupButton>()->SetItems({value}, 0);
}

/// The A/B tester over started tests, and the row of the first test that it lists.
struct ABTestRow {
    explicit ABTestRow(GameInterface& ui) {
        ABTestManager::Initialize();
        for (const ABTestData::ABTestDataItem& each : ABTestData::testData()) {
            // The first cell is later taken for this test's row, which holds only while this
            // condition picks the same first entry that the popup lists. With no match, test stays
            // null.
            if (!each.forceDisable && !each.debugTitle.empty() && !each.debugPayload.empty()) {
                test = &each;
                break;
            }
        }
        popup = ui.Open<ABTestTesterPopup>("ABTestTesterPopup");
        ui.scene.Step();
        const auto cells =
            popup->Owner().Node().Find("BGFill/Tests/Rows")->Owner().GetAll<ABTestTesterCellHelper>(Reach::Subtree);
        if (!cells.empty()) {
            cell = cells.front();
        }
    }

    SelectPopupButton& Picker() const {
        return *cell->Owner().Node().Find("Payload")->Owner().Get<SelectPopupButton>();
    }

    const ABTestData::ABTestDataItem* test = nullptr;
    Ref<ABTestTesterPopup> popup;
    Ref<ABTestTesterCellHelper> cell;
};

TEST(ABTestTester, ASwitchedOnTestTakesThePickedPayloadAndAnOffOneIgnoresThePicker) {
    InFreshProcess([] {
        GameInterface ui;
        ABTestRow row(ui);
        ASSERT_TRUE(row.test && row.cell);
        ASSERT_GE(row.test->debugPayload.size(), 2u);
        const std::string& identifier = row.test->identifier;
        EXPECT_FALSE(row.cell->isOn());

        // Picking while the cell is off must leave the manager untouched.
        row.Picker().SetItems(row.test->debugPayload, 1);
        EXPECT_FALSE(ABTestManager::HasDebugPayload(identifier));

        row.cell->ToggleActive();
        EXPECT_TRUE(ABTestManager::HasDebugPayload(identifier));
        EXPECT_EQ(ABTestManager::GetDebugPayload(identifier), row.test->debugPayload[1]);

        // While the cell is on, a new pick reaches the manager at once, without another toggle.
        row.Picker().SetItems(row.test->debugPayload, 0);
        EXPECT_EQ(ABTestManager::GetDebugPayload(identifier), row.test->debugPayload[0]);

        row.cell->ToggleActive();
        EXPECT_FALSE(ABTestManager::HasDebugPayload(identifier));
    });
}

TEST(ABTestTester, ACellShowsTheForcedPayloadSwitchedOn) {
    InFreshProcess([] {
        GameInterface ui;
        ABTestRow row(ui);
        ASSERT_TRUE(row.test && row.cell);
        ASSERT_GE(row.test->debugPayload.size(), 2u);
        // Forced behind the cell's back, so Init has to take its state from the manager. With the
        // second payload, a picker left at its first entry would fail the check.
        ABTestManager::EnableDebugPayload(row.test->identifier, row.test->debugPayload[1]);
        row.cell->Init(*row.test);
        EXPECT_TRUE(row.cell->isOn());
        EXPECT_EQ(row.Picker().value(), row.test->debugPayload[1]);
    });
}

TEST(ABTestTester, SaysSoWhileTheTestsHaveNotStarted) {
    InFreshProcess([] {
        GameInterface ui;
        // ABTestManager::Initialize is not called here, which is what leaves the list empty and
        // NotReady showing.
        const Ref<ABTestTesterPopup> popup = ui.Open<ABTestTesterPopup>("ABTestTesterPopup");
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->Owner().Node().Find("BGFill/NotReady")->Owner().ActiveSelf());
        EXPECT_TRUE(popup->Owner().GetAll<ABTestTesterCellHelper>(Reach::Subtree).empty());
    });
}

TEST(WeeklyHuntTester, AJumpNeedsAWeekAndAnAlmostCompleteWeekLacksOneItem) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<WeeklyHuntTesterPopup> popup = ui.Open<WeeklyHuntTesterPopup>("WeeklyHuntTesterPopup");
        ASSERT_TRUE(popup);
        ui.scene.Step();
        const DateTime start = WeeklyHuntData::StartChallengeDateTime();
        // A timing without a week must change nothing, so the start is compared with the one read
        // on opening.
        Choose(*popup, "Timing/Choice", "ThirtySecsToExpiry");
        popup->SaveAndClose();
        EXPECT_EQ(WeeklyHuntData::StartChallengeDateTime(), start);

        Navigation::PushPopup("WeeklyHuntTesterPopup");
        ui.scene.Step();
        // The Ref from the first opening is used again, so the test relies on the push showing
        // that same popup object.
        Choose(*popup, "Week/Choice", "PeriodTwo");
        Choose(*popup, "Timing/Choice", "FiveMinsToExpiry");
        Choose(*popup, "Progress/Choice", "AlmostComplete");
        popup->SaveAndClose();
        EXPECT_EQ(WeeklyHuntData::GetActivePeriod(), 2);
        const auto& week = WeeklyHuntData::GetHuntData().at(2);
        // One short of the goal: of 10 items to collect, 9 would be collected.
        EXPECT_EQ(week.itemsCollected, week.itemsToCollect - 1);

        popup->ResetWeeklyHunt();
        EXPECT_EQ(WeeklyHuntData::StartChallengeDateTime(), start);
        EXPECT_EQ(WeeklyHuntData::GetHuntData().at(2).itemsCollected, 0);
    });
}

TEST(CharacterOwnageTester, ATokenCharacterSwitchedOnIsUnlockedAndStaysOwnedWhenSwitchedOff) {
    InFreshProcess([] {
        GameInterface ui;
        const Ref<CharacterOwnagePopup> popup = ui.Open<CharacterOwnagePopup>("CharacterOwnagePopup");
        ASSERT_TRUE(popup);
        const std::size_t owned = popup->list().size();
        popup->ToggleActive();
        ASSERT_GT(popup->list().size(), owned);

        const auto locked = std::ranges::find_if(popup->list(), [](const auto& entry) {
            return entry.second.unlockType == PurchaseData::UnlockType::Tokens &&
                   !CharacterManager::IsCharacterOwned(entry.first);
        });
        ASSERT_NE(locked, popup->list().end());
        // The iterator stays in use up to the price check below, so the popup's list must not
        // change before then.
        const CharacterId character = locked->first;
        const int tokens = CharacterManager::GetCollectedTokens(character);
        SceneObject& row = Scene::Create("Row");
        const Ref<CharacterOwnageDebugCellHelper> cell = row.Add<CharacterOwnageDebugCellHelper>();
        cell->Init(character, locked->second);
        EXPECT_FALSE(cell->isOn());
        cell->ToggleActive();
        EXPECT_TRUE(CharacterManager::IsCharacterOwned(character));
        const int afterUnlock = CharacterManager::GetCollectedTokens(character);
        cell->ToggleActive();
        EXPECT_TRUE(CharacterManager::IsCharacterOwned(character));
        // Switching off takes the price from the tokens but not the ownership: 50 tokens left by
        // the unlock and a price of 30 would leave 20.
        EXPECT_EQ(CharacterManager::GetCollectedTokens(character), afterUnlock - locked->second.Price);
        EXPECT_EQ(tokens, 0);
    });
}

}  // namespace
}  // namespace zemlin
