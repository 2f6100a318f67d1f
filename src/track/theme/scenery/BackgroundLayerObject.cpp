/*
 * Registers a marker component for layer objects; it describes nothing beyond its base.
 */
#include "track/theme/scenery/BackgroundLayerObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(BackgroundLayerObject);

void BackgroundLayerObject::Describe(TypeBuilder<BackgroundLayerObject>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
