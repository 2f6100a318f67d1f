#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogues/BoardId.h"
#include "data/catalogues/PurchaseData.h"
#include "data/catalogues/ThemeIdentifier.h"
#include "engine/math/Color.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"
#include "powerups/hoverboard/BoardAbility.h"

namespace zemlin {

/// The custom themes of the boards: up to two for a board, each an extra look with an ability, bought with keys. It
/// never changes, and knows nothing of what the player owns.
///
/// A theme's UI order is also its custom set in the board's template, less one: set 0 is the board's own look.
/// Identifiers are unique within a board only, and the player's saved theme state is keyed by them.
class HoverboardThemes {
public:
    using ThemeIdentifier = zemlin::ThemeIdentifier;

    /// The place of a theme's button in the board screen.
    ENGINE_NESTED_ENUM(UIOrder, First = 0, Second = 1);

    struct HoverboardTheme {
        /// The name that analytics know the ability by.
        std::string GetAnalyticsReadablePowerName() const;

        int price = 0;  ///< In the unit that `unlockType` names.
        PurchaseData::UnlockType unlockType = PurchaseData::UnlockType::Keys;
        Color32 buttonBgColor;
        Color32 buttonIconColor;
        bool isNewInThisUpdate = false;
        std::string title;  ///< The text key of the ability's description.
        UIOrder uiOrder = UIOrder::First;
        BoardAbility power = BoardAbility::None;
        ThemeIdentifier identifier = ThemeIdentifier::none;
        std::string iconName;
    };

    using ThemeList = std::vector<HoverboardTheme>;

    /// Boards without themes have no entry.
    static const OrderedMap<BoardId, ThemeList>& hoverboardCustomThemes();

    // Every lookup takes the first match, in the order of the board's list.
    static const ThemeList* TryGetCustomThemesForBoard(BoardId board);
    static std::optional<HoverboardTheme> GetThemeAbility(BoardId board, BoardAbility ability);
    /// `none` for a negative index, and where there is no such theme.
    static ThemeIdentifier GetThemeIdentifier(BoardId board, int uiIndex);
    /// The theme's custom set: its UI order plus one, or 0 where there is no such theme.
    static int GetIndexForTheme(BoardId board, ThemeIdentifier identifier);
    /// The place in the board's list, or -1.
    static int GetThemeIndexForPower(BoardId board, BoardAbility ability);
    /// In the current language; empty where there is no such theme.
    static std::string GetBoardPowerName(BoardId board, BoardAbility ability);

    /// Logs each board whose themes share a UI order.
    static void VerifyData();
    static void ValidateUIOrder(BoardId board, const ThemeList& themes);
};

}  // namespace zemlin
