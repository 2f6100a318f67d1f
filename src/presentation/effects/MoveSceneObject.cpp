/*
 * Each frame this shifts the object along `vector` by the distance the camera covers, using the
 * camera's speed and not its position. The camera is looked up on the first frame that finds one,
 * and until then the object stays put.
 */
#include "presentation/effects/MoveSceneObject.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "run/camera/CharacterCamera.h"

namespace zemlin {

ENGINE_REGISTER(MoveSceneObject);

void MoveSceneObject::Describe(TypeBuilder<MoveSceneObject>& type) {
    type.Base<Component>()
        .Field("vector", &MoveSceneObject::vector)
        .Field("MaxMagnitude", &MoveSceneObject::MaxMagnitude)
        .Field("Speed", &MoveSceneObject::Speed)
        .Field("model", &MoveSceneObject::model)
        .Field("characterCamera", &MoveSceneObject::characterCamera)
        .Field("_speedMultiplier", &MoveSceneObject::_speedMultiplier);
}

void MoveSceneObject::UpdatePosition(Vec3 localPosition) {
    _startLocal = localPosition;
    Node().SetLocalPosition(localPosition);
}

void MoveSceneObject::EachFrame() {
    if (!characterCamera) {
        characterCamera = CharacterCamera::Instance();
        if (!characterCamera) {
            return;
        }
    }
    const float cameraSpeed = characterCamera->Speed();
    // The comparison is with the last speed taken up, so small changes add up: after 10.0, a speed
    // of 10.1 is passed over but 10.2 is taken.
    if (std::abs(cameraSpeed - _lastCameraSpeed) > MinCameraSpeedDelta) {
        _lastCameraSpeed = cameraSpeed;
        _startLocal = Node().LocalPosition();
    }
    Speed = cameraSpeed;
    // An infinite speed is stored above but moves nothing, and the next finite one replaces it.
    if (cameraSpeed > 0 && std::isfinite(_lastCameraSpeed)) {
        Node().SetLocalPosition(Node().LocalPosition() + vector * _lastCameraSpeed * _speedMultiplier * Time::Delta());
    }
}

}  // namespace zemlin
