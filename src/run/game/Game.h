#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"

namespace zemlin {

/// The run controller of the game scene.
class Game : public Component {
public:
    // TODO(run): cache the controller of the game scene
    /// Never searches: false until the game scene's controller has been reached.
    static bool IsInstantiated() { return false; }
    static Ref<Game> Instance() { return nullptr; }

    /// From the start of a run until the menu is entered again.
    Variable<bool> IsInGame{false};
};

}  // namespace zemlin
