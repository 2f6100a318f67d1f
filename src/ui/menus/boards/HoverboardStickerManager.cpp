/*
 * Answers the badge questions by walking the board catalogue and the custom themes afresh on each
 * call, with nothing cached. Inactive boards are left out of both walks, together with their
 * themes.
 */
#include "ui/menus/boards/HoverboardStickerManager.h"

#include "data/catalogues/Boards.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "ui/menus/boards/HoverboardOverlayHelper.h"

namespace zemlin {

bool HoverboardStickerManager::ShouldShowHoverboardStickerFlow() {
    return OnboardingSave::ShouldShowStickersForHoverboards();
}

bool HoverboardStickerManager::IsAnyBoardOrAbilityFree() {
    const auto& boards = Boards::boardData();
    for (const BoardId id : Boards::boardOrder()) {
        const auto found = boards.find(id);
        // An id in the display order may have no catalogue entry. This test must come first, since
        // the entry is dereferenced below.
        if (found == boards.end() || !BoardManager::IsBoardActive(id)) {
            continue;
        }
        const Boards::Board& board = found->second;
        // An owned board still counts if one of its themes is free and not yet owned.
        if ((PurchaseData::IsFreeForCoinsOrKeys(board.unlockType, board.price) && !BoardManager::IsBoardOwned(id)) ||
            HoverboardOverlayHelper::BoardHasFreeThemes(id)) {
            return true;
        }
    }
    return false;
}

int HoverboardStickerManager::GetNumberOfNewHoverboardsAndThemes() {
    // On a fresh install nothing counts as new, whatever the catalogue flags say.
    if (UserSave::isFreshInstall()) {
        return 0;
    }
    int count = 0;
    const auto& boards = Boards::boardData();
    for (const BoardId id : Boards::boardOrder()) {
        const auto found = boards.find(id);
        if (found != boards.end() && found->second.isNewInThisUpdate && BoardManager::IsBoardActive(id) &&
            !BoardManager::HasBoardBeenSeen(id) && !BoardManager::IsBoardOwned(id)) {
            ++count;
        }
    }
    // Themes are counted on their own, whether or not their board was counted above: an active,
    // new, unseen and unowned board with two new unseen themes adds 1 + 2 = 3. For a theme only
    // the seen state is tested, not ownership.
    for (const auto& [board, themes] : HoverboardThemes::hoverboardCustomThemes()) {
        if (!BoardManager::IsBoardActive(board)) {
            continue;
        }
        for (const HoverboardThemes::HoverboardTheme& theme : themes) {
            if (theme.isNewInThisUpdate && !BoardManager::HasThemeBeenSeen(board, theme.identifier)) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace zemlin
