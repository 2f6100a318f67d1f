#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"

namespace zemlin {

/// How many copies of a theme template to have ready, by the device's performance level. A device preloads the amounts
/// of its own level and of every level below it.
class ThemePreloadSetting {
public:
    static void Describe(TypeBuilder<ThemePreloadSetting>& type);

    ThemePreloadSetting() = default;
    explicit ThemePreloadSetting(Ref<Transform> prefab);

    Ref<Transform> Prefab() const { return _prefab; }
    const std::string& PrefabName() const { return _prefabName; }

    /// 0, and a log line, for a level that is not Low, Medium or High.
    int GetPreloadAmount(DeviceInfo::PerformanceLevel level) const;
    void SetPreloadAmount(DeviceInfo::PerformanceLevel level, int amount);

private:
    std::string _prefabName;
    Ref<Transform> _prefab;
    int _preloadAmountLowPerf = 0;
    int _preloadAmountMediumPerf = 0;
    int _preloadAmountHighPerf = 0;
};

/// On a generic template: how many copies of the theme's version of it to have ready.
class PreloadSetting : public Component {
public:
    static void Describe(TypeBuilder<PreloadSetting>& type);

    int PreloadAmount() const { return _preloadAmount; }

private:
    int _preloadAmount = 1;
};

/// Lists the components of a themed object that follow the theme.
class SynchronizedThemeAsset : public Component {
public:
    static void Describe(TypeBuilder<SynchronizedThemeAsset>& type);

    const std::vector<Ref<Component>>& ThemedComponents() const { return _themedComponents; }
    bool CanSynchronize() const { return _canSynchronize; }
    void SetCanSynchronize(bool canSynchronize) { _canSynchronize = canSynchronize; }

private:
    std::vector<Ref<Component>> _themedComponents;
    bool _canSynchronize = true;
};

/// Marks a theme's configuration object.
class ThemeConfig : public Component {
public:
    static void Describe(TypeBuilder<ThemeConfig>& type);
};

/// Marks an object that a theme provides.
class ThemedAsset : public Component {
public:
    static void Describe(TypeBuilder<ThemedAsset>& type);
};

/// Marks a piece of track that a theme provides.
class ThemedTrack : public Component {
public:
    static void Describe(TypeBuilder<ThemedTrack>& type);
};

}  // namespace zemlin
