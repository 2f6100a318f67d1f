#pragma once

#include "foundation/UsingEngine.h"
#include "run/input/SwipeDir.h"

namespace zemlin {

class StateMachine;

/// The run's state machine, from the menu through the run to the death. Main thread only.
class GameStateMachine {
public:
    static StateMachine& Instance();

    // Reach the current state only if it is an in-game one; the menu, the intro and the death drop them.
    static void HandleSwipe(SwipeDir swipeDir);
    static void HandleDoubleTap();
};

}  // namespace zemlin
