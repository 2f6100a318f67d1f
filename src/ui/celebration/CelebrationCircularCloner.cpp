/*
 * Builds a ring of copies of one object once, at creation. `WhenCreated` settles the radius first,
 * because `CalcCenterOffset` reads it for each copy, then places, turns and parents the copies.
 */
#include "ui/celebration/CelebrationCircularCloner.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(CelebrationCircularCloner);

void CelebrationCircularCloner::Describe(TypeBuilder<CelebrationCircularCloner>& type) {
    type.Base<Component>()
        .Field("_targetObject", &CelebrationCircularCloner::_targetObject)
        .Field("_copyCount", &CelebrationCircularCloner::_copyCount)
        .Field("_destroyOriginal", &CelebrationCircularCloner::_destroyOriginal)
        .Field("_axis", &CelebrationCircularCloner::_axis)
        .Field("_alignToCloner", &CelebrationCircularCloner::_alignToCloner)
        .Field("_radius", &CelebrationCircularCloner::_radius);
}

Vec3 CelebrationCircularCloner::CalcCenterOffset(int index) const {
    // With four copies on the Z axis and a radius of 1.45, index 1 gets a quarter turn and lands
    // at about (0, 1.45, 0).
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / static_cast<float>(_copyCount);
    const float along = _radius * std::cos(angle);
    const float across = _radius * std::sin(angle);
    switch (_axis) {
        case Axis::Z:
            return {along, across, 0};
        case Axis::Y:
            return {along, 0, across};
        case Axis::X:
            return {0, along, across};
    }
    return Vec3(0);
}

void CelebrationCircularCloner::WhenCreated() {
    // The casts keep the fraction: 2500 by 1200 gives 2.08 and the narrow circle, while exactly 2
    // keeps the set radius.
    if (static_cast<float>(Display::Height()) / static_cast<float>(Display::Width()) > TALL_SCREEN_RATIO) {
        _radius = TALL_SCREEN_RADIUS;
    }
    if (!_targetObject) {
        return;
    }
    const Vec3 clonerPosition = Node().LocalPosition();
    const Quat targetRotation = _targetObject->Node().LocalRotation();
    const Vec3 targetScale = _targetObject->Node().LocalScale();
    for (int index = 0; index < _copyCount; ++index) {
        const Vec3 offset = CalcCenterOffset(index);
        const Quat rotation = _alignToCloner ? LookAlong(Node().Up(), clonerPosition - offset) : targetRotation;
        // The copy stands at the offset itself, not at the cloner's position plus it.
        const Ref<SceneObject> copy = Instantiate(_targetObject, offset, rotation);
        copy->Node().SetParent(Ref<Transform>(&Node()), Keep::WorldPlacement);
        // Keeping the world placement may change the local scale, so the target's own is put back
        // after parenting.
        copy->Node().SetLocalScale(targetScale);
    }
    if (_destroyOriginal) {
        Destroy(_targetObject);
        // The reference is emptied so that it does not point at a destroyed object.
        _targetObject = {};
    }
}

}  // namespace zemlin
