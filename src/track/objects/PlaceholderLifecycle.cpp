/*
 * Registers the component with reflection as a plain Component that exposes no fields.
 */
#include "track/objects/PlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderLifecycle);

void PlaceholderLifecycle::Describe(TypeBuilder<PlaceholderLifecycle>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
