#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The runner's model and the animations that answer what the runner does.
// TODO(presentation): build the model and play the runner's clips on its events
class CharacterRendering : public Component {
public:
    static void Describe(TypeBuilder<CharacterRendering>& type);

    /// The scene's; none before it is loaded.
    static Ref<CharacterRendering> Instance();

    /// The runner's model's clip player; none until a model is built.
    Ref<ClipPlayer> CharacterAnimation() const { return _characterAnimation; }

private:
    Ref<ClipPlayer> _characterAnimation;
};

}  // namespace zemlin
