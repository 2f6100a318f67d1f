#pragma once

#include "run/states/InGameState.h"

namespace zemlin {

/// On foot: the runner moves forward at the level speed, jumps, rolls, changes lanes, rides a hoverboard on a double
/// tap, and dies on a critical hit.
class RunningState : public InGameState {
public:
    using InGameState::InGameState;

    void Enter(State& from) override;
    void OnUpdate() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void HandleDoubleTap() override;
    void HandleCriticalHit() override;
};

}  // namespace zemlin
