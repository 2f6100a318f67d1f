/*
 * Brings the runner back to the last checkpoint in two timed phases: a short fall under gravity,
 * then an eased glide. One clock, restarted on entry, picks the phase, and a flag lets the glide's
 * setup run once. The glide works with the controller off, collisions stopped and critical hits
 * ignored, and Leave undoes all three along with the kill switch that Enter turned off.
 */
#include "run/states/ReturnToCheckpointState.h"

#include "engine/physics/CapsuleController.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"

namespace zemlin {

namespace {

constexpr int CENTRE_LANE = 1;
constexpr float CENTRE_LANE_X = 20;  ///< Across the route.

// Eases in and out for s from 0 to 1, without clamping s. At s = 0.25 the factor is 0.1875 -
// 0.03125, about 0.16 of the way.
float SmoothStep(float from, float to, float s) {
    return from + (to - from) * (3 * s * s - 2 * s * s * s);
}

void EnableController(bool enabled) {
    if (const Ref<CapsuleController> controller = Game::Charactercontroller()) {
        controller->SetEnabled(enabled);
    }
}

}  // namespace

void ReturnToCheckpointState::Enter(State& /*from*/) {
    Character& character = TheCharacter();
    character.SetKillSwitchEnabled(false);
    _returnTime = 0;
    _startedMovingBack = false;
    character.SetTrackIndexTarget(CENTRE_LANE);
    character.SetTrackIndexCurrent(CENTRE_LANE);
    character.SetTrackIndexPosition(CENTRE_LANE);
    character.SetTrackMovement(0);
    character.SetTrackMovementNext(0);
    character.SetIgnoredMovement(0);
}

void ReturnToCheckpointState::OnUpdate() {
    InGameState::OnUpdate();
    _returnTime += Time::Delta();
    Character& character = TheCharacter();
    if (_returnTime < ReturnToCheckpointDelay) {
        character.MoveWithGravity();
        return;
    }
    if (!_startedMovingBack) {
        _startedMovingBack = true;
        EnableController(false);
        character.ImmuneToCriticalHit = true;
        character.StopColliding = true;
        character.NotifyOnTutorialMoveBackToCheckPoint(true);
        _initialPosition = character.GamePosition();
        _targetPosition = {0, _initialPosition.y, character.LastCheckpointGamePositionZ()};
    }
    // Seconds serve directly as the curve's 0 to 1 parameter, which works because the glide lasts
    // exactly one second; another duration would need a division here.
    const float s = _returnTime - ReturnToCheckpointDelay;
    if (s < ReturnToCheckpointDuration) {
        character.SetGamePosition({SmoothStep(_initialPosition.x, _targetPosition.x, s),
                                   SmoothStep(_initialPosition.y, _targetPosition.y, s),
                                   SmoothStep(_initialPosition.z, _targetPosition.z, s)});
        return;
    }
    // The last glide frame stops short of s = 1, so the exact target is set once.
    character.SetGamePosition(_targetPosition);
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::RunningTriggerId);
}

void ReturnToCheckpointState::Leave(State& to) {
    Character& character = TheCharacter();
    character.x = CENTRE_LANE_X;
    character.SetKillSwitchEnabled(true);
    character.StopColliding = false;
    character.ImmuneToCriticalHit = false;
    EnableController(true);
    if (to.Id() == GameStateMachine::RunningStateId) {
        character.NotifyOnTutorialStartFromCheckPoint();
    }
}

}  // namespace zemlin
