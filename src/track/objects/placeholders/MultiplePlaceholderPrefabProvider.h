#pragma once

#include <span>
#include <vector>

#include "net/device/DeviceInfo.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

namespace zemlin {

/// One template that a placeholder may spawn, with its weight.
struct GenericSpawnInfo {
    static void Describe(TypeBuilder<GenericSpawnInfo>& type);

    Ref<SceneObject> Target;
    float Weight = 1;
    DeviceInfo::PerformanceLevel MinDevicePerformance = DeviceInfo::PerformanceLevel::Low;
};

/// Picks one of its templates, at random or by weight, or spawns them all. Entries that need a faster device are
/// dropped once. A template marked not to repeat is shared across providers: none of the providers that list it
/// picks again what the last of them picked.
class MultiplePlaceholderPrefabProvider : public PlaceholderPrefabProviderBase {
public:
    static void Describe(TypeBuilder<MultiplePlaceholderPrefabProvider>& type);

    int PrefabCount() const override { return static_cast<int>(_prefabList.size()); }
    void Evaluate() override;
    /// None for an entry without a template.
    Ref<Transform> GetPrefab(int index) const override;

    std::span<const GenericSpawnInfo> PrefabList() const { return _prefabList; }

protected:
    void Initialize() override;

    virtual void RecomputePickingList();
    virtual bool NeedRecomputePickingList() const;
    virtual bool CanPickPrefab(const Ref<SceneObject>& prefab) const;
    virtual Ref<SceneObject> SelectPrefab();

private:
    bool IsNonRepeatableSpawned(const Ref<SceneObject>& prefab) const;

    bool _spawnWeighted = false;
    bool _spawnAll = false;
    std::vector<GenericSpawnInfo> _prefabList;
    float _weightSum = 0;
    Ref<SceneObject> _lastSelectedObject;
    std::vector<Ref<SceneObject>> _nonRepeatablePrefabs;
    std::vector<GenericSpawnInfo> _prefabPickingList;
};

}  // namespace zemlin
