/*
 * Raises Triggered when a collider tagged Player comes in, and works out the box's far end from
 * the transform and collider that WhenCreated looks up.
 */
#include "run/character/CharacterPassTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPassTrigger);

void CharacterPassTrigger::Describe(TypeBuilder<CharacterPassTrigger>& type) {
    type.Base<TrackEventTrigger>();
}

void CharacterPassTrigger::WhenCreated() {
    _transform = Node();
    _box = Owner().Get<BoxCollider>();
}

float CharacterPassTrigger::EndPosition() const {
    const float z = _transform ? _transform->Position().z : Node().Position().z;
    // With z 100, centre 2 and size 10 this gives 107; without a box, 100.
    return _box ? z + _box->Centre().z + _box->Size().z / 2 : z;
}

void CharacterPassTrigger::WhenTriggerEntered(engine::Collider& other) {
    if (other.HasTag("Player")) {
        Triggered.Raise(*this);
    }
}

}  // namespace zemlin
