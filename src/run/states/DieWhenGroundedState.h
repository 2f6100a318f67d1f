#pragma once

#include "foundation/states/StateMachine.h"

namespace zemlin {

/// The fall after a crash: the dead runner drops until it lands, or until it has hung still for a few frames.
class DieWhenGroundedState : public State {
public:
    /// Frames without vertical movement after which a falling runner counts as landed.
    static constexpr int StuckFrames = 4;

    using State::State;

    void Enter(State& from) override;
    void OnUpdate() override;

private:
    int _frameCount = 0;
};

}  // namespace zemlin
