#include "ui/models/UIModelController.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "save/facades/PlayerSave.h"

namespace zemlin {

Ref<SceneObject> UIModelController::ModelPrefab() {
    // TODO(ui): the controller's own field, once it sits in the game scene
    return Resources::Load<SceneObject>("Prefabs/Menu/CharacterModel");
}

void UIModelController::SelectCurrentlyShownBoard(BoardId board) {
    PlayerSave::SetCurrentBoardId(board);
    OnChangedCurrentlyShownHoverboard.Raise();
}

void UIModelController::ActivateGameOverModel() {
    // TODO(ui): build the saved character under the game-over anchor
}

void UIModelController::DeactivateModelScreen(ModelScreen /*screen*/) {
    // TODO(ui): hide that screen's model and its anchor
}

}  // namespace zemlin
