/*
 * Registers the spacing and per-kind settings of distant scenery for reflection, and picks a
 * random template from a setting's list.
 */
#include "track/theme/scenery/DistantObjectConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"

namespace zemlin {

void DistantObjectGlobalConfig::Describe(TypeBuilder<DistantObjectGlobalConfig>& type) {
    type.Field("_globalMinDistanceFirstSpawn", &DistantObjectGlobalConfig::_globalMinDistanceFirstSpawn)
        .Field("_globalMinDistanceBetween", &DistantObjectGlobalConfig::_globalMinDistanceBetween);
}

void DistantObjectConfig::Describe(TypeBuilder<DistantObjectConfig>& type) {
    type.Field("_name", &DistantObjectConfig::_name)
        .Field("_prefabs", &DistantObjectConfig::_prefabs)
        .Field("_environmentSide", &DistantObjectConfig::_environmentSide)
        .Field("_environmentKind", &DistantObjectConfig::_environmentKind)
        .Field("_projectionSourceOffsetXMin", &DistantObjectConfig::_projectionSourceOffsetXMin)
        .Field("_projectionSourceOffsetXMax", &DistantObjectConfig::_projectionSourceOffsetXMax)
        .Field("_minDistanceFirstSpawn", &DistantObjectConfig::_minDistanceFirstSpawn)
        .Field("_minDistanceBetween", &DistantObjectConfig::_minDistanceBetween)
        .Field("_spawnProbability", &DistantObjectConfig::_spawnProbability);
}

// Returns null when the list is empty, and can also return an empty entry of the list, so the
// caller must test the result before it spawns.
Ref<Transform> DistantObjectConfig::GetRandomPrefab() const {
    if (_prefabs.empty()) {
        return nullptr;
    }
    // The index stays in range only if Between leaves out its upper bound: three prefabs must give
    // 0, 1 or 2.
    return _prefabs[static_cast<std::size_t>(SharedRandom().Between(0, static_cast<int>(_prefabs.size())))];
}

}  // namespace zemlin
