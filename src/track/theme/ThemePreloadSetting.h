#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"

namespace engine {
class Transform;
}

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

}  // namespace zemlin
