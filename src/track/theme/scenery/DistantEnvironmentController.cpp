/*
 * Spawns distant scenery ahead of the runner and keeps it updated. WhenStarted builds one spawner
 * per theme config, sizes the prefab pools and subscribes to the menu event; a theme without
 * configs leaves the controller idle. Each frame LateInFrame turns the runner's progress into
 * spawn checks at fixed steps of game z, then updates the registered objects. Showing the menu
 * resets the spawners and fills the whole stretch ahead anew.
 */
#include "track/theme/scenery/DistantEnvironmentController.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteManager.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/scenery/DistantObject.h"

namespace zemlin {

namespace {

// Falls back to no kind when there is no route manager or main route yet.
EnvironmentKind KindOfMainRouteAt(float z) {
    if (!RouteManager::IsInstantiated()) {
        return EnvironmentKind::None();
    }
    const Ref<Route> route = RouteManager::Instance()->MainRoute();
    return route ? route->Builder().GetEnvironmentKindAt(z) : EnvironmentKind::None();
}

}  // namespace

ENGINE_REGISTER(DistantEnvironmentController);

void DistantEnvironmentController::Describe(TypeBuilder<DistantEnvironmentController>& type) {
    type.Base<SingletonComponentBase>();
}

void DistantEnvironmentController::WhenStarted() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    const Ref<Theme> theme = themes ? themes->Theme() : nullptr;
    if (!theme || theme->DistantObjectConfigs().empty()) {
        return;
    }
    _distantEnvironmentActive = true;
    _distantObjectGlobalConfig = theme->DistantObjectGlobalConfig();
    // All spawners are built here, before any check runs, because _spawnableSpawners holds
    // pointers into this vector and growing it later could leave them dangling.
    _distantObjectSpawners.clear();
    for (const DistantObjectConfig& config : theme->DistantObjectConfigs()) {
        _distantObjectSpawners.emplace_back(config);
    }
    for (const DistantObjectConfig& config : theme->DistantObjectConfigs()) {
        // Written as a negation so that a NaN spacing is refused too. The config keeps its spawner
        // and loses just the preloading.
        if (!(config.MinDistanceBetween() > 0)) {
            // Enough copies for every spacing would be endless.
            QuexDebug::LogErrorFormat("Distant object setting '{0}' needs a spacing above 0 to be preloaded",
                                      config.Name());
            continue;
        }
        // The number of full spacings that fit in the spawn distance: if that were 2000, a spacing
        // of 300 would give 6 copies of each prefab.
        const auto amount = static_cast<int>(std::floor(SpawnDistance / config.MinDistanceBetween()));
        for (const Ref<Transform>& prefab : config.Prefabs()) {
            if (prefab) {
                PoolManager::GetPrefabPool(prefab)->preloadAmount = amount;
            }
        }
    }
    // Comes after the loop so that the balancing sees all the new amounts.
    PoolManager::TriggerPoolBalancing();
    Game::OnMenuScreenShown.Add(this, &DistantEnvironmentController::OnMenuScreenShown);
}

void DistantEnvironmentController::WhenDestroyed() {
    Game::OnMenuScreenShown.Remove(this, &DistantEnvironmentController::OnMenuScreenShown);
    SingletonComponent::WhenDestroyed();
}

float DistantEnvironmentController::RunnerGamePositionZ() {
    const Ref<Character> runner = Character::Instance();
    return runner ? runner->GamePosition().z : 0;
}

Vec3 DistantEnvironmentController::CameraGamePosition() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? GamePositionRoot::Instance()->GetGamePosition(camera->Node()) : Vec3(0);
}

void DistantEnvironmentController::LateInFrame() {
    if (!_distantEnvironmentActive || !Camera::Main()) {
        return;
    }
    const float z = RunnerGamePositionZ();
    const float delta = z - _lastCharacterGamePositionZ;
    const Vec3 camera = CameraGamePosition();
    // Standing still or moving back runs no spawn or despawn checks, while the active objects are
    // still updated for the camera.
    if (delta > 0) {
        UpdateDistantEnvironment(delta, camera);
    }
    // UpdateDistantObject must not register or deregister objects, as that would change the vector
    // during this loop.
    for (const Ref<DistantObject>& object : _activeDistantObjects) {
        object->UpdateDistantObject(camera);
    }
    // Stored last, since UpdateDistantEnvironment needs the previous frame's position.
    _lastCharacterGamePositionZ = z;
}

void DistantEnvironmentController::UpdateDistantEnvironment(float delta, Vec3 camera) {
    // Carries over the part of a step that earlier frames left unused, so the spacing of checks
    // does not depend on the frame rate.
    float distance = _distanceSinceLastSpawnCheck + delta;
    QuexRandom* random = nullptr;
    if (const Ref<Game> game = Game::Instance()) {
        random = &game->RandomGenerator();
    }
    while (distance > SpawnCheckDistance) {
        // Places each check at its own point, however far the runner moved. Say the last z is
        // 1000, delta 30, the leftover 5, the step 10 and SpawnDistance 2000: distance starts at
        // 35, the checks fall at 2995, 3005 and 3015, and 5 is left over.
        const float z = _lastCharacterGamePositionZ + delta - distance + SpawnDistance;
        // Without a game there is no random source and nothing spawns, but the loop still uses up
        // the distance, so no backlog builds up. After a reset the last spawn is 0, so the first
        // spawn has to satisfy both global distances.
        if (random && z >= _distantObjectGlobalConfig.GlobalMinDistanceFirstSpawn() &&
            z >= _lastSpawnGamePositionZ + _distantObjectGlobalConfig.GlobalMinDistanceBetween()) {
            const EnvironmentKind kind = KindOfMainRouteAt(z);
            _spawnableSpawners.clear();
            for (DistantObjectSpawner& spawner : _distantObjectSpawners) {
                // All spawners are judged before any of them spawns, so one spawn cannot affect
                // another's choice at the same z. The random draw is spent on spawners that can
                // spawn here.
                if (spawner.CanSpawnAt(z, kind) && random->Value() < spawner.Config.SpawnProbability()) {
                    _spawnableSpawners.push_back(&spawner);
                }
            }
            for (DistantObjectSpawner* spawner : _spawnableSpawners) {
                spawner->Spawn(z, camera, Node(), *random);
            }
            _lastSpawnGamePositionZ = z;
        }
        distance -= SpawnCheckDistance;
    }
    _distanceSinceLastSpawnCheck = distance;
    for (DistantObjectSpawner& spawner : _distantObjectSpawners) {
        spawner.CheckForDespawn(camera.z);
    }
}

void DistantEnvironmentController::OnMenuScreenShown() {
    for (DistantObjectSpawner& spawner : _distantObjectSpawners) {
        spawner.Reset();
    }
    _lastSpawnGamePositionZ = 0;
    // Pretends that the runner came from SpawnDistance behind 0, so that one call checks the
    // stretch from about game z 0 up to SpawnDistance.
    _lastCharacterGamePositionZ = -SpawnDistance;
    UpdateDistantEnvironment(SpawnDistance, Vec3(0));
    // The next frame then measures its progress from 0 instead of from the pretended start.
    _lastCharacterGamePositionZ = 0;
}

void DistantEnvironmentController::RegisterDistantObject(DistantObject& object) {
    _activeDistantObjects.push_back(&object);
}

void DistantEnvironmentController::DeregisterDistantObject(DistantObject& object) {
    std::erase(_activeDistantObjects, Ref<DistantObject>(&object));
}

int DistantEnvironmentController::GetObjectSettingIndex(const Transform& instance) const {
    for (std::size_t i = 0; i < _distantObjectSpawners.size(); ++i) {
        if (_distantObjectSpawners[i].HasSpawned(instance)) {
            return static_cast<int>(i);
        }
    }
    // 0 is also the index of the first spawner, so this result does not tell an unknown instance
    // from one of its objects.
    return 0;
}

}  // namespace zemlin
