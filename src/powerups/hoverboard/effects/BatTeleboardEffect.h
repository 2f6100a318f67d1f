#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "engine/scene/Routine.h"
#include "powerups/hoverboard/effects/ATeleboardEffect.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace zemlin {

/// The runner vanishes into a flight of bats that crosses to the new lane, and reappears in a puff of smoke. The
/// flight lasts exactly as long as the teleport's lane change.
///
/// The reappearing runs on the shared routine runner, not on this effect: whatever happens to the effect meanwhile,
/// the runner must be shown again.
class BatTeleboardEffect : public ATeleboardEffect {
public:
    static void Describe(TypeBuilder<BatTeleboardEffect>& type);

    void StartTeleBoardEffect() override;
    void ResetTeleboardEffect() override { _overrideEnd = true; }

    Vec3 pos{0};  ///< Where the flight started, carried forward with the runner.

protected:
    void EachFrame() override;
    void LateInFrame() override;

    Routine Reappear();

    Ref<ClipPlayer> _animation;
    std::string _leftAnimationName;
    std::string _rightAnimationName;
    Ref<Transform> _endPoof;
    Vec3 _offset{0};
    float _reappearDelay = 0.2f;  ///< Seconds after the flight before the runner shows.
    bool _overrideEnd = false;
    bool _correctEndYPos = false;
    RoutineHandle _reappear;
};

}  // namespace zemlin
