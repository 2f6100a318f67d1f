/*
 * Copies a master's local x and z into this object's own local position, so the two line up where
 * their parents share the same frame.
 */
#include "presentation/scenery/PointConstraint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(PointConstraint);

void PointConstraint::Describe(TypeBuilder<PointConstraint>& type) {
    type.Base<Component>().Field("transformCached", &PointConstraint::transformCached);
}

void PointConstraint::LateInFrame() {
    if (!transformCached) {
        return;
    }
    const Vec3 master = transformCached->LocalPosition();
    Node().SetLocalPosition({master.x, 0, master.z});
}

}  // namespace zemlin
