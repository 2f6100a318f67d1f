/*
 * Moves a local position to the nearest point of a grid described by two registered fields.
 */
#include "presentation/scenery/SnapObject.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(SnapObject);

void SnapObject::Describe(TypeBuilder<SnapObject>& type) {
    type.Base<Component>().Field("spacing", &SnapObject::spacing).Field("offset", &SnapObject::offset);
}

void SnapObject::Snap() {
    Vec3 position = Node().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        if (spacing[axis] == 0) {
            continue;
        }
        // With spacing 10 and offset 5, 18 is 1.3 steps, which rounds to 1 and gives 15.
        const int steps = RoundToInt((position[axis] - offset[axis]) / spacing[axis]);
        position[axis] = static_cast<float>(steps) * spacing[axis] + offset[axis];
    }
    Node().SetLocalPosition(position);
}

// The values match the header's initialisers and must change with them; the object stays put until
// the next Snap.
void SnapObject::Reset() {
    spacing = {10, 10, 10};
    offset = {0, 0, 0};
}

}  // namespace zemlin
