#pragma once

#include <vector>

#include "powerups/pickups/IPicker.h"
#include "powerups/pickups/PickupEnumerations.h"

namespace zemlin {

class PickerData;
class PickupData;
class PickupSpawnPoint;

/// What every picker shares: the probability draw, the compatibility tests and the weighted choice among the
/// candidates of its mask, over the spawn points of the manager's registry from the nearest on.
class BasePicker : public IPicker {
public:
    int ExecutionOrder() const override;
    std::string Name() const override;
    float SpawnDistanceMinToPrevious() const override;
    float ProbabilityToSpawn() const override;
    Event<const PickerRemoveRequestEventArgs&>& OnRemoveRequest() override { return _onRemoveRequest; }
    void Add(PickupManager& /*pickupManager*/) override {}
    bool UpdatePicker() override { return true; }

    void TriggerOnRequestRemoval(const PickerRemoveRequestEventArgs& args) { _onRemoveRequest.Raise(args); }

    /// One of the list, drawn by weight; none when rounding leaves the draw beyond the last.
    static Shared<PickupData> ChoosePickupDataBasedUponWeight(const std::vector<Shared<PickupData>>& pickupDatas);

protected:
    /// Throws when the manager has no row for the picker type.
    void AddProtected(PickupManager& pickupManager, PickerType pickerType);
    /// Spawns on every point that this picker chooses. The points go into `spawned` when it is given.
    void UpdatePickerProtected(std::vector<Ref<PickupSpawnPoint>>* spawned = nullptr);
    void MaybeChooseSpawnPoint(std::vector<Ref<PickupSpawnPoint>>* spawned);
    Shared<PickupData> MaybeChoosePickupDataForSpawnPoint(const PickupSpawnPoint& spawnPoint);

    Ref<PickupManager> _pickupManager;
    Shared<PickerData> _pickerData;

private:
    std::vector<Shared<PickupData>> _filteredPickupDatas;
    Event<const PickerRemoveRequestEventArgs&> _onRemoveRequest;
};

}  // namespace zemlin
