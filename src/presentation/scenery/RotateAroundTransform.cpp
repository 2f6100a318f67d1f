/*
 * Folds the wheel and the mouse into a stored distance and pair of angles, then places the object
 * from those each frame. Nothing is read back from the object's own position, so it follows a
 * moving target and undoes any other move.
 */
#include "presentation/scenery/RotateAroundTransform.h"

#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(RotateAroundTransform);

void RotateAroundTransform::Describe(TypeBuilder<RotateAroundTransform>& type) {
    type.Base<Component>()
        .Field("_target", &RotateAroundTransform::_target)
        .Field("_offset", &RotateAroundTransform::_offset)
        .Field("_eulerAngles", &RotateAroundTransform::_eulerAngles)
        .Field("_distance", &RotateAroundTransform::_distance)
        .Field("_lastMousePosition", &RotateAroundTransform::_lastMousePosition);
}

void RotateAroundTransform::EachFrame() {
    if (!_target) {
        return;
    }
    _distance += Input::Wheel() * Time::Delta() * WheelZoom;
    if (Input::PointerIsDown()) {
        Drag();
    } else {
        // Zero marks that no drag is under way, so the next press does not jump by the distance
        // the pointer travelled while the button was up.
        _lastMousePosition = Vec2(0);
    }
    const Vec3 lookedAt = _target->Position() + _offset;
    // At zero angles the view stands straight behind the point, the distance away along the
    // forward axis.
    Node().SetPosition(lookedAt - FromEuler(_eulerAngles) * axis::FORWARD * _distance);
    Node().LookAt(lookedAt, axis::UP);
}

void RotateAroundTransform::Drag() {
    const Vec2 mouse = Input::Pointer();
    if (_lastMousePosition == Vec2(0)) {
        // The first frame of a drag measures from the pointer itself, so it moves nothing.
        _lastMousePosition = mouse;
    }
    const Vec2 moved = mouse - _lastMousePosition;
    _eulerAngles.x = Clamp(_eulerAngles.x - moved.y, -MaxPitch, MaxPitch);
    _eulerAngles.y += moved.x;
    _lastMousePosition = mouse;
}

}  // namespace zemlin
