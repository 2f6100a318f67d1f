/*
 * Holds the logic templates of environment segments and a catalogue of obstacle prefabs, and
 * spawns pooled copies of the former. The environment type selects a group of templates and the
 * sequence selects the piece within it. Where either has no match, or the slot is empty, the
 * caller gets null. Spawned instances come back through the matching despawn call.
 */
#include "track/theme/LogicAssetsManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/HierarchyUtility.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(LogicAssetsManager);

void BasicObstaclePrefab::Describe(TypeBuilder<BasicObstaclePrefab>& type) {
    type.Field("Type", &BasicObstaclePrefab::Type).Field("Prefab", &BasicObstaclePrefab::Prefab);
}

void BlockerObstaclePrefab::Describe(TypeBuilder<BlockerObstaclePrefab>& type) {
    type.Field("Type", &BlockerObstaclePrefab::Type).Field("Prefab", &BlockerObstaclePrefab::Prefab);
}

void EnvironmentObstaclePrefab::Describe(TypeBuilder<EnvironmentObstaclePrefab>& type) {
    type.Field("Type", &EnvironmentObstaclePrefab::Type).Field("Prefab", &EnvironmentObstaclePrefab::Prefab);
}

void ObstacleAssets::Describe(TypeBuilder<ObstacleAssets>& type) {
    type.Field("basicObstacles", &ObstacleAssets::basicObstacles)
        .Field("basicObstaclesWithCoins", &ObstacleAssets::basicObstaclesWithCoins)
        .Field("blockerObstacles", &ObstacleAssets::blockerObstacles)
        .Field("blockerObstaclesWithCoins", &ObstacleAssets::blockerObstaclesWithCoins)
        .Field("environmentObstacles", &ObstacleAssets::environmentObstacles)
        .Field("environmentObstaclesExtended", &ObstacleAssets::environmentObstaclesExtended);
}

// Seeds an entry with a null prefab for each listed type, so a new catalogue already has its
// slots. The plain and the with-coins lists get the same types in the same order.
ObstacleAssets::ObstacleAssets() {
    for (const BasicObstacleType type :
         {BasicObstacleType::LightSignal, BasicObstacleType::Bush, BasicObstacleType::BushMix,
          BasicObstacleType::BushAndPowerbox, BasicObstacleType::Dumpster}) {
        basicObstacles.push_back({type, nullptr});
        basicObstaclesWithCoins.push_back({type, nullptr});
    }
    for (const BlockerObstacleType type :
         {BlockerObstacleType::BlockerStandard, BlockerObstacleType::BlockerRoll, BlockerObstacleType::BlockerJump}) {
        blockerObstacles.push_back({type, nullptr});
        blockerObstaclesWithCoins.push_back({type, nullptr});
    }
    for (const EnvironmentObstacleType type :
         {EnvironmentObstacleType::Pillar, EnvironmentObstacleType::Station, EnvironmentObstacleType::Gates}) {
        environmentObstacles.push_back({type, nullptr});
    }
    // The extended list starts with a station alone, not with the three types of the list above.
    environmentObstaclesExtended.push_back({EnvironmentObstacleType::Station, nullptr});
}

void LogicAssetsManager::Describe(TypeBuilder<LogicAssetsManager>& type) {
    type.Base<SingletonComponentBase>()
        .Field("obstacles", &LogicAssetsManager::obstacles)
        .Field("environment", &LogicAssetsManager::environment);
}

void LogicAssetsManager::SubclassInitialize() {
    // Keeps the world placement, so that the change of parent does not move the node.
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::WorldPlacement);
}

bool LogicAssetsManager::HasEnvironmentSegmentLogic(EnvironmentType type) {
    // Has to name the same types as the switch in SpawnEnvironmentSegmentLogic; otherwise existing
    // logic is passed over or undefined logic is asked for. True speaks for the type only: a
    // single piece of it may still have no template.
    return type == EnvironmentType::Tube || type == EnvironmentType::Pillars || type == EnvironmentType::Station;
}

Ref<Transform> LogicAssetsManager::SpawnEnvironmentSegmentLogic(EnvironmentType type, EnvironmentSequence sequence) {
    // Points into `environment` without copying. The default case returns, so the pointer is set
    // whenever the second switch is reached.
    const EnvironmentSequentialSegments* segments = nullptr;
    switch (type) {
        case EnvironmentType::Tube:
            segments = &environment.tube;
            break;
        case EnvironmentType::Station:
            segments = &environment.station;
            break;
        case EnvironmentType::Pillars:
            segments = &environment.pillars;
            break;
        default:
            // Only an undefined type is logged; an unmatched sequence or an empty slot gives null
            // silently.
            QuexDebug::Log(Format("No logic defined for environment type {0}", type));
            return nullptr;
    }
    Ref<Transform> prefab;
    // Tube with Mid, for example, reads environment.tube.Mid.
    switch (sequence) {
        case EnvironmentSequence::Start:
            prefab = segments->Start;
            break;
        case EnvironmentSequence::Mid:
            prefab = segments->Mid;
            break;
        case EnvironmentSequence::End:
            prefab = segments->End;
            break;
        default:
            return nullptr;
    }
    return prefab ? PoolManager::Spawn(prefab) : nullptr;
}

void LogicAssetsManager::DespawnEnvironmentSegmentLogic(Ref<Transform> instance) {
    // No list of spawned instances is kept here, so the caller must hold on to the reference in
    // order to return it.
    PoolManager::Despawn(instance);
}

}  // namespace zemlin
