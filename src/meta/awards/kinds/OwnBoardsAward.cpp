/*
 * Counts the owned boards afresh from the catalogue's order at every measure and rechecks when a
 * board is unlocked.
 */
#include "meta/awards/kinds/OwnBoardsAward.h"

#include <algorithm>

#include "data/catalogues/Boards.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

void OwnBoardsAward::ActivateCurrentAwardTier() {
    BoardManager::boardUnlocked.Add(this, [this](BoardId) { Recheck(); });
    CheckAndUpdateProgress();
}

void OwnBoardsAward::DeactivateCurrentAwardTier() {
    // The listener is a lambda, which cannot be named again for removal, so it is dropped by its
    // owner.
    BoardManager::boardUnlocked.RemoveAll(this);
}

int OwnBoardsAward::Measure() {
    const auto boards = Boards::boardOrder();
    return static_cast<int>(std::count_if(boards.begin(), boards.end(), &BoardManager::IsBoardOwned));
}

}  // namespace zemlin
