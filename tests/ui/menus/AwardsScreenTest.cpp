/*
 * Checks the awards screen from a prepared save down to single cells: the order of its list,
 * collecting a reward, and the look of a cell in each state. A helper struct starts the game,
 * makes one award collectible and pushes the screen, and the tests then change awards or
 * statistics and refresh the screen to see the effect. Award objects come from one manager that
 * the screen and the tests share, so a change made through a test's pointer is what the cells
 * display. Rules that depend on an award's state alone are tested through static functions without
 * a screen.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../../meta/awards/AwardsGame.h"
#include "analytics/Flurry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/awards/Award.h"
#include "meta/awards/AwardsManager.h"
#include "meta/awards/display/AwardFinishedCellHelper.h"
#include "meta/rewards/RewardManager.h"
#include "save/stats/StatTools.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/menus/awards/AwardCellHelper.h"
#include "ui/menus/awards/AwardIcon.h"
#include "ui/menus/awards/AwardsScreen.h"
#include "ui/menus/awards/MystBoxButtonTest.h"
#include "ui/menus/footers/UIFooterHandler.h"

namespace zemlin {
namespace {

using CellState = AwardCellHelper::AwardCellState;

/// The game's interface over a fresh save in which one award, the jackpots', is ready to collect.
struct AwardsMenu {
    // The order matters: the statistic must be set before InitAwards for the award to start out
    // collectible, and the interface must be spawned before a screen is pushed. The steps let the
    // screen and its cells come up before they are looked for.
    AwardsMenu() {
        StartGame();
        Flurry::StartSession("KEY");
        StatTools::SetValue(Stat::JackpotsWon, 1);
        AwardsManager::instance().InitAwards();
        scene.Spawn("Interface");
        scene.Step();
        Navigation::PushScreen(UIScreens::AWARDS_SCREEN);
        scene.Step(2);
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::AWARDS_SCREEN);
        // The reference stays empty if the screen did not open, so tests assert it before they go
        // through it.
        screen = object ? object->Get<AwardsScreen>() : Ref<AwardsScreen>();
    }

    // Gives the first cell found in that state, or an empty reference. Look it up again after a
    // refresh, since a cell may by then show another award or state.
    Ref<AwardCellHelper> CellIn(CellState state) const {
        for (const Ref<AwardCellHelper>& each : screen->Owner().GetAll<AwardCellHelper>(Reach::Subtree)) {
            if (each->currentCellState() == state) {
                return each;
            }
        }
        return {};
    }

    static Shared<Award> Jackpots() { return AwardsManager::instance().GetAwardForId(AwardId::WIN_X_JACKPOTS); }

    TestScene scene;
    Ref<AwardsScreen> screen;
};

TEST(AwardsScreen, OpensWithTheCollectibleAwardFirstAndFinishedAwardsLast) {
    AwardsMenu menu;
    ASSERT_TRUE(menu.screen);
    const std::vector<AwardCell>& list = menu.screen->contentList();
    ASSERT_GT(list.size(), 3u);
    EXPECT_EQ(list[0].cellType, AwardCellType::Spacer);
    EXPECT_EQ(list[1].cellType, AwardCellType::Title);
    // The first two entries carry no award, which is why the loop below, which reads each entry's
    // award, starts at 3.
    EXPECT_FALSE(list[0].award || list[1].award);
    ASSERT_TRUE(list[2].award);
    EXPECT_EQ(list[2].award->awardsData().id, AwardId::WIN_X_JACKPOTS);
    EXPECT_EQ(list[2].cellType, AwardCellType::Award);
    for (std::size_t i = 3; i < list.size(); ++i) {
        EXPECT_EQ(list[i].award->awardState(), AwardState::InProgress) << i;
    }

    // Every tier paid, and no preview: the award drops to the foot as a finished cell.
    const Shared<Award> jackpots = AwardsMenu::Jackpots();
    StatTools::SetValue(Stat::JackpotsWon, 1000);
    // One payout settles one tier. The bound of 4 keeps the loop from running forever if the award
    // never finishes, and the assertion after it then reports that.
    for (int tier = 0; tier < 4 && jackpots->awardState() != AwardState::Finished; ++tier) {
        jackpots->RewardPayedOut();
    }
    ASSERT_EQ(jackpots->awardState(), AwardState::Finished);
    menu.screen->RefreshAwards();
    const std::vector<AwardCell>& after = menu.screen->contentList();
    EXPECT_EQ(after.back().award, jackpots);
    EXPECT_EQ(after.back().cellType, AwardCellType::FinishedAward);
}

TEST(AwardsScreen, CollectingQueuesTheCelebrationAndTheCollectedAwardOpensInPreview) {
    AwardsMenu menu;
    ASSERT_TRUE(menu.screen);
    const Shared<Award> jackpots = AwardsMenu::Jackpots();
    ASSERT_EQ(jackpots->awardState(), AwardState::Collectible);
    const Ref<AwardCellHelper> cell = menu.CellIn(CellState::Collectible);
    ASSERT_TRUE(cell) << "the ready award has a cell on screen";
    // Collecting puts the award in preview at once and only queues the popup, so all of this can
    // be checked without a step.
    cell->CollectRewardClicked();
    EXPECT_TRUE(jackpots->isInPreview());
    EXPECT_TRUE(Navigation::IsPopupInQueue("CelebrationPopup"));
    // Being unconnected does not matter here, because this award does not depend on a social
    // network.
    EXPECT_EQ(AwardCellHelper::GetCellState(*jackpots, false), CellState::PreviewInProgress);
    EXPECT_TRUE(menu.screen->SetListContent()) << "an award in preview opens the list at its start";

    // Back on the screen, the flash lights on the marker of the tier just paid, bronze, and only once.
    menu.screen->RefreshAwards();
    // The refreshed cell is set up during these steps, so it is looked up only afterwards.
    menu.scene.Step(2);
    const Ref<AwardCellHelper> shown = menu.CellIn(CellState::PreviewInProgress);
    ASSERT_TRUE(shown);
    const Transform& node = shown->Node();
    const Ref<Transform> flash = node.Find("Tiers/TierFlash");
    const Ref<Transform> bronze = node.Find("Tiers/Bronze");
    ASSERT_TRUE(flash && bronze);
    EXPECT_TRUE(flash->Owner().IsActive());
    // Only x and y are compared: the flash has to lie over the marker, at whatever depth it is
    // drawn.
    EXPECT_NEAR(flash->Position().x, bronze->Position().x, 0.01f);
    EXPECT_NEAR(flash->Position().y, bronze->Position().y, 0.01f);
    // The award itself remembers the last tier that flashed. That is what keeps the second refresh
    // from playing it again, whichever cell the award lands in.
    EXPECT_EQ(jackpots->tierAnimationPlayed, AwardTierType::Bronze);
    menu.screen->RefreshAwards();
    menu.scene.Step();
    const Ref<AwardCellHelper> again = menu.CellIn(CellState::PreviewInProgress);
    ASSERT_TRUE(again);
    // Find has to return the flash's node even while it is inactive, as the node is used directly.
    EXPECT_FALSE(again->Node().Find("Tiers/TierFlash")->Owner().IsActive()) << "a second showing replays no flash";
}

TEST(AwardCellHelper, ChoosesItsLookFromTheSavedStatePreviewAndConnection) {
    StartGame();
    AwardsManager::instance().InitAwards();
    const Shared<Award> social = AwardsManager::instance().GetAwardForId(AwardId::COLLECT_X_COINS_FROM_FRIENDS);
    const Shared<Award> plain = AwardsMenu::Jackpots();
    ASSERT_TRUE(social->awardsData().useFacebook);
    ASSERT_FALSE(plain->awardsData().useFacebook);
    // Each row gives the award, its state, preview, connection and the expected look. The
    // connection matters only for a social award in progress: the same award, when collectible, is
    // shown as such even offline. Preview changes the in-progress and finished looks, but an award
    // whose state is not set stays NotSet despite it.
    const std::vector<std::tuple<Shared<Award>, AwardState, bool, bool, CellState>> cases = {
        {social, AwardState::InProgress, false, false, CellState::SocialNetworksLocked},
        {social, AwardState::InProgress, true, true, CellState::PreviewInProgress},
        {social, AwardState::Collectible, false, false, CellState::Collectible},
        {plain, AwardState::InProgress, false, false, CellState::InProgress},
        {plain, AwardState::Finished, true, false, CellState::PreviewFinished},
        {plain, AwardState::Finished, false, false, CellState::Finished},
        {plain, AwardState::NotSet, true, true, CellState::NotSet},
    };
    for (const auto& [award, state, preview, connected, expected] : cases) {
        // Both values are written for every row, so no row depends on what an earlier one left in
        // the shared award.
        award->SetAwardState(state);
        award->SetIsInPreview(preview);
        EXPECT_EQ(AwardCellHelper::GetCellState(*award, connected), expected)
            << EnumName(state) << " preview " << preview << " connected " << connected;
    }
}

// The diamond art needs both flags: true and false, or false and true, give the plain background.
// The finished look comes before either flag, so PreviewFinished with both set still gives the
// completed one.
TEST(AwardCellHelper, PicksTheItemBackgroundByStateAndTier) {
    EXPECT_EQ(AwardCellHelper::FindBackgroundToUse(CellState::Collectible, true, true),
              "icon_diamond_award_collect_bg");
    EXPECT_EQ(AwardCellHelper::FindBackgroundToUse(CellState::Collectible, true, false), "icon_award_collect_bg");
    EXPECT_EQ(AwardCellHelper::FindBackgroundToUse(CellState::PreviewFinished, true, true), "icon_award_bg_completed");
    EXPECT_EQ(AwardCellHelper::FindBackgroundToUse(CellState::InProgress, true, true), "icon_diamond_award_bg");
    EXPECT_EQ(AwardCellHelper::FindBackgroundToUse(CellState::SocialNetworksLocked, false, true), "icon_award_bg");
}

TEST(MystBoxButtonTest, QueuesOneFreeBoxAPressOrTwoWhenDoubled) {
    StartGame();
    TestScene scene;
    const Ref<MystBoxButtonTest> button = scene.Add<MystBoxButtonTest>();
    // The count is static and may not start at zero, so the test compares increases: one for the
    // first press, then two more, three in all.
    const int before = RewardManager::rewardsToUnlockCount();
    button->Send();
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), before + 1);
    button->doubleBox = true;
    button->Send();
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), before + 3);
}

TEST(AwardsScreen, StandsOverTheMenusFooterWithItsOwnButtonSelected) {
    AwardsMenu menu;
    ASSERT_TRUE(menu.screen);
    const Ref<UIFooterHandler> footer = menu.screen->Owner().GetInChildren<UIFooterHandler>(Inactive::Include);
    ASSERT_TRUE(footer) << "the player can leave for the menu, the characters and the boards";
    ASSERT_TRUE(footer->button2 && footer->button3);
    // The selected button differs only in its fill colour, so the awards button is compared with a
    // neighbour rather than with a fixed colour.
    const auto fill = [](const Ref<UIButtonOverlayOff>& button) {
        return button->fillWithPrimeColor->Get<Widget>()->GetColor();
    };
    EXPECT_NE(fill(footer->button3), fill(footer->button2)) << "the awards button shows where the player is";
}

/// Every drawn part of the cell's lower half, of its goal icons and of its sticker lies on a see-through backdrop that
/// comes first in the cell: at the backdrop's depth or above, it is drawn over it.
TEST(AwardCellHelper, DrawsItsButtonsBarsAndStickerOverTheirBackdrops) {
    AwardsMenu menu;
    ASSERT_TRUE(menu.screen);
    const auto cells = menu.screen->Owner().GetAll<AwardCellHelper>(Reach::Subtree);
    ASSERT_FALSE(cells.empty());
    const Transform& cell = cells.front()->Node();
    // Depths are read from the live cell, so the test holds the order of the parts and not
    // particular numbers.
    const auto depthOf = [&](std::string_view path) { return cell.Find(path)->Owner().Get<Widget>()->Depth(); };
    const std::tuple<std::string_view, int> parts[] = {
        {"Expanded", depthOf("Background")},
        {"Goals", depthOf("Background")},
        {"Sticker", depthOf("Sticker")},
    };
    for (const auto& [path, backdrop] : parts) {
        const Ref<Transform> part = cell.Find(path);
        ASSERT_TRUE(part) << path;
        // Inactive parts are included because a cell hides what its current state does not use,
        // and those parts must be in order too when they appear.
        for (const Ref<Widget>& widget : part->Owner().GetAll<Widget>(Reach::Subtree, Inactive::Include)) {
            const bool drawn = dynamic_cast<Sprite*>(widget.Get()) || dynamic_cast<Label*>(widget.Get());
            // Plain widgets draw nothing and are passed over. The part's own node is left out as
            // well, since for the sticker it is the backdrop itself.
            if (drawn && &widget->Node() != part.Get()) {
                EXPECT_GE(widget->Depth(), backdrop) << widget->Owner().Path();
            }
        }
    }
}

// A player tells the awards apart by their pictures: each cell lays the award's own over the can of its tier.
TEST(AwardCellHelper, ShowsEachAwardsOwnPictureOverTheCanOfItsTier) {
    AwardsMenu menu;
    const Ref<AwardCellHelper> open = menu.scene.Spawn<AwardCellHelper>("Prefabs/Screens/Awards/AwardCell");
    const Ref<AwardFinishedCellHelper> finished =
        menu.scene.Spawn<AwardFinishedCellHelper>("Prefabs/Screens/Awards/AwardFinishedCell");
    ASSERT_TRUE(open && finished);
    // A missing node or sprite gives a readable name instead of a null access, so a failure says
    // which picture is absent.
    const auto spriteOf = [](const Component& cell, std::string_view path) {
        const Ref<Transform> part = cell.Node().Find(path);
        const Ref<Sprite> sprite = part ? part->Owner().Get<Sprite>() : Ref<Sprite>();
        return sprite ? sprite->SpriteName() : std::string("no sprite");
    };
    const std::vector<AwardId> ids = EnumValues<AwardId>();
    // A new award changes this number and also needs a picture of its own, or the count at the end
    // falls short.
    ASSERT_EQ(ids.size(), 28u);
    std::set<std::string> pictures;
    for (const AwardId id : ids) {
        const Shared<Award> award = AwardsManager::instance().GetAwardForId(id);
        ASSERT_TRUE(award);
        const std::string name(EnumName(id));
        // The same two cells are set up again for each award, so the checks also show that
        // InitCell replaces the previous award's picture.
        open->InitCell(award, menu.screen.Get());
        finished->InitCell(award);
        EXPECT_EQ(spriteOf(*open, "Main/Icon"), AwardIconName(id)) << name;
        EXPECT_EQ(spriteOf(*finished, "Main/Icon"), AwardIconName(id)) << name;
        // Tier value 1 picks the first name. A tier of 0 would wrap round to a huge index, which
        // at() rejects by throwing instead of reading out of range.
        const auto tier = static_cast<std::size_t>(award->activeTierType()) - 1;
        EXPECT_EQ(spriteOf(*open, "Main/Item"), open->_mainTierGoalSpriteNames.at(tier)) << name;
        // A finished cell shows the diamond can whatever the award's active tier is.
        EXPECT_EQ(spriteOf(*finished, "Main/Item"), "icon_diamond_can") << name;
        pictures.insert(spriteOf(*open, "Main/Icon"));
    }
    EXPECT_EQ(pictures.size(), ids.size()) << "no two awards share a picture";
}

}  // namespace
}  // namespace zemlin
