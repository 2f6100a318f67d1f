#pragma once

#include "foundation/states/StateMachine.h"

namespace zemlin {

/// The menu: it closes the run that led here, puts the runner back at the start of a fresh track and stages the menu
/// scene. The play button of the front screen or the game-over screen starts the next run.
class MenuState : public State {
public:
    using State::State;

    void Enter(State& from) override;

private:
    static void PlaceMenuCamera();
};

}  // namespace zemlin
