/*
 * Records how far along the track the checkpoint lies when the player enters the collision trigger
 * on the same object. The handler is added at creation and removed at destruction, so the trigger
 * does not call a checkpoint that is gone.
 */
#include "track/objects/CheckpointTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "run/character/Character.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

ENGINE_REGISTER(CheckpointTrigger);

void CheckpointTrigger::Describe(TypeBuilder<CheckpointTrigger>& type) {
    type.Base<Component>();
}

void CheckpointTrigger::WhenCreated() {
    // Without a trigger on this object the checkpoint does nothing.
    _trigger = Owner().Get<CharacterCollisionTrigger>();
    if (_trigger) {
        _trigger->OnCharacterEnter.Add(this, &CheckpointTrigger::OnCharacterEnter);
    }
}

void CheckpointTrigger::WhenDestroyed() {
    if (_trigger) {
        _trigger->OnCharacterEnter.Remove(this, &CheckpointTrigger::OnCharacterEnter);
    }
}

void CheckpointTrigger::OnCharacterEnter(CharacterCollisionTrigger& /*sender*/,
                                         const CharacterCollisionTrigger::EventArgs& /*args*/) {
    const Ref<Character> character = Character::Instance();
    if (!character) {
        return;
    }
    // The position is worked out at the moment of entry, not stored at creation. Only z is kept,
    // so the lane is not remembered.
    character->SetLastCheckpointGamePositionZ(GamePositionRoot::Instance()->GetGamePosition(Node()).z);
}

}  // namespace zemlin
