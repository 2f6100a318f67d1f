#include "ui/menus/boards/HoverboardStickerManager.h"

#include "data/catalogues/Boards.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

namespace {

bool IsBought(PurchaseData::UnlockType unlock) {
    return unlock == PurchaseData::UnlockType::Coins || unlock == PurchaseData::UnlockType::Keys;
}

}  // namespace

bool HoverboardStickerManager::ShouldShowHoverboardStickerFlow() {
    return OnboardingSave::ShouldShowStickersForHoverboards();
}

// The catalogue flags no board theme as new, so only whole boards count.
int HoverboardStickerManager::GetNumberOfNewHoverboardsAndThemes() {
    if (UserSave::isFreshInstall()) {
        return 0;
    }
    int count = 0;
    const auto& catalogue = Boards::boardData();
    for (const BoardId board : Boards::boardOrder()) {
        const auto entry = catalogue.find(board);
        if (entry != catalogue.end() && entry->second.isNewInThisUpdate && BoardManager::IsBoardActive(board) &&
            !BoardManager::HasBoardBeenSeen(board) && !BoardManager::IsBoardOwned(board)) {
            ++count;
        }
    }
    return count;
}

bool HoverboardStickerManager::IsAnyBoardOrAbilityFree() {
    const auto& catalogue = Boards::boardData();
    for (const BoardId board : Boards::boardOrder()) {
        const auto entry = catalogue.find(board);
        if (entry != catalogue.end() && IsBought(entry->second.unlockType) && entry->second.price == 0 &&
            !entry->second.isPartOfBundle && BoardManager::IsBoardActive(board) && !BoardManager::IsBoardOwned(board)) {
            return true;
        }
    }
    return false;
}

}  // namespace zemlin
