/*
 * Registers a component and describes its preload amount as a field, with no further behaviour
 * here.
 */
#include "track/theme/PreloadSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PreloadSetting);

void PreloadSetting::Describe(TypeBuilder<PreloadSetting>& type) {
    type.Base<Component>().Field("_preloadAmount", &PreloadSetting::_preloadAmount);
}

}  // namespace zemlin
