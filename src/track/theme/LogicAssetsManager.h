#pragma once

#include <vector>

#include "foundation/singletons/SingletonComponent.h"
#include "track/environment/EnvironmentAssets.h"
#include "track/environment/EnvironmentKind.h"
#include "track/environment/EnvironmentObstacle.h"
#include "track/objects/BasicObstacle.h"
#include "track/objects/BlockerObstacle.h"

namespace zemlin {

struct BasicObstaclePrefab {
    static void Describe(TypeBuilder<BasicObstaclePrefab>& type);

    BasicObstacleType Type = BasicObstacleType::LightSignal;
    Ref<SceneObject> Prefab;
};

struct BlockerObstaclePrefab {
    static void Describe(TypeBuilder<BlockerObstaclePrefab>& type);

    BlockerObstacleType Type = BlockerObstacleType::BlockerStandard;
    Ref<SceneObject> Prefab;
};

struct EnvironmentObstaclePrefab {
    static void Describe(TypeBuilder<EnvironmentObstaclePrefab>& type);

    EnvironmentObstacleType Type = EnvironmentObstacleType::None;
    Ref<SceneObject> Prefab;
};

/// The catalogue of obstacle templates by type, for authoring.
struct ObstacleAssets {
    static void Describe(TypeBuilder<ObstacleAssets>& type);

    ObstacleAssets();

    std::vector<BasicObstaclePrefab> basicObstacles;
    std::vector<BasicObstaclePrefab> basicObstaclesWithCoins;
    std::vector<BlockerObstaclePrefab> blockerObstacles;
    std::vector<BlockerObstaclePrefab> blockerObstaclesWithCoins;
    std::vector<EnvironmentObstaclePrefab> environmentObstacles;
    std::vector<EnvironmentObstaclePrefab> environmentObstaclesExtended;
};

/// The track's logic templates that stay the same in every theme: the colliders and selectors laid beside the themed
/// models of tubes, stations and pillars.
class LogicAssetsManager : public SingletonComponent<LogicAssetsManager> {
public:
    static void Describe(TypeBuilder<LogicAssetsManager>& type);

    static bool HasEnvironmentSegmentLogic(EnvironmentType type);
    /// A pooled copy, for the caller to parent and place; none where there is no logic.
    Ref<Transform> SpawnEnvironmentSegmentLogic(EnvironmentType type, EnvironmentSequence sequence);
    void DespawnEnvironmentSegmentLogic(Ref<Transform> instance);

    ObstacleAssets obstacles;
    EnvironmentAssets environment;

private:
    void SubclassInitialize() override;
};

}  // namespace zemlin
