#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"

namespace zemlin {

/// The run controller: it starts, ends and revives runs, and tells everyone else when.
// TODO(run): the run itself
class Game : public Component {
public:
    /// Found in the scene on first use; none before the game scene is loaded.
    static Ref<Game> Instance();

    /// A run has started.
    static inline Event<> OnGameStarted;
    /// A run has ended and the menu is entered.
    static inline Event<> OnGameEnded;

    /// From the start of a run until the menu is entered.
    Variable<bool> IsInGame{false};
};

}  // namespace zemlin
