/*
 * Offers its one template, in the current theme's version, to devices that meet the minimum
 * performance level, and settles that answer once.
 */
#include "track/objects/placeholders/PlaceholderPrefabProvider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderPrefabProvider);

void PlaceholderPrefabProvider::Describe(TypeBuilder<PlaceholderPrefabProvider>& type) {
    type.Base<PlaceholderPrefabProviderBase>()
        .Field("_prefab", &PlaceholderPrefabProvider::_prefab)
        .Field("MinDevicePerformance", &PlaceholderPrefabProvider::MinDevicePerformance);
}

void PlaceholderPrefabProvider::Evaluate() {
    InitializeCheck();
    if (evaluated) {
        return;
    }
    if (DeviceInfo::Instance().IsDeviceCapablePerformance(MinDevicePerformance)) {
        _prefabsToSpawn.push_back(GetThemedPrefab(_prefab));
    }
    // Set on a slow device too, so the list stays empty from then on, although PrefabCount still
    // gives 1.
    evaluated = true;
}

}  // namespace zemlin
