/*
 * Walks the manager's spawn points and decides for each whether this picker spawns there, and
 * what. AddProtected must succeed first, since the getters and the choice read the table row that
 * it stores without a null test. A pass runs from UpdatePickerProtected through
 * MaybeChooseSpawnPoint, which looks up the pickup of a forced point directly and sends the other
 * points through a probability draw, a filter and a weighted choice.
 */
#include "powerups/pickups/BasePicker.h"

#include "data/globals/Globals.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "foundation/reflection/FlagsHelper.h"
#include "powerups/pickups/PickerData.h"
#include "powerups/pickups/PickupData.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "presentation/quality/DemoVideoModeManager.h"

namespace zemlin {

int BasePicker::ExecutionOrder() const {
    return _pickerData->ExecutionOrder();
}

std::string BasePicker::Name() const {
    return EnumName(_pickerData->PickerType());
}

float BasePicker::SpawnDistanceMinToPrevious() const {
    return _pickerData->SpawnDistanceMinToPrevious();
}

float BasePicker::ProbabilityToSpawn() const {
    return _pickerData->ProbabilityToSpawn();
}

void BasePicker::AddProtected(PickupManager& pickupManager, PickerType pickerType) {
    _pickupManager = Ref<PickupManager>(&pickupManager);
    _pickerData = pickupManager.GetPickerDataForPickerType(pickerType);
    // Failing here, while the picker is being bound, keeps a missing row from surfacing later as a
    // null access in the middle of a pass.
    if (!_pickerData) {
        throw Error(std::string(ClassName()) + ".pickerData must be not-null. Fix immediately");
    }
}

void BasePicker::UpdatePickerProtected(std::vector<Ref<PickupSpawnPoint>>* spawned) {
    MaybeChooseSpawnPoint(spawned);
}

void BasePicker::MaybeChooseSpawnPoint(std::vector<Ref<PickupSpawnPoint>>* spawned) {
    if (DemoVideoModeManager::IsEnabled() || !_pickupManager) {
        return;
    }
    const std::vector<Ref<PickupSpawnPoint>>& registry = _pickupManager->PickupSpawnPointList();
    // By index: a spawn may change the registry through the handlers of its events.
    for (std::size_t index = 0; index < registry.size(); ++index) {
        // A copy of the Ref, not a reference into the registry, which may reallocate while the
        // spawn below still uses the point.
        const Ref<PickupSpawnPoint> spawnPoint = registry[index];
        if (!spawnPoint || !spawnPoint->IsAvailableForSpawning()) {
            continue;
        }
        Shared<PickupData> pickupData;
        // A forced point needs only a row for its type: probability, mask, weight, enabled state
        // and distances are not tested for it here.
        if (spawnPoint->SpawnPointMode() == SpawnPointMode::WillForcePickupType) {
            pickupData = _pickupManager->GetPickupDataForPickupType(spawnPoint->ForceSpawnPickupType());
        } else {
            pickupData = MaybeChoosePickupDataForSpawnPoint(*spawnPoint);
        }
        if (!pickupData) {
            continue;
        }
        spawnPoint->SpawnPickup(pickupData, *_pickerData);
        if (spawned) {
            spawned->push_back(spawnPoint);
        }
    }
}

Shared<PickupData> BasePicker::MaybeChoosePickupDataForSpawnPoint(const PickupSpawnPoint& spawnPoint) {
    const float draw = SharedRandom().Unit();
    // The draw comes before the distance test, so each unforced point uses up a random number even
    // if it is too close. With a probability of 0.25, a draw of 0.1 goes on and one of 0.25 is
    // rejected; a probability of 0 rejects every draw from 0 up.
    if (draw >= _pickerData->ProbabilityToSpawn() || !_pickerData->IsCompatibleWithSpawnPoint(spawnPoint)) {
        return {};
    }
    // The list is a member reused from point to point, so candidates of the previous point must go
    // first.
    _filteredPickupDatas.clear();
    for (const Shared<PickupData>& pickupData : _pickupManager->PickupDataTable()) {
        // Dropping weights of 0 or less here keeps the sum in the weighted choice positive and its
        // running total rising.
        if (!pickupData || !FlagsHelper::IsSet(_pickerData->PickupType(), pickupData->PickupType()) ||
            pickupData->SpawnWeight() <= 0 || pickupData->PickupEnabledState() != PickupEnabledState::Enabled ||
            !pickupData->IsCompatibleWithSpawnPoint(spawnPoint)) {
            continue;
        }
        if (pickupData->PickupType() == PickupType::JetPack && Globals::DEBUG_DISABLE_JETPACK) {
            continue;
        }
        _filteredPickupDatas.push_back(pickupData);
    }
    if (_filteredPickupDatas.empty()) {
        return {};
    }
    return ChoosePickupDataBasedUponWeight(_filteredPickupDatas);
}

Shared<PickupData> BasePicker::ChoosePickupDataBasedUponWeight(const std::vector<Shared<PickupData>>& pickupDatas) {
    float sum = 0;
    for (const Shared<PickupData>& pickupData : pickupDatas) {
        sum += pickupData->SpawnWeight();
    }
    const float target = sum * SharedRandom().Unit();
    float total = 0;
    for (const Shared<PickupData>& pickupData : pickupDatas) {
        total += pickupData->SpawnWeight();
        // With weights 1 and 3 the sum is 4. A unit draw of 0.25 gives the target 1 and takes the
        // first; 0.5 gives 2, passes the total 1 and takes the second at 4.
        if (target <= total) {
            return pickupData;
        }
    }
    return {};
}

}  // namespace zemlin
