#include "powerups/pickups/PickupManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(PickupManager);

void PickupManager::Describe(TypeBuilder<PickupManager>& type) {
    type.Base<SingletonComponentBase>();
}

}  // namespace zemlin
