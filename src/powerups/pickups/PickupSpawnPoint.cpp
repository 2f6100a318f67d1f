#include "powerups/pickups/PickupSpawnPoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PickupSpawnPoint);

void PickupSpawnPoint::Describe(TypeBuilder<PickupSpawnPoint>& type) {
    type.Base<Component>()
        .Field("_mode", &PickupSpawnPoint::_mode)
        .Field("_difficulty", &PickupSpawnPoint::_difficulty);
}

}  // namespace zemlin
