#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The runner's model: the current character in its outfit, with its blob shadow and the board under its feet.
// TODO(presentation): build the character and mount its board
class CharacterModel : public Component {
public:
    bool IsVisibleShadow() const { return _isVisibleShadow; }
    void SetIsVisibleShadow(bool visible) {
        // TODO(presentation): show or hide the blob shadow
        _isVisibleShadow = visible;
    }

    /// Destroys the board model mounted under the character.
    void RemoveCurrentHoverboard() {
        // TODO(presentation): destroy the mounted board
    }

    /// The board's attach point; none while the model has none.
    Ref<SceneObject> GetHoverboardSceneObject() const {
        // TODO(presentation): the board attach point
        return {};
    }

private:
    bool _isVisibleShadow = true;
};

}  // namespace zemlin
