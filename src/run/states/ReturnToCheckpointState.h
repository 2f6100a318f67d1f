#pragma once

#include "engine/math/Vectors.h"
#include "run/states/InGameState.h"

namespace zemlin {

/// A crash on the tutorial track: the runner drops for a moment, then glides back to the centre lane at its last
/// checkpoint and runs on.
class ReturnToCheckpointState : public InGameState {
public:
    static constexpr float ReturnToCheckpointDelay = 0.5f;     ///< Seconds of falling before the move back.
    static constexpr float ReturnToCheckpointDuration = 1.0f;  ///< Seconds of the move back.

    using InGameState::InGameState;

    void Enter(State& from) override;
    void OnUpdate() override;
    void Leave(State& to) override;

private:
    float _returnTime = 0;
    bool _startedMovingBack = false;
    Vec3 _initialPosition;
    Vec3 _targetPosition;
};

}  // namespace zemlin
