/*
 * Gives the in-game states their shared frame step and their access to the game, the runner and
 * the runner's colliders. A derived OnUpdate must call this one, or the metres stop counting.
 */
#include "run/states/InGameState.h"

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/CollisionNotifier.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

namespace zemlin {

InGameState::InGameState(int id) : State(id) {}

void InGameState::OnUpdate() {
    State::OnUpdate();
    TheGame().UpdateMeters();
}

// Dereferenced without a test, so call it only while the game scene exists; the same holds for
// TheCharacter.
Game& InGameState::TheGame() {
    return *Game::Instance();
}

Character& InGameState::TheCharacter() {
    return *Character::Instance();
}

namespace {

Ref<CapsuleCollider> RunnerTrigger() {
    const Ref<CollisionNotifier> notifier = Character::Instance()->CharacterTriggerNotifier;
    return notifier ? notifier->Owner().Get<CapsuleCollider>() : nullptr;
}

}  // namespace

bool InGameState::RunnerTriggerEnabled() {
    const Ref<CapsuleCollider> trigger = RunnerTrigger();
    // A runner without a trigger capsule counts as enabled, while setting it then does nothing.
    return !trigger || trigger->Enabled();
}

void InGameState::SetRunnerTriggerEnabled(bool enabled) {
    if (const Ref<CapsuleCollider> trigger = RunnerTrigger()) {
        trigger->SetEnabled(enabled);
    }
}

void InGameState::SetRunnerDetectsCollisions(bool detect) {
    if (const Ref<CapsuleController> controller = Game::Charactercontroller()) {
        controller->SetDetectCollisions(detect);
    }
}

}  // namespace zemlin
