/*
 * Binds the two private fields of a scenery kind to names for the type builder.
 */
#include "track/environment/EnvironmentKind.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void EnvironmentKind::Describe(TypeBuilder<EnvironmentKind>& type) {
    type.Field("_type", &EnvironmentKind::_type).Field("_density", &EnvironmentKind::_density);
}

}  // namespace zemlin
