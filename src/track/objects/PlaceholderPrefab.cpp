/*
 * Registers the component with reflection as a plain Component without fields.
 */
#include "track/objects/PlaceholderPrefab.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderPrefab);

void PlaceholderPrefab::Describe(TypeBuilder<PlaceholderPrefab>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
