/*
 * Narrows trigger entries to colliders tagged "Player" and passes them on with this component as
 * the sender, so that one handler can serve several triggers.
 */
#include "track/objects/CharacterCollisionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CharacterCollisionTrigger);

void CharacterCollisionTrigger::Describe(TypeBuilder<CharacterCollisionTrigger>& type) {
    type.Base<Component>();
}

void CharacterCollisionTrigger::WhenTriggerEntered(Collider& other) {
    if (other.HasTag("Player") && OnCharacterEnter.HasHandlers()) {
        OnCharacterEnter.Raise(*this, EventArgs{});
    }
}

}  // namespace zemlin
