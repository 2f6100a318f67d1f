/*
 * Registers the component with reflection as a plain Component that adds no fields.
 */
#include "track/environment/EnvironmentObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(EnvironmentObject);

void EnvironmentObject::Describe(TypeBuilder<EnvironmentObject>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
