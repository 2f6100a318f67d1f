#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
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
    // TODO(run): raise it as the last step of entering the menu
    /// The menu is shown, before and between runs.
    static inline Event<> OnMenuScreenShown;

    /// The run's seeded generator, which the track draws from.
    QuexRandom& RandomGenerator() { return _randomGenerator; }

    /// From the start of a run until the menu is entered.
    Variable<bool> IsInGame{false};

private:
    QuexRandom _randomGenerator;
};

}  // namespace zemlin
