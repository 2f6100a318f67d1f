#include "foundation/components/ResetValuesOnDisable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(ResetValuesOnDisable);

void ResetValuesOnDisable::Describe(TypeBuilder<ResetValuesOnDisable>& type) {
    type.Base<Component>()
        .Field("_positionSpaceType", &ResetValuesOnDisable::_positionSpaceType)
        .Field("_rotationSpaceType", &ResetValuesOnDisable::_rotationSpaceType);
}

void ResetValuesOnDisable::InitValueResetters() {
    _start = {_positionSpaceType == SpaceType::World ? Node().Position() : Node().LocalPosition(),
              _rotationSpaceType == SpaceType::World ? Node().Rotation() : Node().LocalRotation()};
}

void ResetValuesOnDisable::ResetValues() {
    if (!_start) {
        return;
    }
    _positionSpaceType == SpaceType::World ? Node().SetPosition(_start->position)
                                           : Node().SetLocalPosition(_start->position);
    _rotationSpaceType == SpaceType::World ? Node().SetRotation(_start->rotation)
                                           : Node().SetLocalRotation(_start->rotation);
}

}  // namespace zemlin
