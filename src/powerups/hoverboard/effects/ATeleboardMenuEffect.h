#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModel;

/// A teleport theme's effect in the menus' board previews, started and ended around each preview teleport.
class ATeleboardMenuEffect : public Component {
public:
    static void Describe(TypeBuilder<ATeleboardMenuEffect>& type);

    /// `boardOnly`: the preview shows the board without a character.
    virtual void Initialize(Ref<Transform> root, bool boardOnly);
    virtual void StartTeleboardEffect(float duration, Ref<CharacterModel> characterModel) = 0;
    virtual void EndTeleboardEffect(float duration, Ref<CharacterModel> characterModel) = 0;

protected:
    Ref<Transform> _rootTransform;
    bool _boardOnly = false;
};

}  // namespace zemlin
