#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModel;

/// Plays the runner's animations and builds its model.
// TODO(presentation): the model, its clips and the answers to the runner's events
class CharacterRendering : public Component {
public:
    /// The scene's; none before it is loaded.
    static Ref<CharacterRendering> Instance() {
        // TODO(presentation): found in the scene once
        return Scene::FindFirst<CharacterRendering>();
    }

    /// Builds the character model and its animation lists.
    void Initialize() {
        // TODO(presentation): build the model of the current character and outfit
    }

    /// A new model for the current character and outfit, in place of the old one.
    Ref<CharacterModel> RecreateCharacterModel() {
        // TODO(presentation): build the model again
        return characterModel;
    }

    /// Stops a teleport effect that is running and shows the character again.
    void ResetTeleportFx() {
        // TODO(presentation): stop the teleport effect
    }

    Ref<CharacterModel> characterModel;
};

}  // namespace zemlin
