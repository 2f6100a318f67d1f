#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModel;

/// The runner's model and the animations that answer what the runner does.
// TODO(presentation): build the model and play the runner's clips on its events
class CharacterRendering : public Component {
public:
    static void Describe(TypeBuilder<CharacterRendering>& type);

    /// The scene's; none before it is loaded.
    static Ref<CharacterRendering> Instance();

    /// The runner's model's clip player; none until a model is built.
    Ref<ClipPlayer> CharacterAnimation() const { return _characterAnimation; }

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

private:
    Ref<ClipPlayer> _characterAnimation;
};

}  // namespace zemlin
