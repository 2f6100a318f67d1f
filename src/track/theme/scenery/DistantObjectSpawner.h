#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "track/theme/scenery/DistantObjectConfig.h"

namespace zemlin {

class QuexRandom;

/// The objects of one distant-object setting that stand ahead of the runner now.
class DistantObjectSpawner {
public:
    /// World units to the side at which an object is drawn where it truly stands.
    static constexpr float MinimumXOffset = 250;

    explicit DistantObjectSpawner(DistantObjectConfig config) : Config(std::move(config)) { Reset(); }

    void Reset();
    bool CanSpawnAt(float gamePositionZ, const EnvironmentKind& kind) const;
    bool CanSpawnAtEnvironmentKind(const EnvironmentKind& kind) const;
    /// With the run's generator, for the position and side.
    void Spawn(float gamePositionZ, Vec3 cameraGamePosition, Transform& parent, QuexRandom& random);
    void CheckForDespawn(float cameraGamePositionZ);
    bool HasSpawned(const Transform& instance) const;

    /// How much farther than drawn an object is that stands that far to the side.
    static float ProjectionFactor(float offsetX);

    const std::vector<Ref<Transform>>& SpawnedTransforms() const { return _spawnedTransforms; }
    float LastSpawnGamePositionZ() const { return _lastSpawnGamePositionZ; }

    DistantObjectConfig Config;

private:
    std::vector<Ref<Transform>> _spawnedTransforms;
    float _lastSpawnGamePositionZ = 0;
};

}  // namespace zemlin
