/*
 * Reflects the authored type and coin flag, and clears the flag for a light signal.
 */
#include "track/objects/BasicObstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(BasicObstacle);

void BasicObstacle::Describe(TypeBuilder<BasicObstacle>& type) {
    type.Base<Component>()
        .Field("_obstacleType", &BasicObstacle::_obstacleType)
        .Field("_withCoins", &BasicObstacle::_withCoins);
}

void BasicObstacle::Validate() {
    // LightSignal is also the default type, so coins survive only where another type is set.
    if (_obstacleType == BasicObstacleType::LightSignal) {
        _withCoins = false;
    }
}

}  // namespace zemlin
