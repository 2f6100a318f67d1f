/*
 * Registers the group with the engine and describes its section list as a reflected field.
 */
#include "track/route/RouteSectionGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(RouteSectionGroup);

void RouteSectionGroup::Describe(TypeBuilder<RouteSectionGroup>& type) {
    type.Base<Component>().Field("_routeSections", &RouteSectionGroup::_routeSections);
}

}  // namespace zemlin
