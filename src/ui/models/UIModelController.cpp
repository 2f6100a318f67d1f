#include "ui/models/UIModelController.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "save/facades/PlayerSave.h"

namespace zemlin {

ENGINE_REGISTER(UIModelController);

void UIModelController::Describe(TypeBuilder<UIModelController>& type) {
    type.Base<Component>().Field("CelebrationPopupAnchor", &UIModelController::CelebrationPopupAnchor);
}

Ref<UIModelController> UIModelController::Instance() {
    return Scene::FindFirst<UIModelController>();
}

Ref<SceneObject> UIModelController::ModelPrefab() {
    // TODO(ui): the controller's own field, once it sits in the game scene
    return Resources::Load<SceneObject>("Prefabs/Menu/CharacterModel");
}

void UIModelController::SelectCurrentlyShownBoard(BoardId board) {
    PlayerSave::SetCurrentBoardId(board);
    OnChangedCurrentlyShownHoverboard.Raise();
}

}  // namespace zemlin

namespace zemlin {

// TODO(ui): the celebration's character, board, background and tunnel
Ref<SceneObject> UIModelController::ShowCharacterInCelebration(CharacterId /*character*/, int /*themeIndex*/,
                                                               ModelScreen /*screen*/, bool /*cache*/) {
    return {};
}

void UIModelController::ActivateCelebrationBoardWithStripes(BoardId /*board*/, ModelScreen /*screen*/) {}

void UIModelController::SetDiscoLightBackground() {}

void UIModelController::DeactivateCelebrationTunnel() {}

void UIModelController::DeactivateCelebrationPopupModels() {}

void UIModelController::DeactivateModelScreen(ModelScreen /*screen*/) {}

}  // namespace zemlin
