/*
 * Keeps one preload amount per device performance level for a template and picks or changes the
 * one asked for. Theme::PrepoolPrefabs() adds the amounts of all levels up to the device's own, so
 * each is an extra on top of the lower levels, not a total.
 */
#include "track/theme/ThemePreloadSetting.h"

#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Transform.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(PreloadSetting);
ENGINE_REGISTER(SynchronizedThemeAsset);
ENGINE_REGISTER(ThemeConfig);
ENGINE_REGISTER(ThemedAsset);
ENGINE_REGISTER(ThemedTrack);

void ThemePreloadSetting::Describe(TypeBuilder<ThemePreloadSetting>& type) {
    type.Field("_prefabName", &ThemePreloadSetting::_prefabName)
        .Field("_prefab", &ThemePreloadSetting::_prefab)
        .Field("_preloadAmountLowPerf", &ThemePreloadSetting::_preloadAmountLowPerf)
        .Field("_preloadAmountMediumPerf", &ThemePreloadSetting::_preloadAmountMediumPerf)
        .Field("_preloadAmountHighPerf", &ThemePreloadSetting::_preloadAmountHighPerf);
}

// The name is copied once, so renaming the template later does not change it; without a template
// it stays empty.
ThemePreloadSetting::ThemePreloadSetting(Ref<Transform> prefab) : _prefab(prefab) {
    if (prefab) {
        _prefabName = prefab->Name();
    }
}

// Returns this level's own share only; the caller does the adding up.
int ThemePreloadSetting::GetPreloadAmount(DeviceInfo::PerformanceLevel level) const {
    switch (level) {
        case DeviceInfo::PerformanceLevel::High:
            return _preloadAmountHighPerf;
        case DeviceInfo::PerformanceLevel::Medium:
            return _preloadAmountMediumPerf;
        case DeviceInfo::PerformanceLevel::Low:
            return _preloadAmountLowPerf;
    }
    // Reached only by a value outside the three levels. The 0 returned adds nothing to the theme's
    // sum.
    QuexDebug::LogError("Unhandled performance level in preload settings");
    return 0;
}

// Replaces this level's share and leaves the other two alone, so raising Low also raises what
// Medium and High devices preload.
void ThemePreloadSetting::SetPreloadAmount(DeviceInfo::PerformanceLevel level, int amount) {
    switch (level) {
        case DeviceInfo::PerformanceLevel::High:
            _preloadAmountHighPerf = amount;
            break;
        case DeviceInfo::PerformanceLevel::Medium:
            _preloadAmountMediumPerf = amount;
            break;
        case DeviceInfo::PerformanceLevel::Low:
            _preloadAmountLowPerf = amount;
            break;
    }
    // Runs after the switch, so a level that matches no case changes nothing but is still printed.
    Console::Message(Format("{0} : {1} : {2}", level, amount, _prefabName));
}

void PreloadSetting::Describe(TypeBuilder<PreloadSetting>& type) {
    type.Base<Component>().Field("_preloadAmount", &PreloadSetting::_preloadAmount);
}

void SynchronizedThemeAsset::Describe(TypeBuilder<SynchronizedThemeAsset>& type) {
    type.Base<Component>()
        .Field("_themedComponents", &SynchronizedThemeAsset::_themedComponents)
        .Field("_canSynchronize", &SynchronizedThemeAsset::_canSynchronize);
}

void ThemeConfig::Describe(TypeBuilder<ThemeConfig>& type) {
    type.Base<Component>();
}

void ThemedAsset::Describe(TypeBuilder<ThemedAsset>& type) {
    type.Base<Component>();
}

void ThemedTrack::Describe(TypeBuilder<ThemedTrack>& type) {
    type.Base<Component>();
}

}  // namespace zemlin
