/*
 * Answers which boards and board themes the player owns, has seen and has active, and changes
 * those records. The lasting state lives in `InventorySave` and `UserSave`; theme changes read the
 * old record, build a new one and store it whole. Separate from that, `_displayed` holds which
 * theme slots are shown on screen, which can differ from what is active. The last methods map a
 * screen context to the board or theme it shows and tell listeners about a selection or change.
 */
#include "save/ownership/BoardManager.h"

#include <algorithm>
#include <array>

#include "data/catalogues/Boards.h"
#include "data/globals/Globals.h"
#include "engine/runtime/FirstUse.h"
#include "meta/events/promotions/BoardPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "storage/logging/QuexDebug.h"
#include "ui/menus/boards/BoardScreenManager.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/LimitedBoardPopupManager.h"

namespace zemlin {

namespace {

using UnlockType = PurchaseData::UnlockType;
using ThemeMap = OrderedMap<ThemeIdentifier, BoardThemeData>;

/// Which theme slots the board views show. It starts from the board that the player rides.
struct DisplayedSets {
    void Initialize() { BoardManager::ResetDisplayedCustomSets(PlayerSave::currentBoardId()); }

    std::array<bool, BoardManager::MAX_THEMES_PER_BOARD> shown{};
};

constinit FirstUse<DisplayedSets> _displayed;

const Boards::Board& BoardOf(BoardId board) {
    return Boards::boardData().at(board);
}

// Hands back a copy, so changing it doesn't change the save: a new record has to go through
// `Store`. It looks up with `find` and `contains` so that merely asking never adds an entry.
std::optional<BoardThemeData> RecordOf(BoardId board, ThemeIdentifier theme) {
    const auto& boards = InventorySave::boardThemeData();
    const auto themes = boards.find(board);
    if (themes == boards.end() || !themes->second.contains(theme)) {
        return std::nullopt;
    }
    return themes->second.at(theme);
}

/// Stores a fresh record, made from the old one or from nothing, creating the board's map when it has none.
void Store(BoardId board, ThemeIdentifier theme, BoardThemeData record) {
    InventorySave::boardThemeData()[board][theme] = record;
}

bool IsListed(const std::vector<BoardId>& boards, BoardId board) {
    return std::ranges::find(boards, board) != boards.end();
}

bool IsValidSlot(int themeIndex) {
    return themeIndex >= 0 && themeIndex < BoardManager::MAX_THEMES_PER_BOARD;
}

}  // namespace

// Any one of three grounds is enough. `LockBoard` takes away only the last, the list entry, so an
// always unlocked board stays owned after it.
bool BoardManager::IsBoardOwned(BoardId board) {
    return Globals::DEBUG_ALL_BOARDS || BoardOf(board).unlockType == UnlockType::AlwaysUnlocked ||
           IsListed(InventorySave::unlockedBoards(), board);
}

void BoardManager::UnlockBoard(BoardId board) {
    auto& owned = InventorySave::unlockedBoards();
    // Keeps the list free of duplicates. The event below is raised even when the board was already
    // listed, so listeners can hear of the same board twice.
    if (!IsListed(owned, board)) {
        owned.push_back(board);
    }
    boardUnlocked.Raise(board);
}

void BoardManager::LockBoard(BoardId board) {
    std::erase(InventorySave::unlockedBoards(), board);
}

bool BoardManager::HasBoardBeenSeen(BoardId board) {
    // Boards that aren't new in this update count as seen without any entry in the save.
    if (!BoardOf(board).isNewInThisUpdate) {
        return true;
    }
    const auto& seen = UserSave::hasBoardBeenSeen();
    return seen.contains(board) && seen.at(board);
}

void BoardManager::MarkHoverboardAsSeen(BoardId board) {
    UserSave::hasBoardBeenSeen()[board] = true;
}

bool BoardManager::DoesBoardHaveThemes(BoardId board) {
    return HoverboardThemes::TryGetCustomThemesForBoard(board) != nullptr;
}

// Counts stored ownership only. `DEBUG_ALL_BOARDS` makes `IsThemeOwned` true for everything but
// doesn't raise this number.
int BoardManager::CountBoardThemesUnlocked() {
    int count = 0;
    for (const auto& [board, themes] : InventorySave::boardThemeData()) {
        count +=
            static_cast<int>(std::ranges::count_if(themes, [](const auto& entry) { return entry.second.isOwned; }));
    }
    return count;
}

bool BoardManager::IsThemeOwned(BoardId board, ThemeIdentifier theme) {
    if (Globals::DEBUG_ALL_BOARDS) {
        return true;
    }
    // `none` is treated like a theme without a record, and both give false.
    const std::optional<BoardThemeData> record = theme == ThemeIdentifier::none ? std::nullopt : RecordOf(board, theme);
    return record && record->isOwned;
}

bool BoardManager::IsThemeActive(BoardId board, ThemeIdentifier theme) {
    const std::optional<BoardThemeData> record = theme == ThemeIdentifier::none ? std::nullopt : RecordOf(board, theme);
    return record && record->isActive;
}

bool BoardManager::HasThemeBeenSeen(BoardId board, ThemeIdentifier theme) {
    const std::optional<BoardThemeData> record = theme == ThemeIdentifier::none ? std::nullopt : RecordOf(board, theme);
    return record && record->hasBeenSeen;
}

void BoardManager::SetThemeAcquired(BoardId board, ThemeIdentifier theme) {
    if (theme == ThemeIdentifier::none) {
        QuexDebug::LogError("Trying to acquire an invalid theme.");
        return;
    }
    const std::optional<BoardThemeData> old = RecordOf(board, theme);
    // The fields are owned, active and seen, in that order. A first record starts as owned,
    // inactive and seen. An existing one only gains ownership: {false, false, true} becomes {true,
    // false, true}.
    Store(board, theme,
          old ? BoardThemeData{true, old->isActive, old->hasBeenSeen} : BoardThemeData{true, false, true});
}

void BoardManager::SetThemeSeen(BoardId board, ThemeIdentifier theme) {
    if (theme == ThemeIdentifier::none) {
        QuexDebug::LogError("Trying to set an invalid theme as seen.");
        return;
    }
    const std::optional<BoardThemeData> old = RecordOf(board, theme);
    // Seeing a theme that has no record creates one that isn't owned, so the existence of a record
    // says nothing about ownership.
    Store(board, theme, old ? BoardThemeData{old->isOwned, old->isActive, true} : BoardThemeData{false, false, true});
}

void BoardManager::SetThemeActive(BoardId board, ThemeIdentifier theme, bool active) {
    if (theme == ThemeIdentifier::none) {
        QuexDebug::LogError("Trying to activate an invalid theme.");
        return;
    }
    const std::optional<BoardThemeData> old = RecordOf(board, theme);
    // The debug switch lifts the ownership condition but not the need for a record. The check
    // applies to switching off as well as on.
    if (!old || !(old->isOwned || Globals::DEBUG_ALL_BOARDS)) {
        QuexDebug::LogError("Theme id " + EnumName(theme) + " for board " + EnumName(board) +
                            " is not owned or data is not available. Activation aborted.");
        return;
    }
    // Touches this theme alone. The board's other themes keep their state, so more than one can be
    // active at once.
    Store(board, theme, {old->isOwned, active, old->hasBeenSeen});
}

bool BoardManager::HasAllThemesBeenSeen(BoardId board) {
    const auto& boards = InventorySave::boardThemeData();
    const auto found = boards.find(board);
    // An empty map has to be caught here, because `all_of` is true for an empty range.
    if (found == boards.end() || found->second.empty()) {
        return false;
    }
    const ThemeMap& records = found->second;
    if (!std::ranges::all_of(records, [](const auto& entry) { return entry.second.hasBeenSeen; })) {
        return false;
    }
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    // The records cover only themes that were seen or acquired, so the sizes are compared as well:
    // with two themes in the catalogue and one seen record, the answer is false. A board without
    // custom themes also gives false.
    return themes && records.size() == themes->size();
}

// Goes through the catalogue instead of the records, so a new theme without a record counts as
// unseen. A board without custom themes gives true, unlike in `HasAllThemesBeenSeen`.
bool BoardManager::AreAllNewThemesSeenForBoard(BoardId board) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(board);
    return !themes || std::ranges::all_of(*themes, [board](const auto& theme) {
        return !theme.isNewInThisUpdate || HasThemeBeenSeen(board, theme.identifier);
    });
}

bool BoardManager::IsBoardAbilityActive(BoardId board, BoardAbility ability) {
    // Abilities count only on the board the player currently rides, even if another board has the
    // matching theme active.
    if (board != PlayerSave::currentBoardId()) {
        return false;
    }
    const std::optional<HoverboardThemes::HoverboardTheme> theme = HoverboardThemes::GetThemeAbility(board, ability);
    return theme && IsThemeActive(board, theme->identifier);
}

bool BoardManager::IsCustomSetEquippedForBoard(BoardId board, int themeIndex) {
    return IsThemeActiveForUIIndex(board, themeIndex);
}

bool BoardManager::IsThemeActiveForUIIndex(BoardId board, int uiIndex) {
    return IsThemeActive(board, HoverboardThemes::GetThemeIdentifier(board, uiIndex));
}

// Writes every slot, so nothing shown for the previous board is left over. A board without themes
// ends with all slots off.
void BoardManager::ResetDisplayedCustomSets(BoardId newBoard) {
    const bool hasThemes = DoesBoardHaveThemes(newBoard);
    for (int slot = 0; slot < MAX_THEMES_PER_BOARD; ++slot) {
        _displayed->shown[slot] = hasThemes && IsThemeActiveForUIIndex(newBoard, slot);
    }
}

// Changes only what is shown. The theme's stored active state stays as it is, and an index outside
// the slots is ignored.
void BoardManager::DisplayCustomSet(int themeIndex, bool display) {
    if (IsValidSlot(themeIndex)) {
        _displayed->shown[themeIndex] = display;
    }
}

bool BoardManager::ShouldCustomSetBeDisplayed(int themeIndex) {
    // The range test comes first and guards the array access, so an invalid index reads as not
    // displayed.
    return IsValidSlot(themeIndex) && _displayed->shown[themeIndex];
}

BoardId BoardManager::GetCurrentlyShownBoard(ScreenContext context) {
    switch (context) {
        case ScreenContext::BoardScreen:
            return BoardScreenManager::Instance().currentlyShownBoardId;
        case ScreenContext::LimitedBoardPopup:
            return LimitedBoardPopupManager::instance().currentBoardId();
        case ScreenContext::BoardPromotionPopup: {
            Ref<BoardPromotion> promotion;
            // With no promotion running, `promotion` isn't dereferenced and the normal board
            // stands in.
            return PromotionManager::Instance().TryGetCurrentPromotion(promotion) ? promotion->BoardId()
                                                                                  : BoardId::normal;
        }
    }
    return BoardId::normal;
}

int BoardManager::GetCurrentlyShownHoverboardTheme(ScreenContext context) {
    switch (context) {
        case ScreenContext::LimitedBoardPopup:
            return LimitedBoardPopupManager::instance().currentlyShownThemeIndex;
        case ScreenContext::BoardScreen:
            return BoardScreenManager::Instance().currentlyShownThemeIndex;
        default:
            // The promotion popup lands here too, so it reports theme index 0.
            return 0;
    }
}

void BoardManager::SelectCurrentlyShownBoard(ScreenContext context) {
    UIModelController::SelectCurrentlyShownBoard(GetCurrentlyShownBoard(context));
    // Raised after the selection, so that listeners run once it has been made.
    boardSelected.Raise();
}

// Refreshes the board screen and then notifies listeners. It writes no theme record itself:
// storing the new state is the work of `SetThemeActive`.
void BoardManager::ChangeThemeActiveState(ScreenContext context, BoardAbility ability) {
    BoardScreenManager::Instance().ChangedDisplayedHoverboard(GetCurrentlyShownBoard(context));
    themeActiveStateChanged.Raise(ability);
}

}  // namespace zemlin
