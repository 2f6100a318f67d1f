/*
 * Registers the direction marker and its target field; LerpedTurn ignores a marker that has no
 * target.
 */
#include "track/objects/moving/MovingCarDirectionChange.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(MovingCarDirectionChange);

void MovingCarDirectionChange::Describe(TypeBuilder<MovingCarDirectionChange>& type) {
    type.Base<Component>().Field("_targetDirection", &MovingCarDirectionChange::_targetDirection);
}

}  // namespace zemlin
