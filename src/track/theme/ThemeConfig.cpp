/*
 * Registers a marker component that adds no fields to its base.
 */
#include "track/theme/ThemeConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(ThemeConfig);

void ThemeConfig::Describe(TypeBuilder<ThemeConfig>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
