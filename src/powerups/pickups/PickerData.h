#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupEnumerations.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

class PickupSpawnPoint;

/// One row of the pickup manager's picker table: which pickups a picker may choose, how likely it spawns at a spawn
/// point that it considers, how far apart its own spawns must be, and when it runs in a pass.
class PickerData {
public:
    static void Describe(TypeBuilder<PickerData>& type);

    zemlin::PickerType PickerType() const { return _pickerType; }
    zemlin::PickerEnabledState PickerEnabledState() const { return _pickerEnabledState; }
    void SetPickerEnabledState(zemlin::PickerEnabledState state) { _pickerEnabledState = state; }
    /// A mask.
    zemlin::PickupType PickupType() const { return _pickupType; }
    zemlin::SpawnDistanceMinToPreviousMode SpawnDistanceMinToPreviousMode() const {
        return _spawnDistanceMinToPreviousMode;
    }
    void SetSpawnDistanceMinToPreviousMode(zemlin::SpawnDistanceMinToPreviousMode mode) {
        _spawnDistanceMinToPreviousMode = mode;
    }
    float SpawnDistanceMinToPrevious() const { return _spawnDistanceMinToPrevious; }
    float ProbabilityToSpawn() const { return _probabilityToSpawn; }
    int ExecutionOrder() const { return _executionOrder; }

    /// Far enough beyond this picker's last spawn. Fails when there is no pickup manager.
    bool IsCompatibleWithSpawnPoint(const PickupSpawnPoint& spawnPoint) const;

    std::string ToString() const;
    void DebugLog(std::string_view /*message*/) const {}

private:
    static zemlin::PickupType EveryPickupType();

    zemlin::PickerType _pickerType = PickerType::Default;
    zemlin::PickerEnabledState _pickerEnabledState = PickerEnabledState::Enabled;
    zemlin::PickupType _pickupType = EveryPickupType();
    zemlin::SpawnDistanceMinToPreviousMode _spawnDistanceMinToPreviousMode =
        SpawnDistanceMinToPreviousMode::ResetAtRunStart;
    float _spawnDistanceMinToPrevious = 0;  ///< Game metres since this picker's last spawn. 0 or less: no rule.
    float _probabilityToSpawn = 1;          ///< 0 to 1, drawn again at every spawn point considered.
    int _executionOrder = 0;                ///< Lowest first.
};

}  // namespace zemlin
