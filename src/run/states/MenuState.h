#pragma once

#include "foundation/states/StateMachine.h"

namespace zemlin {

/// The menu: it closes the run that led here, puts the runner back at the start of a fresh track and stages the menu
/// scene. A tap starts the next run until the front screens do.
class MenuState : public State {
public:
    using State::State;

    void Enter(State& from) override;
    void OnUpdate() override;

private:
    static void PlaceMenuCamera();
};

}  // namespace zemlin
