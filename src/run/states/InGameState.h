#pragma once

#include "foundation/states/StateMachine.h"
#include "run/input/SwipeDir.h"

namespace zemlin {

/// The base of the states that play the run: running, the flights, the pogo stick and the return to a checkpoint.
/// Only these take the player's swipes and double taps; the base ignores them.
// TODO(run): take the run controller, the runner and the camera, and count the metres each frame
class InGameState : public State {
public:
    using State::State;

    virtual void HandleSwipe(SwipeDir /*swipeDir*/) {}
    virtual void HandleDoubleTap() {}
};

}  // namespace zemlin
