/*
 * Keeps the board screen's shared state in one instance made on first use; showing a board records
 * its id, then resets its displayed custom sets.
 */
#include "ui/menus/boards/BoardScreenManager.h"

#include "engine/runtime/FirstUse.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

namespace {

constinit FirstUse<BoardScreenManager> _instance;

}  // namespace

BoardScreenManager& BoardScreenManager::Instance() {
    return *_instance;
}

void BoardScreenManager::ChangedDisplayedHoverboard(BoardId newBoard) {
    currentlyShownBoardId = newBoard;
    BoardManager::ResetDisplayedCustomSets(newBoard);
}

}  // namespace zemlin
