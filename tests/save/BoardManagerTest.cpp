/*
 * Exercises the bookkeeping behind hoverboards: which boards and themes the save holds as owned,
 * seen or switched on, which theme sets are displayed, and when a limited board is on offer. The
 * tests act through BoardManager's static calls and then check its answers, the records in
 * InventorySave and PlayerSave, and the events raised. A shared fixture prepares the save and a
 * settings server, whose published properties can override a board's default window. Whether a
 * board is on offer therefore depends on both the wall clock and the last published properties.
 */
#include <gtest/gtest.h>

#include "../data/settings/SettingsServer.h"
#include "engine/runtime/time/WallClock.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "save/store/SaveManager.h"
#include "support/CapturedConsole.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/popups/LimitedBoardPopupManager.h"

namespace zemlin {
namespace {

using enum BoardId;
using enum ThemeIdentifier;

// The server is a member, so it already exists when the constructor body initialises the save.
class BoardOwnership : public testing::Test {
protected:
    BoardOwnership() { SaveManager::Init(); }

    // Returns a copy, so a record must be fetched again after a change. Both lookups use at, which
    // fails on a missing record instead of quietly adding an empty one, as the index operator
    // would.
    static BoardThemeData Record(BoardId board, ThemeIdentifier theme) {
        return InventorySave::boardThemeData().at(board).at(theme);
    }

    SettingsServer server;
};

// Ownership of the normal board comes without an entry in the unlocked list, which holds just
// starboard after the purchase. Unlocking twice raises the event twice but stores the board once,
// so listeners must tolerate repeats. Locking does not raise the unlock event.
TEST_F(BoardOwnership, OwnsTheStarterBoardAndEachBoughtBoardOnce) {
    const auto unlocked = server.scene.Record(BoardManager::boardUnlocked);
    EXPECT_TRUE(BoardManager::IsBoardOwned(normal));
    EXPECT_FALSE(BoardManager::IsBoardOwned(starboard));  // Free in the menus, but still to be taken.

    BoardManager::UnlockBoard(starboard);
    BoardManager::UnlockBoard(starboard);
    EXPECT_TRUE(BoardManager::IsBoardOwned(starboard));
    EXPECT_EQ(InventorySave::unlockedBoards(), std::vector{starboard});
    EXPECT_EQ(unlocked.Count(), 2);

    BoardManager::LockBoard(starboard);
    EXPECT_FALSE(BoardManager::IsBoardOwned(starboard));
    EXPECT_EQ(unlocked.Count(), 2);
}

TEST_F(BoardOwnership, CountsOnlyBoardsThatAreNewInThisVersionAsUnseen) {
    EXPECT_TRUE(BoardManager::HasBoardBeenSeen(bouncer));
    EXPECT_FALSE(BoardManager::HasBoardBeenSeen(flamingo));
    BoardManager::MarkHoverboardAsSeen(flamingo);
    EXPECT_TRUE(BoardManager::HasBoardBeenSeen(flamingo));
    EXPECT_FALSE(BoardManager::HasBoardBeenSeen(julyBoard));
}

TEST_F(BoardOwnership, AcquiresThemesSeenAndSwitchedOffAndSwitchesOnlyOwnedOnes) {
    const CapturedConsole console;
    EXPECT_FALSE(InventorySave::boardThemeData().contains(rome));
    BoardManager::SetThemeAcquired(rome, romeTheme02);
    EXPECT_EQ(Record(rome, romeTheme02).isOwned, true);
    EXPECT_EQ(Record(rome, romeTheme02).hasBeenSeen, true);
    EXPECT_EQ(Record(rome, romeTheme02).isActive, false);

    // This theme has no record yet, so the switch is refused with a console message and no record
    // is needed to reach that answer.
    BoardManager::SetThemeActive(rome, romeTheme01, true);
    EXPECT_EQ(console.CountOf("Theme id romeTheme01 for board rome is not owned or data is not available. "
                              "Activation aborted."),
              1);
    // Marking a theme as seen creates a record that is not owned. The second attempt to switch it
    // on thus finds data and is refused for lack of ownership.
    BoardManager::SetThemeSeen(rome, romeTheme01);
    BoardManager::SetThemeActive(rome, romeTheme01, true);
    EXPECT_FALSE(BoardManager::IsThemeActive(rome, romeTheme01));
    EXPECT_FALSE(BoardManager::IsThemeOwned(rome, romeTheme01));
    EXPECT_TRUE(BoardManager::HasThemeBeenSeen(rome, romeTheme01));

    BoardManager::SetThemeAcquired(rome, romeTheme01);
    BoardManager::SetThemeActive(rome, romeTheme01, true);
    BoardManager::SetThemeActive(rome, romeTheme02, true);
    EXPECT_TRUE(BoardManager::IsThemeActive(rome, romeTheme01));  // Both stay on.
    EXPECT_TRUE(BoardManager::IsThemeActive(rome, romeTheme02));
    BoardManager::SetThemeActive(rome, romeTheme01, false);
    EXPECT_EQ(Record(rome, romeTheme01).isOwned, true);
    EXPECT_EQ(Record(rome, romeTheme01).isActive, false);

    // The count spans boards and ignores the switch: two rome themes, one of them now off, plus
    // one for miami make 3.
    BoardManager::SetThemeAcquired(miami, miamiTheme1);
    EXPECT_EQ(BoardManager::CountBoardThemesUnlocked(), 3);

    // The theme none is rejected by each of the three setters with its own message, and the
    // rejection must leave no entry under the board.
    for (const auto& [call, message] :
         {std::pair{&BoardManager::SetThemeAcquired, "Trying to acquire an invalid theme."},
          {&BoardManager::SetThemeSeen, "Trying to set an invalid theme as seen."}}) {
        call(rome, none);
        EXPECT_EQ(console.CountOf(message), 1);
    }
    BoardManager::SetThemeActive(rome, none, true);
    EXPECT_EQ(console.CountOf("Trying to activate an invalid theme."), 1);
    EXPECT_FALSE(InventorySave::boardThemeData().at(rome).contains(none));
    EXPECT_FALSE(BoardManager::IsThemeOwned(rome, none));
}

TEST_F(BoardOwnership, HasSeenAllThemesOnlyWhenEachHasASeenRecord) {
    EXPECT_FALSE(BoardManager::HasAllThemesBeenSeen(monster));
    BoardManager::SetThemeSeen(monster, monsterTheme1);
    EXPECT_FALSE(BoardManager::HasAllThemesBeenSeen(monster));
    // Acquiring also marks the theme as seen, which completes the set without a separate call.
    BoardManager::SetThemeAcquired(monster, monsterTheme2);
    EXPECT_TRUE(BoardManager::HasAllThemesBeenSeen(monster));
    // Writes straight into the save's own map. The record still exists but is unseen, which shows
    // that having a record is not enough.
    InventorySave::boardThemeData()[monster][monsterTheme2].hasBeenSeen = false;
    EXPECT_FALSE(BoardManager::HasAllThemesBeenSeen(monster));

    EXPECT_TRUE(BoardManager::AreAllNewThemesSeenForBoard(monster));  // No theme is new in this version.
    EXPECT_TRUE(BoardManager::DoesBoardHaveThemes(monster));
    EXPECT_FALSE(BoardManager::DoesBoardHaveThemes(normal));
}

// An owned and active theme gives its ability only while its board is the current one in
// PlayerSave. Set indices start at zero here, so the second theme answers to index 1.
TEST_F(BoardOwnership, UsesAnAbilityOnlyOnTheBoardRiddenWithItsThemeOn) {
    BoardManager::SetThemeAcquired(snowboard, snowboardTheme2);
    BoardManager::SetThemeActive(snowboard, snowboardTheme2, true);
    EXPECT_FALSE(BoardManager::IsBoardAbilityActive(snowboard, BoardAbility::Jumper));
    PlayerSave::SetCurrentBoardId(snowboard);
    EXPECT_TRUE(BoardManager::IsBoardAbilityActive(snowboard, BoardAbility::Jumper));
    EXPECT_FALSE(BoardManager::IsBoardAbilityActive(snowboard, BoardAbility::DoubleJump));
    EXPECT_FALSE(BoardManager::IsBoardAbilityActive(snowboard, BoardAbility::Glider));

    EXPECT_TRUE(BoardManager::IsCustomSetEquippedForBoard(snowboard, 1));
    EXPECT_FALSE(BoardManager::IsCustomSetEquippedForBoard(snowboard, 0));
    EXPECT_TRUE(BoardManager::IsThemeActiveForUIIndex(snowboard, 1));
    EXPECT_FALSE(BoardManager::IsThemeActiveForUIIndex(snowboard, 2));

    // The reset copies the switched-on themes into the display flags. These can then be changed
    // one by one, and an index outside the sets, such as 5, is ignored. Resetting for a board
    // without themes clears even the flag set by hand.
    BoardManager::ResetDisplayedCustomSets(snowboard);
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(0));
    EXPECT_TRUE(BoardManager::ShouldCustomSetBeDisplayed(1));
    BoardManager::DisplayCustomSet(0, true);
    BoardManager::DisplayCustomSet(5, true);
    EXPECT_TRUE(BoardManager::ShouldCustomSetBeDisplayed(0));
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(5));
    BoardManager::ResetDisplayedCustomSets(normal);
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(0));
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(1));
}

// The promotion popup reports its own board and not the one ridden. Selecting stores the context's
// board as the current one and raises the event once.
TEST_F(BoardOwnership, SelectsTheShownBoard) {
    PlayerSave::SetCurrentBoardId(snowboard);
    const auto selected = server.scene.Record(BoardManager::boardSelected);
    EXPECT_EQ(BoardManager::GetCurrentlyShownBoard(BoardManager::ScreenContext::BoardPromotionPopup), normal);
    EXPECT_EQ(BoardManager::GetCurrentlyShownHoverboardTheme(BoardManager::ScreenContext::BoardPromotionPopup), 0);
    // The limited offer shows its own board until an opener names another.
    BoardManager::SelectCurrentlyShownBoard(BoardManager::ScreenContext::LimitedBoardPopup);
    EXPECT_EQ(PlayerSave::currentBoardId(), LimitedBoardPopupManager::CURRENT_BOARD_TYPE);
    EXPECT_EQ(selected.Count(), 1);
}

TEST_F(BoardOwnership, ShowsTheBoardScreensBoardAgainWithTheThemesSwitchedOn) {
    using enum BoardManager::ScreenContext;
    BoardScreenManager& screen = BoardScreenManager::Instance();
    screen.currentlyShownBoardId = snowboard;
    screen.currentlyShownThemeIndex = 2;
    const auto changed = server.scene.Record(BoardManager::themeActiveStateChanged);
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(1));  // From the board ridden, which has no themes.

    BoardManager::SetThemeAcquired(snowboard, snowboardTheme2);
    BoardManager::SetThemeActive(snowboard, snowboardTheme2, true);
    // Refreshes the display flags from the board on the screen, although another board is still
    // ridden, and passes the ability on to listeners. The single recorded raise shows that
    // SetThemeActive does not raise this event itself.
    BoardManager::ChangeThemeActiveState(BoardScreen, BoardAbility::Jumper);
    EXPECT_FALSE(BoardManager::ShouldCustomSetBeDisplayed(0));
    EXPECT_TRUE(BoardManager::ShouldCustomSetBeDisplayed(1));
    EXPECT_EQ(changed.Raises(), std::vector{std::tuple(BoardAbility::Jumper)});

    EXPECT_EQ(BoardManager::GetCurrentlyShownHoverboardTheme(BoardScreen), 2);
    BoardManager::SelectCurrentlyShownBoard(BoardScreen);
    EXPECT_EQ(PlayerSave::currentBoardId(), snowboard);
}

// Server dates are read day first: 07-06 is 7 June, so the offer is over on 10 June, while month
// first would leave it open until 6 July. An unreadable expiry keeps the default, but an
// unreadable or disabled start opens the window early. The liberty rows show that publishing
// replaces the earlier properties, since the board closes again once its expiry is gone.
TEST_F(BoardOwnership, OffersALimitedBoardInsideItsWindowAsTheServerMovesOrClosesIt) {
    const struct {
        BoardId board;
        const char* properties;
        const char* now;
        bool active;
    } cases[] = {
        {normal, "[other] 1", "2019-06-10T12:00:00Z", true},
        {flamingo, "[other] 1", "2019-06-10T12:00:00Z", true},  // From 29 May to 18 July 2019.
        {flamingo, "[other] 1", "2019-05-20T12:00:00Z", false},
        {flamingo, "[other] 1", "2019-08-01T12:00:00Z", false},
        {flamingo, "[hoverboard_expiretime_flamingo] disabled", "2019-06-10T12:00:00Z", false},
        {flamingo, "[hoverboard_expiretime_flamingo] 07-06-2019 00:00:00", "2019-06-10T12:00:00Z", false},
        {flamingo, "[hoverboard_expiretime_flamingo] soon", "2019-06-10T12:00:00Z", true},
        {flamingo, "[hoverboard_starttime_flamingo] 01-07-2019 00:00:00", "2019-06-10T12:00:00Z", false},
        {flamingo, "[hoverboard_starttime_flamingo] whenever", "2019-05-20T12:00:00Z", true},
        {flamingo, "[hoverboard_starttime_flamingo] disabled", "2019-05-20T12:00:00Z", true},
        {liberty, "[hoverboard_expiretime_liberty] 30-06-2019 00:00:00", "2019-06-10T12:00:00Z", true},
        {liberty, "[other] 1", "2019-06-10T12:00:00Z", false},
        {dragon, "[other] 1", "2019-01-20T12:00:00Z", false},  // Its default expiry comes before its start.
        {bouncer, "[hoverboard_expiretime_bouncer] disabled", "2019-06-10T12:00:00Z", true},
        {chick, "[other] 1", "2019-04-01T12:00:00Z", false},  // A weekly-hunt board, and no hunt awards it.
        {starterPackBoard01, "[other] 1", "2019-06-10T12:00:00Z", true},
        {losangelesBoard01, "[other] 1", "2019-05-10T12:00:00Z", true},
    };
    for (const auto& [board, properties, now, active] : cases) {
        // The rows share one fixture, so each sets both the clock and the properties. The clock
        // goes first because the download in Publish runs on it.
        WallClock::Set(DateTime::Parse(now));
        server.Publish(properties);
        EXPECT_EQ(BoardManager::IsBoardActive(board), active) << EnumName(board) << " " << properties << " " << now;
    }
}

// From noon on 16 July to the start of 18 July is 36 hours. A board without a limit runs from
// DateTime::Min to DateTime::Max, so its span is only checked against a floor of two million days.
TEST_F(BoardOwnership, CountsDownToTheEndOfTheWindow) {
    // Downloading takes a few frames of the clock, hence the margins.
    const auto hoursLeft = [](BoardId board) { return BoardManager::BoardExpirationTimespan(board).InHours(); };
    WallClock::Set(DateTime::Parse("2019-07-16T12:00:00Z"));
    server.Publish("[other] 1");
    EXPECT_NEAR(hoursLeft(flamingo), 36, 0.1);
    EXPECT_GT(BoardManager::BoardExpirationTimespan(normal), Duration::Days(2'000'000));
    EXPECT_EQ(BoardManager::BoardStartAvailabilityDate(normal), DateTime::Min());
    EXPECT_EQ(BoardManager::BoardExpirationDate(normal), DateTime::Max());

    // Disabling moves the expiry to DateTime::Min, yet the remaining time is zero and not a huge
    // negative span.
    server.Publish("[hoverboard_expiretime_flamingo] disabled");
    EXPECT_EQ(BoardManager::BoardExpirationTimespan(flamingo), Duration());
    EXPECT_EQ(BoardManager::BoardExpirationDate(flamingo), DateTime::Min());
    EXPECT_TRUE(BoardManager::IsBoardDisabled(flamingo));

    // A later date lifts the disabling and may go past the default end: noon on 16 July to noon on
    // 20 July is 4 × 24 = 96 hours.
    server.Publish("[hoverboard_expiretime_flamingo] 20-07-2019 12:00:00");
    EXPECT_NEAR(hoursLeft(flamingo), 96, 0.1);
}

}  // namespace
}  // namespace zemlin
