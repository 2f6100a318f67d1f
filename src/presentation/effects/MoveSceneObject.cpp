#include "presentation/effects/MoveSceneObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(MoveSceneObject);

void MoveSceneObject::Describe(TypeBuilder<MoveSceneObject>& type) {
    type.Base<Component>().Field("_speedMultiplier", &MoveSceneObject::_speedMultiplier);
}

void MoveSceneObject::UpdatePosition(Vec3 localPosition) {
    _startLocal = localPosition;
    Node().SetLocalPosition(localPosition);
}

}  // namespace zemlin
