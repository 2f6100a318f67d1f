#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupEnumerations.h"
#include "powerups/pickups/PickupType.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zemlin {

class PickupSpawnPoint;

/// One row of the pickup manager's pickup table: the visual of one kind of pickup, whether it may spawn now, which
/// spawn points suit it, how far apart two of its kind must be, and its weight when a picker chooses. A row with a
/// difficulty or height mask of 0 suits no spawn point, and one with weight 0 is never chosen.
class PickupData {
public:
    static void Describe(TypeBuilder<PickupData>& type);

    PickupData() = default;
    PickupData(zemlin::PickupType pickupType, Ref<SceneObject> pickupVisualsTemplate,
               zemlin::PickupEnabledState pickupEnabledState, zemlin::SpawnPointHeight spawnPointHeight,
               zemlin::SpawnPointDifficulty spawnPointDifficulty,
               zemlin::SpawnDistanceMinToPreviousMode spawnDistanceMinToPreviousMode, float spawnDistanceMinToPrevious);
    /// Copies all but the weight, which starts at 0.
    PickupData(const PickupData& other);
    PickupData& operator=(const PickupData&) = default;

    Shared<PickupData> Clone() const { return MakeShared<PickupData>(*this); }

    zemlin::PickupType PickupType() const { return _pickupType; }
    const Ref<SceneObject>& PickupVisualsTemplate() const { return _pickupVisualsTemplate; }
    zemlin::PickupEnabledState PickupEnabledState() const { return _pickupEnabledState; }
    void SetPickupEnabledState(zemlin::PickupEnabledState state) { _pickupEnabledState = state; }
    zemlin::SpawnPointDifficulty SpawnPointDifficulty() const { return _spawnPointDifficulty; }
    zemlin::SpawnPointHeight SpawnPointHeight() const { return _spawnPointHeight; }
    zemlin::SpawnDistanceMinToPreviousMode SpawnDistanceMinToPreviousMode() const {
        return _spawnDistanceMinToPreviousMode;
    }
    void SetSpawnDistanceMinToPreviousMode(zemlin::SpawnDistanceMinToPreviousMode mode) {
        _spawnDistanceMinToPreviousMode = mode;
    }
    float SpawnDistanceMinToPrevious() const { return _spawnDistanceMinToPrevious; }
    float SpawnWeight() const { return _spawnWeight; }
    void SetSpawnWeight(float weight) { _spawnWeight = weight; }

    /// The distance, difficulty, height and constrained-track tests, in that order.
    bool IsCompatibleWithSpawnPoint(const PickupSpawnPoint& spawnPoint) const;
    /// Far enough beyond the last spawn of this kind. Fails when there is no pickup manager.
    bool IsCompatibleWithSpawnPointZPosition(const PickupSpawnPoint& spawnPoint) const;
    bool IsCompatibleWithSpawnPointDifficulty(const PickupSpawnPoint& spawnPoint) const;
    bool IsCompatibleWithSpawnPointHeight(const PickupSpawnPoint& spawnPoint) const;
    /// Keeps jetpacks off the stretches where a neighbouring route constrains the point's own.
    bool IsCompatibleWithConstrainingBuilder(const PickupSpawnPoint& spawnPoint) const;

    std::string ToString() const;
    void DebugLog(std::string_view /*message*/) const {}

private:
    zemlin::PickupType _pickupType = PickupType::CoinMagnet;
    Ref<SceneObject> _pickupVisualsTemplate;
    zemlin::PickupEnabledState _pickupEnabledState = PickupEnabledState::Enabled;
    zemlin::SpawnPointDifficulty _spawnPointDifficulty{};
    zemlin::SpawnPointHeight _spawnPointHeight{};
    zemlin::SpawnDistanceMinToPreviousMode _spawnDistanceMinToPreviousMode =
        SpawnDistanceMinToPreviousMode::ResetAtRunStart;
    float _spawnDistanceMinToPrevious = 400;  ///< Game metres. 0 or less: no rule, and no position is recorded.
    float _spawnWeight = 0;                   ///< Relative to the other candidates. 0 or less: never chosen.
};

}  // namespace zemlin
