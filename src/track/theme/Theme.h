#pragma once

// A theme is the look of a city. Placeholders on the track ask it for its own version of each generic template, the
// chunks ask it for the scenery models of each environment kind, and the theme manager writes its fog, sky and glow
// into the shaders' global values.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"
#include "presentation/rendering/RoofedCulling.h"
#include "track/environment/EnvironmentKind.h"
#include "track/environment/EnvironmentModelAssets.h"
#include "track/theme/GroundAssetGroup.h"
#include "track/theme/PreloadSetting.h"
#include "track/theme/ThemePreloadSetting.h"
#include "track/theme/TransitionConfig.h"
#include "track/theme/scenery/Background.h"
#include "track/theme/scenery/DistantObjectConfig.h"
#include "track/theme/scenery/EnvironmentBackground.h"

namespace engine {
class Material;
class SceneObject;
class Shader;
class SoundClip;
}  // namespace engine

namespace zemlin {

class ThemeEffect;

struct GenericAndThemePrefab {
    static void Describe(TypeBuilder<GenericAndThemePrefab>& type);

    Ref<SceneObject> GenericPrefab;
    Ref<SceneObject> ThemePrefab;
};

struct GenericAndThemePrefabGroup {
    static void Describe(TypeBuilder<GenericAndThemePrefabGroup>& type);

    std::string Name;
    std::vector<GenericAndThemePrefab> PrefabMappings;
};

/// A material for high-end devices with its cheaper stand-ins.
struct MaterialGroup {
    static void Describe(TypeBuilder<MaterialGroup>& type);

    std::string Name;
    Ref<Material> HighPerformance;
    Ref<Material> MediumPerformance;
    Ref<Material> LowPerformance;
};

class Theme : public Asset {
public:
    static void Describe(TypeBuilder<Theme>& type);

    /// World units from the camera to a background without layers.
    static constexpr float DefaultCameraDistanceToBackground = EnvironmentBackground::DistanceAhead;
    /// World units from the camera to where the fog has closed, unless a theme sets its own.
    static constexpr float DefaultFogEndDistance = 300;

    /// Builds the template and material maps for the device's performance level, once until the asset is made again.
    /// Every lookup does it first.
    void Initialize();
    /// Builds them afresh, as for a device of that level.
    void Initialize(DeviceInfo::PerformanceLevel level);

    /// Found with the theme's template, or with the generic one where the theme's is missing; not found for a template
    /// that the theme does not map.
    std::pair<bool, Ref<SceneObject>> TryGetThemePrefabFromGeneric(Ref<SceneObject> genericPrefab);
    std::pair<bool, Ref<SceneObject>> TryGetSynchronizedThemeAssetFromGeneric(Ref<SceneObject> genericPrefab);
    /// Never found on a high-end device.
    std::pair<bool, Ref<Material>> TryGetDevicePerformanceRelativeMaterial(Ref<Material> material);

    /// Sets the preload amounts of the theme's pools and starts filling them.
    void PrepoolPrefabs();
    void PrepoolPrefabs(DeviceInfo::PerformanceLevel level);
    void InitializeEnvironmentTransitions();
    bool ShouldIgnoreBase(const EnvironmentKind& kind) const;
    float GetCameraDistanceToClosestBackgroundLayer() const;
    std::string ThemePath() const { return "Assets/Themes/" + Name(); }

    bool TubeNoTrack = false;
    bool PillarsNoTrack = false;

    Ref<Shader> BackgroundLayerCommonMaterialShader() const { return _background.LayerCommonMaterialShader; }
    float BackgroundLayerSpacing() const { return _background.LayerSpacing; }
    float BackgroundSkylineLeftLimit() const { return _background.SkylineLeftLimit; }
    float BackgroundSkylineRightLimit() const { return _background.SkylineRightLimit; }
    std::vector<BackgroundLayer>& BackgroundLayers() { return _background.Layers; }
    const std::vector<BackgroundLayer>& BackgroundLayers() const { return _background.Layers; }
    std::vector<zemlin::BackgroundCulling>& BackgroundCulling() { return _background.Culling; }
    Color BackgroundCullingColor() const { return _background.BackgroundCullingColor; }
    Color BackgroundGradientTopColor() const { return _background.GradientTopColor; }
    Color BackgroundGradientBottomColor() const { return _background.GradientBottomColor; }
    float BackgroundGradientTop() const { return _background.GradientTop; }
    float BackgroundGradientBottom() const { return _background.GradientBottom; }
    Ref<Material> SkyBoxMaterial() const { return _background.SkyBoxMaterial; }

    const zemlin::DistantObjectGlobalConfig& DistantObjectGlobalConfig() const { return _distantObjectGlobalConfig; }
    const std::vector<DistantObjectConfig>& DistantObjectConfigs() const { return _distantObjectConfigs; }

    Color FogColor() const { return _fogColor; }
    float FogStartDistance() const { return _fogStartDistance; }
    float FogEndDistance() const { return _fogEndDistance; }
    float BackgroundStartDistance() const { return _backgroundStartDistance; }
    float DistantFogStartDistance() const { return _distantFogStartDistance; }
    float DistantFogEndDistance() const { return _distantFogEndDistance; }
    float DistantBackgroundStartDistance() const { return _distantBackgroundStartDistance; }

    Ref<Material> GlowGoldMaterial() const { return _glowGold; }
    Color GlowGoldColor() const { return _glowGoldColor; }
    float GlowGoldFalloff() const { return _glowGoldFalloff; }
    const std::vector<Ref<ThemeEffect>>& Effects() const { return _effects; }

    bool RoofedCullingEnabled() const { return _roofedCullingEnabled; }
    const std::vector<EnvironmentType>& RoofedCullingEnvironmentsHigh() const { return _roofedCullingEnvironmentsHigh; }
    const std::vector<EnvironmentType>& RoofedCullingEnvironmentsLow() const { return _roofedCullingEnvironmentsLow; }
    const std::vector<RoofedCulling::CustomRoofedCulling>& RoofedCullingEnvironmentsCustom() const {
        return _roofedCullingEnvironmentsCustom;
    }

    Ref<SoundClip> GameMusic() const { return _gameMusic; }
    Color RollImpactRockColor() const { return _rollImpactRockColor; }
    Color RollImpactDustColorMin() const { return _rollImpactDustColorMin; }
    Color RollImpactDustColorMax() const { return _rollImpactDustColorMax; }

    const std::vector<GenericAndThemePrefabGroup>& GenericToThemePrefabMappingGroups() const {
        return _prefabMappingsGeneric;
    }
    const std::vector<zemlin::RouteEnvironmentModelAssets>& RouteEnvironmentModelAssets() const {
        return _routeEnvironmentModelAssets;
    }
    GroundAssetGroup GroundAssets() const { return _groundAssets; }
    std::vector<TransitionConfig>& EnvironmentTransitionConfigs() { return _environmentTransitionConfigs; }

private:
    void WhenCreated() override;

    zemlin::Background _background;
    zemlin::DistantObjectGlobalConfig _distantObjectGlobalConfig;
    std::vector<DistantObjectConfig> _distantObjectConfigs;
    std::vector<TransitionConfig> _environmentTransitionConfigs;
    Color _fogColor;
    // World units from the camera. The fog thickens from its start to its end, and the background shows beyond its
    // own start; track is ready only about 1100 ahead, so a fog that has not closed by then shows the track's edge.
    float _fogStartDistance = 700;
    float _fogEndDistance = DefaultFogEndDistance;
    float _backgroundStartDistance = 1000;
    float _distantFogStartDistance = 850;
    float _distantFogEndDistance = 850;
    float _distantBackgroundStartDistance = 1500;
    Color _glowGoldColor;
    Ref<Material> _glowGold;
    float _glowGoldFalloff = 200;  ///< World units; also how far the camera draws the see-through effects.
    std::vector<Ref<ThemeEffect>> _effects;
    bool _roofedCullingEnabled = false;
    std::vector<EnvironmentType> _roofedCullingEnvironmentsHigh;
    std::vector<EnvironmentType> _roofedCullingEnvironmentsLow;
    std::vector<RoofedCulling::CustomRoofedCulling> _roofedCullingEnvironmentsCustom;
    Color _rollImpactRockColor = Color::WHITE;
    Color _rollImpactDustColorMin = Color::WHITE;
    Color _rollImpactDustColorMax = Color::WHITE;
    std::vector<MaterialGroup> _devicePerformanceRelativeMaterials;
    std::vector<GenericAndThemePrefabGroup> _prefabMappingsGeneric;
    std::vector<zemlin::RouteEnvironmentModelAssets> _routeEnvironmentModelAssets;
    GroundAssetGroup _groundAssets;
    std::vector<EnvironmentKind> _baseIgnoredEnvironmentKinds;
    Ref<SoundClip> _gameMusic;
    std::vector<ThemePreloadSetting> _themePreloadSettings;

    bool _initialized = false;
    std::unordered_map<const SceneObject*, Ref<SceneObject>> _genericToThemePrefabDict;
    std::unordered_map<const Material*, Ref<Material>> _devicePerformanceRelativeMaterialsDict;
};

}  // namespace zemlin
