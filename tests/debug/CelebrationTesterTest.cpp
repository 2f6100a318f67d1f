/*
 * Operates the celebration tester popup as a person would and checks the reward that it builds.
 * Choices in the pickers edit one static current reward, which the tests read back through
 * TestReward. Pressing for the reward then either unlocks something directly or queues a new
 * reward, depending on the origin. The tests change saves and globals, so each runs in a fresh
 * process. The origin is chosen first, because it decides the reward's type and which pickers are
 * on show.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "data/globals/Globals.h"
#include "debug/testers/CelebrationTesterPopup.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/InventorySave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "support/FreshProcess.h"
#include "ui/GameInterface.h"
#include "ui/popups/SelectPopupButton.h"

namespace zemlin {
namespace {

/// The tester over a fresh save, with its pickers to choose from as a tester would.
struct Tester {
    // The step after opening lets the popup run a frame before anything is chosen.
    Tester() : popup(ui.Open<CelebrationTesterPopup>("CelebrationTesterPopup")) { ui.scene.Step(); }

    SceneObject& Row(const std::string& name) const {
        // The origin picker sits beside the group that holds all the other pickers, hence its own
        // path.
        const std::string path = name == "Origin" ? "BGFill/Origin" : "BGFill/Pickers/" + name;
        return popup->Owner().Node().Find(path)->Owner();
    }
    void Choose(const std::string& row, const std::string& value) const {
        // Replaces the button's list with this one value and selects it, so a value is accepted
        // here even if the picker would not offer it.
        Row(row).Node().Find("Choice")->Owner().Get<SelectPopupButton>()->SetItems({value}, 0);
    }
    // Looks at the row's own switch only, not at whether its parents are active.
    bool Shows(const std::string& row) const { return Row(row).ActiveSelf(); }

    // Must stay declared before popup: members are initialized in this order, and the popup is
    // opened through ui.
    GameInterface ui;
    Ref<CelebrationTesterPopup> popup;
};

const CelebrationReward& TestReward() {
    // Fetched anew on each call, so a check sees the current reward even if a choice has put
    // another in its place.
    return *CelebrationTesterPopup::currentCelebrationReward();
}

TEST(CelebrationTester, OriginsSetTheirOwnTypesAndShowTheirPickers) {
    InFreshProcess([] {
        Tester tester;
        ASSERT_TRUE(tester.popup);
        tester.Choose("Origin", "BundleUnlock");
        EXPECT_EQ(TestReward().rewardType, CelebrationRewardType::welcomePackBoard);
        EXPECT_EQ(TestReward().boardId, BoardId::starterPackBoard01);
        // This origin fixes both type and board, so there is nothing left to pick.
        for (const char* row : {"Type", "Board", "Character", "Amount", "Themes", "Rank"}) {
            EXPECT_FALSE(tester.Shows(row)) << row;
        }

        tester.Choose("Origin", "TopRun");
        EXPECT_EQ(TestReward().rewardType, CelebrationRewardType::medal);
        EXPECT_TRUE(tester.Shows("Rank"));
        tester.Choose("Rank", "3");
        EXPECT_EQ(TestReward().rank, 3);
        // The origin fills in the score and week itself; only the rank has a picker.
        EXPECT_EQ(TestReward().score, 123543510);
        EXPECT_EQ(TestReward().weekNumber, 12);

        tester.Choose("Origin", "MysteryBox");
        EXPECT_TRUE(tester.Shows("Type"));
        // The type narrows the pickers further: a powerup needs an amount and a kind, but no
        // board.
        tester.Choose("Type", "powerup");
        EXPECT_TRUE(tester.Shows("Amount"));
        EXPECT_TRUE(tester.Shows("Powerup"));
        EXPECT_FALSE(tester.Shows("Board"));
    });
}

TEST(CelebrationTester, ACharacterIsUnlockedAndNotQueued) {
    InFreshProcess([] {
        Tester tester;
        ASSERT_TRUE(tester.popup);
        // If the character were owned from the start, the check after the reward would prove
        // nothing.
        ASSERT_FALSE(CharacterManager::IsCharacterOwned(CharacterId::tricky));
        tester.Choose("Origin", "CharacterUnlock");
        tester.Choose("Character", "tricky");
        EXPECT_TRUE(tester.Shows("Themes"));
        CelebrationTesterPopup::RewardDebugCelebrationReward();
        EXPECT_TRUE(CharacterManager::IsCharacterOwned(CharacterId::tricky));
        // The unlock brings its own celebration; the test reward itself waits nowhere.
        for (const Shared<CelebrationReward>& waiting : RewardManager::GetRewardsToUnlockForCelebration()) {
            // Compares identity, not contents, because the celebration of the unlock may well look
            // the same as the test reward.
            EXPECT_NE(waiting.Get(), CelebrationTesterPopup::currentCelebrationReward().Get());
        }
    });
}

TEST(CelebrationTester, AThemedBoardGetsTheFirstThemeOfItsPowerAndIsQueuedAsANewRewardEachTime) {
    InFreshProcess([] {
        Tester tester;
        ASSERT_TRUE(tester.popup);
        const auto& themed = HoverboardThemes::hoverboardCustomThemes();
        ASSERT_FALSE(themed.empty());
        // Taken from the theme table rather than named, so the test holds for whichever board
        // comes first there.
        const BoardId board = themed.begin()->first;
        const HoverboardThemes::HoverboardTheme& theme = themed.begin()->second.front();
        tester.Choose("Origin", "BoardUnlock");
        tester.Choose("Board", EnumName(board));
        ASSERT_TRUE(tester.Shows("Themes"));
        tester.Choose("Themes", EnumName(theme.identifier));
        EXPECT_EQ(TestReward().boardPower, theme.power);

        // Measured against the count before, since a fresh save may already have rewards waiting.
        const int pending = RewardManager::rewardsToUnlockCount();
        CelebrationTesterPopup::RewardDebugCelebrationReward();
        EXPECT_TRUE(BoardManager::IsBoardOwned(board));
        EXPECT_TRUE(BoardManager::IsThemeOwned(board, theme.identifier));
        EXPECT_TRUE(BoardManager::IsThemeActive(board, theme.identifier));
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), pending + 1);
        // The board and theme are owned by now, yet a second press must queue another reward.
        CelebrationTesterPopup::RewardDebugCelebrationReward();
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), pending + 2);

        std::vector<Shared<CelebrationReward>> ours;
        for (const Shared<CelebrationReward>& waiting : InventorySave::pendingRewards()) {
            // The queue can hold rewards from elsewhere, so only those with this origin and board
            // are collected.
            if (waiting->CelebrationRewardOrigin == CelebrationRewardOrigin::BoardUnlock && waiting->boardId == board) {
                EXPECT_NE(waiting.Get(), CelebrationTesterPopup::currentCelebrationReward().Get());
                ours.push_back(waiting);
            }
        }
        ASSERT_EQ(ours.size(), 2u);
        EXPECT_NE(ours[0].Get(), ours[1].Get());
        // Distinct objects are not enough: each queued reward also needs an identifier of its own.
        EXPECT_NE(ours[0]->Uid, ours[1]->Uid);
        // Changes the tester's current reward after queuing; a queued entry that shared it would
        // change its origin as well.
        tester.Choose("Origin", "TopRun");
        EXPECT_EQ(ours[1]->CelebrationRewardOrigin, CelebrationRewardOrigin::BoardUnlock) << "the tester edits its own";
    });
}

TEST(CelebrationTester, TheSwitchSaysWhatAPressWouldDo) {
    InFreshProcess([] {
        Tester tester;
        ASSERT_TRUE(tester.popup);
        // Reads the text again on each call, as it changes with every press.
        const auto label = [&tester] {
            return tester.popup->Owner().Node().Find("BGFill/Toggle/Face/Label")->Owner().Get<Label>()->Text();
        };
        tester.popup->ToggleDebugCelebration();
        EXPECT_TRUE(Globals::DEBUG_USE_CELEBRATION_TESTER);
        // The label names the next action, not the state: with the tester on it offers "Disable".
        EXPECT_EQ(label(), "Disable");
        tester.popup->ToggleDebugCelebration();
        EXPECT_FALSE(Globals::DEBUG_USE_CELEBRATION_TESTER);
        EXPECT_EQ(label(), "Enable");
    });
}

}  // namespace
}  // namespace zemlin
