#pragma once

#include <optional>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/ThemeIdentifier.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"
#include "save/ownership/AvailabilityWindow.h"

namespace zemlin {

/// The rules of owning boards and their themes, and of when a limited board is on offer. All that it changes lies in
/// the save, except which of the two theme slots the board views show. Main thread only.
///
/// A board has at most two custom themes, in the slots First (0) and Second (1). A theme that has no record in the
/// save is neither owned, nor switched on, nor seen.
class BoardManager {
public:
    static constexpr int MAX_THEMES_PER_BOARD = 2;
    static constexpr const char* ONLINESETTINGS_DATETIME_CULTUREINFO =
        AvailabilityWindow::ONLINESETTINGS_DATETIME_CULTUREINFO;

    /// The screens that show a board.
    ENGINE_NESTED_ENUM(ScreenContext, BoardScreen = 0, LimitedBoardPopup = 1, BoardPromotionPopup = 2);

    static inline constinit Event<> boardSelected;
    static inline constinit Event<BoardAbility> themeActiveStateChanged;
    static inline constinit Event<BoardId> boardUnlocked;

    static bool IsBoardOwned(BoardId board);
    static void UnlockBoard(BoardId board);
    static void LockBoard(BoardId board);
    static bool HasBoardBeenSeen(BoardId board);
    static void MarkHoverboardAsSeen(BoardId board);
    static bool DoesBoardHaveThemes(BoardId board);
    /// Themes owned, over all boards.
    static int CountBoardThemesUnlocked();

    static bool IsThemeOwned(BoardId board, ThemeIdentifier theme);
    static bool IsThemeActive(BoardId board, ThemeIdentifier theme);
    static bool HasThemeBeenSeen(BoardId board, ThemeIdentifier theme);
    /// A theme acquired without a record before counts as seen and starts switched off; one with a record keeps both.
    static void SetThemeAcquired(BoardId board, ThemeIdentifier theme);
    /// Only a theme that is owned. The other theme of the board keeps its state.
    static void SetThemeActive(BoardId board, ThemeIdentifier theme, bool active);
    static void SetThemeSeen(BoardId board, ThemeIdentifier theme);
    /// Only once every custom theme of the board has a record, and every record is seen.
    static bool HasAllThemesBeenSeen(BoardId board);
    static bool AreAllNewThemesSeenForBoard(BoardId board);
    /// Whether the player rides that board with a theme of that ability switched on.
    static bool IsBoardAbilityActive(BoardId board, BoardAbility ability);
    static bool IsCustomSetEquippedForBoard(BoardId board, int themeIndex);
    static bool IsThemeActiveForUIIndex(BoardId board, int uiIndex);

    // Which theme slots the board views show. Not saved.
    /// The slots of the themes that the player has switched on for that board.
    static void ResetDisplayedCustomSets(BoardId newBoard);
    static void DisplayCustomSet(int themeIndex, bool display);
    static bool ShouldCustomSetBeDisplayed(int themeIndex);

    static BoardId GetCurrentlyShownBoard(ScreenContext context);
    /// 0 for the board's own look, else the theme's UI order plus one.
    static int GetCurrentlyShownHoverboardTheme(ScreenContext context);
    /// Makes the shown board the one that the player rides.
    static void SelectCurrentlyShownBoard(ScreenContext context);
    /// After a theme was switched with `SetThemeActive`. `BoardAbility::None` plays no signature animation.
    static void ChangeThemeActiveState(ScreenContext context, BoardAbility ability);

    /// The board that a running special-power or expired-limited board event features.
    static std::optional<BoardId> GetEventBoardType();
    static bool IsBoardTrySpecialPowerBoard(BoardId board);
    static bool IsBoardEventLimitedExpiredBoard(BoardId board);

    // In the device's local time. Downloaded settings replace the catalogue's dates.
    static bool IsBoardDisabled(BoardId board);
    static DateTime DefaultExpirationDateForHoverboard(BoardId board);
    static DateTime BoardStartAvailabilityDate(BoardId board);
    static DateTime BoardExpirationDate(BoardId board);
    /// Whether the board may be shown and offered now.
    static bool IsBoardActive(BoardId board);
    /// Zero for a board that is switched off.
    static Duration BoardExpirationTimespan(BoardId board);
};

}  // namespace zemlin
