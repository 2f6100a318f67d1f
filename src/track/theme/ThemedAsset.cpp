/*
 * Registers a marker component that describes no fields beyond its base.
 */
#include "track/theme/ThemedAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ThemedAsset);

void ThemedAsset::Describe(TypeBuilder<ThemedAsset>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
