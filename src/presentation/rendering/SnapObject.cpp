/*
 * Rounds an object's local position to a grid, one axis at a time, when Snap is called.
 */
#include "presentation/rendering/SnapObject.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(SnapObject);

void SnapObject::Describe(TypeBuilder<SnapObject>& type) {
    type.Base<Component>().Field("_spacing", &SnapObject::_spacing).Field("_offset", &SnapObject::_offset);
}

void SnapObject::Snap() {
    Vec3 position = Node().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        if (_spacing[axis] != 0) {
            // Whole steps are counted from the offset: with spacing 10 and offset 3, 17 gives
            // round(1.4) = 1 and lands on 13.
            position[axis] =
                std::round((position[axis] - _offset[axis]) / _spacing[axis]) * _spacing[axis] + _offset[axis];
        }
    }
    Node().SetLocalPosition(position);
}

}  // namespace zemlin
