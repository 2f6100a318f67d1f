/*
 * Decides where one setting's scenery may spawn, takes instances from the pool and gives them back
 * once the camera nears them. CanSpawnAt tests environment and spacing; Spawn repeats neither
 * test, so a caller must ask first. Both rest on the z of the last spawn, which Spawn records and
 * Reset sets back.
 */
#include "track/theme/scenery/DistantObjectSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/random/QuexRandom.h"
#include "track/route/GamePositionRoot.h"
#include "track/theme/scenery/DistantEnvironmentController.h"
#include "track/theme/scenery/DistantObject.h"

namespace zemlin {

namespace {

/// How fast the projection grows past the minimum offset: a third of the extra distance.
constexpr float PROJECTION_GROWTH = 3;

}  // namespace

void DistantObjectSpawner::Reset() {
    for (const Ref<Transform>& instance : _spawnedTransforms) {
        if (instance) {
            PoolManager::Despawn(instance);
        }
    }
    _spawnedTransforms.clear();
    // Starting this far back lets a spawn at z 0 pass any spacing up to 1260.
    _lastSpawnGamePositionZ = -DistantEnvironmentController::SpawnDistance;
}

bool DistantObjectSpawner::CanSpawnAtEnvironmentKind(const EnvironmentKind& kind) const {
    const auto& kinds = Config.EnvironmentKind();
    return kinds.empty() || std::ranges::find(kinds, kind) != kinds.end();
}

bool DistantObjectSpawner::CanSpawnAt(float z, const EnvironmentKind& kind) const {
    // With a first distance of 500, a spacing of 900 and the last spawn at 1260, the next is
    // allowed from 2160 on.
    return CanSpawnAtEnvironmentKind(kind) && z >= Config.MinDistanceFirstSpawn() &&
           z >= _lastSpawnGamePositionZ + Config.MinDistanceBetween();
}

float DistantObjectSpawner::ProjectionFactor(float offsetX) {
    const float distance = std::abs(offsetX);
    // An offset of 250 gives 1; an offset of 1000 gives 1000 / (750 / 3 + 250) = 2.
    return distance / ((distance - MinimumXOffset) / PROJECTION_GROWTH + MinimumXOffset);
}

void DistantObjectSpawner::Spawn(float z, Vec3 camera, Transform& parent, QuexRandom& random) {
    const Ref<Transform> prefab = Config.GetRandomPrefab();
    // Leaving here draws nothing from the seeded generator and keeps the last spawn z, so the
    // spacing is not used up.
    if (!prefab) {
        return;
    }
    const Ref<Transform> instance = PoolManager::Spawn(prefab);
    instance->SetParent(&parent);
    float x = random.Range(Config.ProjectionSourceOffsetXMin(), Config.ProjectionSourceOffsetXMax());
    switch (Config.Side()) {
        case DistantObjectConfig::EnvironmentSide::Left:
            x = -x;
            break;
        case DistantObjectConfig::EnvironmentSide::Right:
            break;
        case DistantObjectConfig::EnvironmentSide::Both:
            // Only this case takes a second seeded value, so changing a setting's side shifts
            // every later draw of the run.
            if (random.Value() >= 0.5f) {
                x = -x;
            }
            break;
    }
    const float factor = ProjectionFactor(x);
    // Pushing the true z out by the factor makes the object first appear at z itself: with the
    // camera at 0, z 1260 and factor 2 it truly stands at 2520 and is drawn at 1260.
    const float trueZ = factor > 1 ? camera.z + (z - camera.z) * factor : z;
    if (const Ref<DistantObject> distant = instance->Owner().Get<DistantObject>()) {
        distant->Initialize({x, 0, trueZ}, camera, factor);
    }
    _spawnedTransforms.push_back(instance);
    _lastSpawnGamePositionZ = z;
}

void DistantObjectSpawner::CheckForDespawn(float cameraZ) {
    const GamePositionRoot& origin = *GamePositionRoot::Instance();
    std::erase_if(_spawnedTransforms, [&](const Ref<Transform>& instance) {
        if (!instance) {
            return true;
        }
        // The despawn distance is negative, so subtracting it puts the limit ahead of the camera:
        // at camera z 5000, anything drawn below 5090 goes back to the pool.
        if (origin.GetGamePosition(*instance).z >=
            cameraZ - DistantEnvironmentController::DistantObjectDespawnDistance) {
            return false;
        }
        PoolManager::Despawn(instance);
        return true;
    });
}

bool DistantObjectSpawner::HasSpawned(const Transform& instance) const {
    return std::ranges::any_of(_spawnedTransforms,
                               [&](const Ref<Transform>& spawned) { return spawned.Get() == &instance; });
}

}  // namespace zemlin
