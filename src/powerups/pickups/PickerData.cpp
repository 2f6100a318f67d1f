/*
 * Describes a picker's table row to the engine and applies the row's own spacing rule. The rule
 * compares a spawn point with the last spawn position that the pickup manager holds for this
 * picker type.
 */
#include "powerups/pickups/PickerData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "foundation/reflection/FlagsHelper.h"
#include "powerups/pickups/PickupDistances.h"
#include "powerups/pickups/PickupManager.h"

namespace zemlin {

ENGINE_REGISTER(PickerData);

void PickerData::Describe(TypeBuilder<PickerData>& type) {
    type.Field("_pickerType", &PickerData::_pickerType)
        .Field("_pickerEnabledState", &PickerData::_pickerEnabledState)
        .Field("_pickupType", &PickerData::_pickupType)
        .Field("_spawnDistanceMinToPreviousMode", &PickerData::_spawnDistanceMinToPreviousMode)
        .Field("_spawnDistanceMinToPrevious", &PickerData::_spawnDistanceMinToPrevious)
        .Field("_probabilityToSpawn", &PickerData::_probabilityToSpawn)
        .Field("_executionOrder", &PickerData::_executionOrder);
}

// Supplies the default of _pickupType, so a row that sets no mask lets its picker consider every
// kind of pickup.
zemlin::PickupType PickerData::EveryPickupType() {
    zemlin::PickupType every{};
    FlagsHelper::SetEverything(every);
    return every;
}

bool PickerData::IsCompatibleWithSpawnPoint(const PickupSpawnPoint& spawnPoint) const {
    // This test comes before the distance rule, so without a manager even a row with no minimum
    // distance is refused.
    if (!PickupManager::IsInstantiated()) {
        return false;
    }
    // The record is looked up by the picker type's integer value. PickupData makes the same call
    // with the record kept per pickup type.
    return PickupDistances::IsFarEnoughBeyond(PickupManager::Instance()->PickerLastSpawnZGamePosition,
                                              static_cast<int>(_pickerType), _spawnDistanceMinToPrevious, spawnPoint);
}

std::string PickerData::ToString() const {
    return Format("[PickerData: PickerType={0}, PickupType={1}]", EnumName(_pickerType), EnumName(_pickupType));
}

}  // namespace zemlin
