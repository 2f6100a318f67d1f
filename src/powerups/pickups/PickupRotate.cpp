/*
 * Sets a visual's rotation from the absolute time passed in instead of adding a step each frame,
 * so skipped frames cause no drift. Activation, through the track object's event or a direct call,
 * stores the current z and raises the flag that a caller tests before it asks for a turn.
 */
#include "powerups/pickups/PickupRotate.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(PickupRotate);

void PickupRotate::Describe(TypeBuilder<PickupRotate>& type) {
    type.Base<Component>()
        .Field("_target", &PickupRotate::_target)
        .Field("_speed", &PickupRotate::_speed)
        .Field("_rotatePhase", &PickupRotate::_rotatePhase)
        .Field("_localEuler", &PickupRotate::_localEuler);
}

void PickupRotate::WhenCreated() {
    if (const Ref<TrackObject> trackObject = Owner().Get<TrackObject>()) {
        trackObject->OnActivate.Add(this, &PickupRotate::TrackObject_OnActivate);
        trackObject->OnDeactivate.Add(this, &PickupRotate::TrackObject_OnDeactivate);
    }
    _willRotate = false;
}

void PickupRotate::WhenDestroyed() {
    _willRotate = false;
}

void PickupRotate::PhasedRotate(float time) {
    // At 1 s, with speed 180, phase 0.9 and z 100, the angle is 180 + 90 = 270 degrees.
    _localEuler.y = _speed * time + _worldPosZ * _rotatePhase;
    if (_target) {
        _target->SetLocalEuler(_localEuler);
    }
}

void PickupRotate::Activate() {
    _worldPosZ = Node().Position().z;
    _willRotate = true;
}

}  // namespace zemlin
