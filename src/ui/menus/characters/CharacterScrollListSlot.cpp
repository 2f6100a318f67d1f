/*
 * Switches a row slot's model and overlay on and off independently, and takes the model down while
 * keeping the slot itself.
 */
#include "ui/menus/characters/CharacterScrollListSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "storage/logging/QuexDebug.h"
#include "ui/menus/characters/CharacterModelRequest.h"
#include "ui/menus/characters/ScrollListCharacterUI.h"

namespace zemlin {

ENGINE_REGISTER(CharacterScrollListSlot);

void CharacterScrollListSlot::Describe(TypeBuilder<CharacterScrollListSlot>& type) {
    type.Base<Component>().Field("ui", &CharacterScrollListSlot::ui);
}

void CharacterScrollListSlot::SetEnabledState(bool modelShown, bool overlayShown) {
    // A hidden model is kept, so modelReady() stays true and it can be shown again without
    // loading.
    if (model) {
        model->SetActive(modelShown);
    }
    if (ui) {
        ui->Owner().SetActive(overlayShown);
        ui->isEnabled = overlayShown;
    }
}

void CharacterScrollListSlot::DestroyModel() {
    if (ui) {
        ui->OnModelDestroyed();
    } else {
        QuexDebug::LogError("CharacterScrollListSlot: Missing reference to UI on character " + EnumName(characterId));
    }
    if (model) {
        Destroy(model);
    }
    // Emptied at once so that modelReady() turns false and a second call destroys nothing.
    model = {};
}

}  // namespace zemlin
