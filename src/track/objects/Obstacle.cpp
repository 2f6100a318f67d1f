/*
 * Registers the base of the obstacle kinds as abstract, with no fields.
 */
#include "track/objects/Obstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(Obstacle);

void Obstacle::Describe(TypeBuilder<Obstacle>& type) {
    type.Base<Component>().Abstract();
}

}  // namespace zemlin
