#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The screen that ends a run with its score and coins.
class GameOverScreen {
public:
    // TODO(ui): raise it each time the screen is shown
    static inline constinit Event<> onGameOverScreenShown;
    /// As the run's coins start to count up.
    static inline constinit Event<> onCountUpStarted;
};

}  // namespace zemlin
