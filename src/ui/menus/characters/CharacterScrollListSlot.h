#pragma once

#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModelRequest;
class ScrollListCharacterUI;

/// One place in the character screen's row: its character, the small model that it holds or waits for, and the
/// overlay drawn over it. It holds at most one model and one request.
class CharacterScrollListSlot : public Component {
public:
    static void Describe(TypeBuilder<CharacterScrollListSlot>& type);

    bool modelReady() const { return static_cast<bool>(model); }
    void SetEnabledState(bool modelShown, bool overlayShown);
    /// Tells the overlay first, so that it shows its loading look again.
    void DestroyModel();

    int index = -1;  ///< Until the screen gives it its place.
    CharacterId characterId{};
    int themeIndex = 0;  ///< The outfit of the model that it holds or will hold.
    Ref<SceneObject> model;
    Ref<ScrollListCharacterUI> ui;
    Shared<CharacterModelRequest> request;
};

}  // namespace zemlin
