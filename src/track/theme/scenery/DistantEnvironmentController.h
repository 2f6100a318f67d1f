#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "foundation/singletons/SingletonComponent.h"
#include "track/theme/scenery/DistantObjectConfig.h"
#include "track/theme/scenery/DistantObjectSpawner.h"

namespace zemlin {

class DistantObject;

/// Places the theme's distant scenery. Every 90 units that the runner advances it looks 1260 units ahead and lets each
/// setting whose spacing and environment allow it spawn there, by the run's seeded generator; objects go when the
/// camera comes within 90 units of them.
class DistantEnvironmentController : public SingletonComponent<DistantEnvironmentController> {
public:
    static void Describe(TypeBuilder<DistantEnvironmentController>& type);

    // Game z units.
    static constexpr float SpawnDistance = 1260;
    static constexpr float SpawnCheckDistance = 90;
    static constexpr float DistantObjectDespawnDistance = -90;
    // World units to the side.
    static constexpr float MinimumXOffset = DistantObjectSpawner::MinimumXOffset;
    static constexpr float MaximumXOffset = 1500;
    static constexpr float MaximumProjectedX = 500;

    void RegisterDistantObject(DistantObject& object);
    void DeregisterDistantObject(DistantObject& object);
    int GetObjectSettingIndex(const Transform& instance) const;

    bool IsActive() const { return _distantEnvironmentActive; }
    const std::vector<DistantObjectSpawner>& Spawners() const { return _distantObjectSpawners; }
    const std::vector<Ref<DistantObject>>& ActiveDistantObjects() const { return _activeDistantObjects; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void UpdateDistantEnvironment(float delta, Vec3 cameraGamePosition);
    void OnMenuScreenShown();
    static float RunnerGamePositionZ();
    static Vec3 CameraGamePosition();

    bool _distantEnvironmentActive = false;
    DistantObjectGlobalConfig _distantObjectGlobalConfig;
    std::vector<DistantObjectSpawner> _distantObjectSpawners;
    float _lastCharacterGamePositionZ = 0;
    float _distanceSinceLastSpawnCheck = 0;
    float _lastSpawnGamePositionZ = 0;
    std::vector<Ref<DistantObject>> _activeDistantObjects;
    std::vector<DistantObjectSpawner*> _spawnableSpawners;
};

}  // namespace zemlin
