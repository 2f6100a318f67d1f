#include "ui/menus/boards/BoardScreenManager.h"

#include "engine/scene/Scene.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

Ref<BoardScreenManager> BoardScreenManager::Instance() {
    return Scene::FindFirst<BoardScreenManager>();
}

void BoardScreenManager::ChangedDisplayedHoverboard(BoardId board) {
    currentlyShownBoardId = board;
    BoardManager::ResetDisplayedCustomSets(board);
    // TODO(menus): show the board's model again
}

}  // namespace zemlin
