/*
 * Checks what the hoverboard menu offers: the select button's state and sticker, the tap that buys
 * a board, the gift marker, the bundle on sale and the list of boards. The tests put ownership,
 * themes and coins into the save through static facades, then read the answer back from a button
 * or a static query. The board shown, the clock, the search folders and the promotions are shared
 * by the whole process and are not put back afterwards. That is why each test does its work inside
 * InFreshProcess, on a FreshSave made before anything else.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/catalogues/BoardId.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/time/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/promotions/BoardBundlePromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/TestScene.h"
#include "ui/menus/boards/BoardScreen.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/boards/HoverboardStickerManager.h"

namespace zemlin {
namespace {

using State = BoardSelectButton::ButtonStates;

// This helper does not hand the button its board: the id travels through the manager's shared
// currentlyShownBoardId, which therefore has to be set before InitButton. A later call changes the
// id for earlier buttons too, so a test should finish with one button before it asks for the next.
Ref<BoardSelectButton> ButtonFor(TestScene& scene, BoardId board) {
    BoardScreenManager::Instance().currentlyShownBoardId = board;
    const Ref<BoardSelectButton> button = scene.Add<BoardSelectButton>();
    button->InitButton(BoardManager::ScreenContext::BoardScreen);
    return button;
}

// What the button offers for a board, by its unlock rule and whether the player has it.
TEST(BoardSelectButton, OffersWhatTheBoardsRuleAllows) {
    const struct {
        BoardId board;
        bool owned;
        State state;
    } cases[] = {
        {BoardId::normal, false, State::Select},  // for everyone
        {BoardId::starboard, false, State::Buy},  // for coins
        {BoardId::starboard, true, State::Select},
    };
    for (const auto& [board, owned, state] : cases) {
        // Each row gets its own process, because an unlock made for one row would otherwise still
        // hold in the rows after it.
        InFreshProcess([&] {
            FreshSave save;
            TestScene scene;
            if (owned) {
                BoardManager::UnlockBoard(board);
            }
            EXPECT_EQ(ButtonFor(scene, board)->activeState(), state) << EnumName(board) << " " << owned;
        });
    }
}

// A board for no coins is a gift, bought with a tap, and then the player's board.
TEST(BoardSelectButton, GivesAFreeBoardForATapAndRidesIt) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        // The rest of the test needs starboard to cost nothing, so a changed price stops it here
        // rather than at the purchase.
        ASSERT_TRUE(BoardSelectButton::IsBoardOrThemeFree(BoardId::starboard, -1));
        EXPECT_FALSE(BoardSelectButton::IsBoardOrThemeFree(BoardId::normal, -1)) << "always unlocked, not a gift";
        const Ref<BoardSelectButton> button = ButtonFor(scene, BoardId::starboard);
        button->UpdateSticker(BoardId::starboard, 0);
        EXPECT_EQ(button->sticker(), BoardSelectButton::StickerType::Gift);

        // Counting the calls also catches a success reported twice for one tap.
        int bought = 0;
        button->onPurchaseSuccessful = Unowned([&bought] { ++bought; });
        button->OnClick();
        EXPECT_EQ(bought, 1);
        EXPECT_TRUE(BoardManager::IsBoardOwned(BoardId::starboard));
        EXPECT_EQ(PlayerSave::currentBoardId(), BoardId::starboard);
        EXPECT_EQ(button->activeState(), State::Select);
        button->UpdateSticker(BoardId::starboard, 0);
        EXPECT_EQ(button->sticker(), BoardSelectButton::StickerType::None);
    });
}

// What the game gives away, boards for 0 coins and abilities for 0 keys, marks the menus until the player has it all.
TEST(HoverboardStickerManager, SeesTheGiftsUntilTheyAreOwned) {
    InFreshProcess([] {
        FreshSave save;
        // Five gifts are open at first: two boards and three abilities, one on starboard and two
        // on jakBoard. Unlocking the boards leaves three, the next two themes leave one, and only
        // the last makes the answer false.
        EXPECT_TRUE(HoverboardStickerManager::IsAnyBoardOrAbilityFree());
        BoardManager::UnlockBoard(BoardId::starboard);
        BoardManager::UnlockBoard(BoardId::jakBoard);
        EXPECT_TRUE(HoverboardStickerManager::IsAnyBoardOrAbilityFree()) << "their free abilities are still there";
        BoardManager::SetThemeAcquired(BoardId::starboard, ThemeIdentifier::starboardTheme01);
        BoardManager::SetThemeAcquired(BoardId::jakBoard, ThemeIdentifier::jakBoardTheme01);
        EXPECT_TRUE(HoverboardStickerManager::IsAnyBoardOrAbilityFree()) << "one ability is still there";
        BoardManager::SetThemeAcquired(BoardId::jakBoard, ThemeIdentifier::jakBoardTheme02);
        EXPECT_FALSE(HoverboardStickerManager::IsAnyBoardOrAbilityFree());
    });
}

// Too few coins spend nothing, and the button can be pressed again.
TEST(BoardSelectButton, StaysForSaleWhenThePurchaseFails) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        // Both purses are emptied because the loop below takes the first board for sale, whatever
        // it is paid with.
        InventorySave::SetCoins(0);
        InventorySave::SetKeys(0);
        // Here normal stands for "nothing found". It can, because that board is always unlocked
        // and so never in the Buy state.
        BoardId priced = BoardId::normal;
        for (const BoardId board : BoardScreen::ListBoards()) {
            const Ref<BoardSelectButton> probe = ButtonFor(scene, board);
            // A free board would be bought even with empty purses, so it cannot show a failed
            // purchase.
            if (probe->activeState() == State::Buy && !BoardSelectButton::IsBoardOrThemeFree(board, -1)) {
                priced = board;
                break;
            }
        }
        ASSERT_NE(priced, BoardId::normal) << "a board for sale";
        const Ref<BoardSelectButton> button = ButtonFor(scene, priced);
        int failed = 0;
        button->onPurchaseFailed = Unowned([&failed] { ++failed; });
        button->OnClick();
        // The second tap is the real check: a button still waiting for the first answer would
        // leave the count at 1.
        button->OnClick();
        EXPECT_EQ(failed, 2) << "each answer frees the button";
        EXPECT_FALSE(BoardManager::IsBoardOwned(priced));
        EXPECT_EQ(button->activeState(), State::Buy);
    });
}

// The board of a bundle on sale counts as on offer while the player still lacks one of its themes.
TEST(BoardSelectButton, KnowsTheBoardOfTheBundleOnSale) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        WallClock::SetZone("UTC");
        // A fixed moment keeps the promotion's answer from depending on the day the test runs.
        WallClock::Set(DateTime(2019, 6, 15, 10, 0, 0, DateKind::Utc));
        std::vector<std::string> folders = Resources::SearchFolders();
        folders.push_back(Folders::Program() + "/test-resources/ui/PromotionTests");
        folders.push_back(Folders::Program() + "/test-resources/ui");  // The pictures they hold inline.
        Resources::SetSearchFolders(std::move(folders));
        const Ref<BoardBundlePromotion> bundle =
            Resources::Load<BoardBundlePromotion>("Promotions/BoardBundlePromotion");
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(ButtonFor(scene, bundle->BoardId())->CurrentlyShownBoardMatchesBoardBundleEvent())
            << "switched off";
        // Only these two calls lie between the false answer above and the true one below. The flag
        // is set first, so that the promotion is already enabled when the manager loads.
        bundle->SetIsEnabled(true);
        PromotionManager::Instance().LoadPromotion(true);
        EXPECT_TRUE(ButtonFor(scene, bundle->BoardId())->CurrentlyShownBoardMatchesBoardBundleEvent());
        EXPECT_FALSE(ButtonFor(scene, BoardId::normal)->CurrentlyShownBoardMatchesBoardBundleEvent())
            << "another board";
        BoardManager::UnlockBoard(bundle->BoardId());
        EXPECT_TRUE(ButtonFor(scene, bundle->BoardId())->CurrentlyShownBoardMatchesBoardBundleEvent())
            << "themes to buy";
        // The offer ends only when every custom theme of the board is acquired, so all of them are
        // marked. The bundle's board must have custom themes, as the result is dereferenced at
        // once.
        for (const HoverboardThemes::HoverboardTheme& theme :
             *HoverboardThemes::TryGetCustomThemesForBoard(bundle->BoardId())) {
            BoardManager::SetThemeAcquired(bundle->BoardId(), theme.identifier);
        }
        EXPECT_FALSE(ButtonFor(scene, bundle->BoardId())->CurrentlyShownBoardMatchesBoardBundleEvent()) << "all bought";
    });
}

// The starter pack's board is listed only once it is owned; the plain board always is.
TEST(BoardScreen, ListsTheStarterBoardOnlyWhenOwned) {
    InFreshProcess([] {
        FreshSave save;
        const auto listed = [](BoardId board) {
            // The list is asked for again on every call, so the check after the unlock sees the
            // new ownership.
            const std::vector<BoardId> boards = BoardScreen::ListBoards();
            return std::find(boards.begin(), boards.end(), board) != boards.end();
        };
        EXPECT_TRUE(listed(BoardId::normal));
        EXPECT_FALSE(listed(BoardId::starterPackBoard01));
        BoardManager::UnlockBoard(BoardId::starterPackBoard01);
        EXPECT_TRUE(listed(BoardId::starterPackBoard01));
    });
}

}  // namespace
}  // namespace zemlin
