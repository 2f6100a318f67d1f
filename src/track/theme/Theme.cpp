/*
 * Turns a theme's authored lists into fast lookups and pool sizes. Initialize() builds two maps
 * keyed by object address, one from generic to theme templates and one from high-end to cheaper
 * materials, and the three TryGet methods call it first, so callers need no set-up.
 * PrepoolPrefabs() reads the lists directly and works without the maps. The performance level
 * decides which materials are mapped and how many copies are preloaded.
 */
#include "track/theme/Theme.h"

#include <algorithm>

#include "engine/audio/SoundClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/effects/ThemeEffect.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/placeholders/PlaceholderPrefab.h"
#include "track/theme/EnvironmentTransitionController.h"

namespace zemlin {

namespace {

using Level = DeviceInfo::PerformanceLevel;

// PrepoolPrefabs() compares these with <=, so the enum's values must rise from Low to High for its
// sums to come out right.
constexpr Level LEVELS_FROM_LOW[] = {Level::Low, Level::Medium, Level::High};

// A half-filled mapping is passed over both when the maps are built and when the pools are sized,
// so null never becomes a key.
bool BothSet(const GenericAndThemePrefab& mapping) {
    return mapping.GenericPrefab && mapping.ThemePrefab;
}

}  // namespace

ENGINE_REGISTER(Theme);

void GenericAndThemePrefab::Describe(TypeBuilder<GenericAndThemePrefab>& type) {
    type.Field("GenericPrefab", &GenericAndThemePrefab::GenericPrefab)
        .Field("ThemePrefab", &GenericAndThemePrefab::ThemePrefab);
}

void GenericAndThemePrefabGroup::Describe(TypeBuilder<GenericAndThemePrefabGroup>& type) {
    type.Field("Name", &GenericAndThemePrefabGroup::Name)
        .Field("PrefabMappings", &GenericAndThemePrefabGroup::PrefabMappings);
}

void MaterialGroup::Describe(TypeBuilder<MaterialGroup>& type) {
    type.Field("Name", &MaterialGroup::Name)
        .Field("HighPerformance", &MaterialGroup::HighPerformance)
        .Field("MediumPerformance", &MaterialGroup::MediumPerformance)
        .Field("LowPerformance", &MaterialGroup::LowPerformance);
}

// The two lookup maps and _initialized are left out because Initialize() derives them from the
// fields listed here.
void Theme::Describe(TypeBuilder<Theme>& type) {
    type.Base<Asset>()
        .Field("TubeNoTrack", &Theme::TubeNoTrack)
        .Field("PillarsNoTrack", &Theme::PillarsNoTrack)
        .Field("_background", &Theme::_background)
        .Field("_distantObjectGlobalConfig", &Theme::_distantObjectGlobalConfig)
        .Field("_distantObjectConfigs", &Theme::_distantObjectConfigs)
        .Field("_environmentTransitionConfigs", &Theme::_environmentTransitionConfigs)
        .Field("_fogColor", &Theme::_fogColor)
        .Field("_fogStartDistance", &Theme::_fogStartDistance)
        .Field("_fogEndDistance", &Theme::_fogEndDistance)
        .Field("_backgroundStartDistance", &Theme::_backgroundStartDistance)
        .Field("_distantFogStartDistance", &Theme::_distantFogStartDistance)
        .Field("_distantFogEndDistance", &Theme::_distantFogEndDistance)
        .Field("_distantBackgroundStartDistance", &Theme::_distantBackgroundStartDistance)
        .Field("_glowGoldColor", &Theme::_glowGoldColor)
        .Field("_glowGold", &Theme::_glowGold)
        .Field("_glowGoldFalloff", &Theme::_glowGoldFalloff)
        .Field("_effects", &Theme::_effects)
        .Field("_roofedCullingEnabled", &Theme::_roofedCullingEnabled)
        .Field("_roofedCullingEnvironmentsHigh", &Theme::_roofedCullingEnvironmentsHigh)
        .Field("_roofedCullingEnvironmentsLow", &Theme::_roofedCullingEnvironmentsLow)
        .Field("_roofedCullingEnvironmentsCustom", &Theme::_roofedCullingEnvironmentsCustom)
        .Field("_rollImpactRockColor", &Theme::_rollImpactRockColor)
        .Field("_rollImpactDustColorMin", &Theme::_rollImpactDustColorMin)
        .Field("_rollImpactDustColorMax", &Theme::_rollImpactDustColorMax)
        .Field("_devicePerformanceRelativeMaterials", &Theme::_devicePerformanceRelativeMaterials)
        .Field("_prefabMappingsGeneric", &Theme::_prefabMappingsGeneric)
        .Field("_routeEnvironmentModelAssets", &Theme::_routeEnvironmentModelAssets)
        .Field("_groundAssets", &Theme::_groundAssets)
        .Field("_baseIgnoredEnvironmentKinds", &Theme::_baseIgnoredEnvironmentKinds)
        .Field("_gameMusic", &Theme::_gameMusic)
        .Field("_themePreloadSettings", &Theme::_themePreloadSettings);
}

void Theme::WhenCreated() {
    // The maps wait for the first lookup: the device's level may not be known yet while assets load.
    _initialized = false;
}

// Does nothing once the maps exist, whatever level they were built for. After a call to the
// overload with an explicit level, lookups therefore keep using that level.
void Theme::Initialize() {
    if (!_initialized) {
        Initialize(DeviceInfo::Instance().performanceLevel());
    }
}

// Clears both maps first, so entries for another level or for mappings since removed do not
// linger.
void Theme::Initialize(DeviceInfo::PerformanceLevel level) {
    _genericToThemePrefabDict.clear();
    _devicePerformanceRelativeMaterialsDict.clear();
    for (const GenericAndThemePrefabGroup& group : _prefabMappingsGeneric) {
        for (const GenericAndThemePrefab& mapping : group.PrefabMappings) {
            if (!BothSet(mapping)) {
                continue;
            }
            // Where a generic template is mapped twice, the later mapping replaces the earlier
            // one. The key is the raw pointer, so only the very same object matches, not one with
            // an equal name.
            _genericToThemePrefabDict[mapping.GenericPrefab.Get()] = mapping.ThemePrefab;
            // The theme's template itself gets the component, not a copy. The check keeps a
            // rebuild, or a template shared by several mappings, from adding a second one.
            if (!mapping.ThemePrefab->Get<PlaceholderPrefab>()) {
                mapping.ThemePrefab->Add<PlaceholderPrefab>();
            }
        }
    }
    // At High the material map stays empty, so every material lookup reports not found.
    if (level != Level::High) {
        for (const MaterialGroup& group : _devicePerformanceRelativeMaterials) {
            // There is no fallback between levels: on a Medium device a group without a medium
            // material gets no entry, even if its low one is set.
            const Ref<Material> cheaper = level == Level::Medium ? group.MediumPerformance : group.LowPerformance;
            if (group.HighPerformance && cheaper) {
                _devicePerformanceRelativeMaterialsDict[group.HighPerformance.Get()] = cheaper;
            }
        }
    }
    // Set last, once both maps are filled, so the parameterless overload returns early from now
    // on.
    _initialized = true;
}

std::pair<bool, Ref<SceneObject>> Theme::TryGetThemePrefabFromGeneric(Ref<SceneObject> genericPrefab) {
    Initialize();
    const auto found = _genericToThemePrefabDict.find(genericPrefab.Get());
    // A null argument is rejected here, before any branch below asks it for its name.
    if (!genericPrefab || found == _genericToThemePrefabDict.end()) {
        return {false, nullptr};
    }
    // Initialize() stores only set templates, so this is reached only if the stored reference has
    // become empty since. The generic template then stands in and the result still counts as
    // found.
    if (!found->second) {
        QuexDebug::Log(
            "Theme.TryGetThemePrefabFromGeneric(): generic prefab is set, but theme specific missing. "
            "Setting theme prefab to generic " +
            genericPrefab->Name());
        return {true, genericPrefab};
    }
    return {true, found->second};
}

std::pair<bool, Ref<SceneObject>> Theme::TryGetSynchronizedThemeAssetFromGeneric(Ref<SceneObject> genericPrefab) {
    Initialize();
    const auto found = _genericToThemePrefabDict.find(genericPrefab.Get());
    if (!genericPrefab || found == _genericToThemePrefabDict.end()) {
        return {false, nullptr};
    }
    // Unlike TryGetThemePrefabFromGeneric(), an emptied reference counts as not found here, and
    // the generic template is not offered in its place.
    if (!found->second) {
        QuexDebug::LogFormat(this,
                             "Theme.TryGetSharedThemePrefabFromGeneric(): generic prefab is set, but theme specific "
                             "missing. Generic: {0}",
                             genericPrefab->Name());
        return {false, nullptr};
    }
    return {true, found->second};
}

// False means that the theme has no substitute for this material at the level the maps were built
// for; the material returned with it is null.
std::pair<bool, Ref<Material>> Theme::TryGetDevicePerformanceRelativeMaterial(Ref<Material> material) {
    Initialize();
    const auto found = _devicePerformanceRelativeMaterialsDict.find(material.Get());
    if (!material || found == _devicePerformanceRelativeMaterialsDict.end()) {
        return {false, nullptr};
    }
    return {true, found->second};
}

void Theme::PrepoolPrefabs() {
    // Only the preload settings depend on the level, so a theme without them never asks the device.
    PrepoolPrefabs(_themePreloadSettings.empty() ? Level::High : DeviceInfo::Instance().performanceLevel());
}

// Works in two passes, first the amounts on the generic templates and then the theme's own
// settings. Both assign rather than add, so where they reach the same pool the theme's setting
// wins.
void Theme::PrepoolPrefabs(DeviceInfo::PerformanceLevel level) {
    for (const GenericAndThemePrefabGroup& group : _prefabMappingsGeneric) {
        for (const GenericAndThemePrefab& mapping : group.PrefabMappings) {
            if (!BothSet(mapping)) {
                continue;
            }
            // The amount is read from the generic template but applied to the pool of the theme's
            // template. A generic template without a PreloadSetting leaves that pool's amount
            // alone.
            if (const Ref<PreloadSetting> preload = mapping.GenericPrefab->Get<PreloadSetting>()) {
                PoolManager::GetPrefabPool(&mapping.ThemePrefab->Node())->preloadAmount = preload->PreloadAmount();
            }
        }
    }
    for (const ThemePreloadSetting& setting : _themePreloadSettings) {
        // Amounts build up from the lowest level to the device's own. With 2 for Low, 3 for Medium
        // and 4 for High, a Low device preloads 2, a Medium one 2 + 3 = 5 and a High one 2 + 3 + 4
        // = 9.
        int amount = 0;
        for (const Level met : LEVELS_FROM_LOW) {
            if (met <= level) {
                amount += setting.GetPreloadAmount(met);
            }
        }
        // A sum of zero leaves the pool's amount as it was, so a theme setting cannot be used to
        // switch off an amount set in the first pass.
        if (amount > 0 && setting.Prefab()) {
            PoolManager::GetPrefabPool(setting.Prefab())->preloadAmount = amount;
        }
    }
    // Comes after both passes so that balancing starts from the final amounts.
    PoolManager::TriggerPoolBalancing();
}

void Theme::InitializeEnvironmentTransitions() {
    // Iterates by reference because Initialize() has to act on the stored configs, not on copies.
    // All of them are initialized before the controller is instantiated.
    for (TransitionConfig& config : _environmentTransitionConfigs) {
        config.Initialize();
    }
    EnvironmentTransitionController::Instantiate();
}

// Compares whole kinds with ==, and an empty list ignores none.
bool Theme::ShouldIgnoreBase(const EnvironmentKind& kind) const {
    return std::ranges::find(_baseIgnoredEnvironmentKinds, kind) != _baseIgnoredEnvironmentKinds.end();
}

float Theme::GetCameraDistanceToClosestBackgroundLayer() const {
    const BackgroundLayer* closest = nullptr;
    for (const BackgroundLayer& layer : _background.Layers) {
        // The highest index counts as closest; of layers that share it, the first in the list is
        // kept.
        if (!closest || layer.LayerIndex > closest->LayerIndex) {
            closest = &layer;
        }
    }
    if (!closest) {
        return DefaultCameraDistanceToBackground;
    }
    // Each index step brings a layer nearer by one spacing, and the layer's own z offset is added
    // on top. With a spacing of 50, index 2 and an offset of 10, the result is 10 - 100 = 90 units
    // less than the default distance.
    return closest->OffsetFromLayerDefault().z - _background.LayerSpacing * static_cast<float>(closest->LayerIndex) +
           DefaultCameraDistanceToBackground;
}

}  // namespace zemlin
