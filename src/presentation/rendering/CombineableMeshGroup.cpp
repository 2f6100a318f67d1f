/*
 * Registers a component with no fields or behaviour of its own; its presence on an object is what
 * counts.
 */
#include "presentation/rendering/CombineableMeshGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(CombineableMeshGroup);

void CombineableMeshGroup::Describe(TypeBuilder<CombineableMeshGroup>& type) {
    type.Namespace("Quex.Common.Visuals").Base<Component>();
}

}  // namespace zemlin
