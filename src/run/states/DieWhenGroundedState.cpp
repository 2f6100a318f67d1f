/*
 * Moves the runner down under gravity each frame and triggers death once the controller is
 * grounded, or once the height has stayed the same for StuckFrames frames in a row.
 */
#include "run/states/DieWhenGroundedState.h"

#include "engine/physics/CapsuleController.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"

namespace zemlin {

void DieWhenGroundedState::Enter(State& /*from*/) {
    _frameCount = 0;
}

void DieWhenGroundedState::OnUpdate() {
    const Ref<CapsuleController> controller = Game::Charactercontroller();
    if (controller && controller->IsGrounded()) {
        GameStateMachine::Instance().ActivateTrigger(GameStateMachine::DeathTriggerId);
        return;
    }
    Character& character = *Character::Instance();
    const float yBefore = character.GamePosition().y;
    character.MoveWithGravity();
    // A stopped clock also keeps the height unchanged, so those frames must not count as stuck.
    if (character.GamePosition().y != yBefore || Time::Scale() == 0) {
        _frameCount = 0;
        return;
    }
    if (++_frameCount >= StuckFrames) {
        GameStateMachine::Instance().ActivateTrigger(GameStateMachine::DeathTriggerId);
    }
}

}  // namespace zemlin
