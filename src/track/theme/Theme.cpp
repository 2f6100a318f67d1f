#include "track/theme/Theme.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(Theme);

void Theme::Describe(TypeBuilder<Theme>& type) {
    type.Base<Asset>()
        .Field("_roofedCullingEnabled", &Theme::_roofedCullingEnabled)
        .Field("_roofedCullingEnvironmentsHigh", &Theme::_roofedCullingEnvironmentsHigh)
        .Field("_roofedCullingEnvironmentsLow", &Theme::_roofedCullingEnvironmentsLow)
        .Field("_roofedCullingEnvironmentsCustom", &Theme::_roofedCullingEnvironmentsCustom)
        .Field("_groundAssets", &Theme::_groundAssets);
}

}  // namespace zemlin
