#pragma once

#include "net/device/DeviceInfo.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

namespace zemlin {

/// One template, spawned only on devices fast enough for it. The first evaluation fixes the answer for good, even if
/// the city changes later.
class PlaceholderPrefabProvider : public PlaceholderPrefabProviderBase {
public:
    static void Describe(TypeBuilder<PlaceholderPrefabProvider>& type);

    int PrefabCount() const override { return 1; }
    void Evaluate() override;
    Ref<Transform> GetPrefab(int /*index*/) const override { return _prefab; }

    Ref<Transform> Prefab() const { return _prefab; }
    void SetPrefab(Ref<Transform> prefab) { _prefab = std::move(prefab); }

    DeviceInfo::PerformanceLevel MinDevicePerformance = DeviceInfo::PerformanceLevel::Low;

private:
    Ref<Transform> _prefab;
    bool evaluated = false;
};

}  // namespace zemlin
