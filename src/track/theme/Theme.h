#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"
#include "presentation/rendering/RoofedCulling.h"
#include "track/environment/EnvironmentKind.h"
#include "track/theme/GroundAssetGroup.h"

namespace zemlin {

/// The look of a city: its scenery, its ground and where its roofs hide the sky.
// TODO(track): fog, sky, backgrounds, environment models, template mappings and pre-pooling
class Theme : public Asset {
public:
    static void Describe(TypeBuilder<Theme>& type);

    bool RoofedCullingEnabled() const { return _roofedCullingEnabled; }
    const std::vector<EnvironmentType>& RoofedCullingEnvironmentsHigh() const { return _roofedCullingEnvironmentsHigh; }
    const std::vector<EnvironmentType>& RoofedCullingEnvironmentsLow() const { return _roofedCullingEnvironmentsLow; }
    const std::vector<RoofedCulling::CustomRoofedCulling>& RoofedCullingEnvironmentsCustom() const {
        return _roofedCullingEnvironmentsCustom;
    }

    GroundAssetGroup GroundAssets() const { return _groundAssets; }

    /// Gives the city's own version of a generic template, when it has one.
    bool TryGetThemePrefabFromGeneric(const Ref<SceneObject>& /*genericPrefab*/,
                                      Ref<SceneObject>& /*themePrefab*/) const {
        return false;  // TODO(track): look the template up in the theme's mapping
    }

private:
    bool _roofedCullingEnabled = false;
    std::vector<EnvironmentType> _roofedCullingEnvironmentsHigh;
    std::vector<EnvironmentType> _roofedCullingEnvironmentsLow;
    std::vector<RoofedCulling::CustomRoofedCulling> _roofedCullingEnvironmentsCustom;
    GroundAssetGroup _groundAssets;
};

}  // namespace zemlin
