/*
 * Describes a pickup's table row to the engine and decides whether that pickup suits a spawn
 * point. BasePicker calls IsCompatibleWithSpawnPoint while it filters candidates, and one failed
 * test is enough to drop the row for that point. The distance test depends on positions held by
 * the pickup manager, the difficulty and height tests on the row's masks, and the last test on the
 * route around the point.
 */
#include "powerups/pickups/PickupData.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/reflection/FlagsHelper.h"
#include "powerups/pickups/PickupDistances.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "track/builder/IConstrainingRouteBuilder.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

ENGINE_REGISTER(PickupData);

void PickupData::Describe(TypeBuilder<PickupData>& type) {
    type.Field("_pickupType", &PickupData::_pickupType)
        .Field("_pickupVisualsTemplate", &PickupData::_pickupVisualsTemplate)
        .Field("_pickupEnabledState", &PickupData::_pickupEnabledState)
        .Field("_spawnPointDifficulty", &PickupData::_spawnPointDifficulty)
        .Field("_spawnPointHeight", &PickupData::_spawnPointHeight)
        .Field("_spawnDistanceMinToPreviousMode", &PickupData::_spawnDistanceMinToPreviousMode)
        .Field("_spawnDistanceMinToPrevious", &PickupData::_spawnDistanceMinToPrevious)
        .Field("_spawnWeight", &PickupData::_spawnWeight);
}

// Leaves the weight at its default of 0, so a row built this way is not chosen by weight until its
// weight is set. Height comes before difficulty in the parameters, the reverse of the member
// order.
PickupData::PickupData(zemlin::PickupType pickupType, Ref<SceneObject> pickupVisualsTemplate,
                       zemlin::PickupEnabledState pickupEnabledState, zemlin::SpawnPointHeight spawnPointHeight,
                       zemlin::SpawnPointDifficulty spawnPointDifficulty,
                       zemlin::SpawnDistanceMinToPreviousMode spawnDistanceMinToPreviousMode,
                       float spawnDistanceMinToPrevious)
    : _pickupType(pickupType),
      _pickupVisualsTemplate(std::move(pickupVisualsTemplate)),
      _pickupEnabledState(pickupEnabledState),
      _spawnPointDifficulty(spawnPointDifficulty),
      _spawnPointHeight(spawnPointHeight),
      _spawnDistanceMinToPreviousMode(spawnDistanceMinToPreviousMode),
      _spawnDistanceMinToPrevious(spawnDistanceMinToPrevious) {}

// Clone comes through here too, so a clone must be given a weight before a picker can choose it.
// Assignment is defaulted and does carry the weight over.
PickupData::PickupData(const PickupData& other)
    : PickupData(other._pickupType, other._pickupVisualsTemplate, other._pickupEnabledState, other._spawnPointHeight,
                 other._spawnPointDifficulty, other._spawnDistanceMinToPreviousMode,
                 other._spawnDistanceMinToPrevious) {}

bool PickupData::IsCompatibleWithSpawnPoint(const PickupSpawnPoint& spawnPoint) const {
    return IsCompatibleWithSpawnPointZPosition(spawnPoint) && IsCompatibleWithSpawnPointDifficulty(spawnPoint) &&
           IsCompatibleWithSpawnPointHeight(spawnPoint) && IsCompatibleWithConstrainingBuilder(spawnPoint);
}

bool PickupData::IsCompatibleWithSpawnPointZPosition(const PickupSpawnPoint& spawnPoint) const {
    if (!PickupManager::IsInstantiated()) {
        return false;
    }
    // This record is kept per kind of pickup, apart from the one per picker that PickerData reads.
    // An unforced point must therefore satisfy both spacing rules.
    return PickupDistances::IsFarEnoughBeyond(PickupManager::Instance()->PickupLastSpawnZGamePosition,
                                              static_cast<int>(_pickupType), _spawnDistanceMinToPrevious, spawnPoint);
}

bool PickupData::IsCompatibleWithSpawnPointDifficulty(const PickupSpawnPoint& spawnPoint) const {
    // The row's value is the mask and the point's value is what is looked up in it, so the
    // arguments cannot be swapped.
    return FlagsHelper::IsSet(_spawnPointDifficulty, spawnPoint.SpawnPointDifficulty());
}

bool PickupData::IsCompatibleWithSpawnPointHeight(const PickupSpawnPoint& spawnPoint) const {
    return FlagsHelper::IsSet(_spawnPointHeight, spawnPoint.SpawnPointHeight());
}

// The builders' ranges are game positions, so the point's game z is compared, which stays right after the world has
// been moved back.
bool PickupData::IsCompatibleWithConstrainingBuilder(const PickupSpawnPoint& spawnPoint) const {
    // Other kinds of pickup, and points that belong to no route, are exempt from the track rule.
    if (_pickupType != PickupType::JetPack || !spawnPoint.ContainingRoute()) {
        return true;
    }
    RouteBuilder& builder = spawnPoint.ContainingRoute()->Builder();
    // Truncation goes toward zero: 12.9 becomes 12, and -12.9 becomes -12.
    const int z = static_cast<int>(std::trunc(PickupDistances::GamePositionZ(spawnPoint)));
    for (const Ref<IConstrainingRouteBuilder>& constraining : builder.ConstrainingBuilders()) {
        // The interface alone does not give access to BuildersBelow, so a constraining builder
        // that is not also a RouteBuilder is passed over and cannot reject the point.
        const auto* constrainingBuilder = dynamic_cast<const RouteBuilder*>(constraining.Get());
        if (!constrainingBuilder) {
            continue;
        }
        const auto& below = constrainingBuilder->BuildersBelow();
        // A constraint counts only if its builder lists the point's own builder among those below
        // it. Being in the constraining list is not enough.
        const bool isAbove = std::ranges::find(below, Ref<RouteBuilder>(&builder)) != below.end();
        // One builder above that constrains this position is enough to reject the jetpack,
        // whatever the remaining ones say.
        if (isAbove && constraining->IsConstrainingStartAt(z)) {
            return false;
        }
    }
    return true;
}

std::string PickupData::ToString() const {
    // A row without a visual prints NA, which avoids asking a null reference for its name.
    return Format("[PickupData (PickupType={0},PickupIconPrefab={1})]", EnumName(_pickupType),
                  _pickupVisualsTemplate ? _pickupVisualsTemplate->Name() : std::string("NA"));
}

}  // namespace zemlin
