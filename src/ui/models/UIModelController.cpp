#include "ui/models/UIModelController.h"

#include "save/facades/PlayerSave.h"

namespace zemlin {

void UIModelController::SelectCurrentlyShownBoard(BoardId board) {
    PlayerSave::SetCurrentBoardId(board);
    OnChangedCurrentlyShownHoverboard.Raise();
}

}  // namespace zemlin
