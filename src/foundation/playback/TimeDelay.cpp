#include "foundation/playback/TimeDelay.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

namespace zemlin {

ENGINE_REGISTER(RandomTimeDelay);

void RandomTimeDelay::Describe(TypeBuilder<RandomTimeDelay>& type) {
    type.Base<BaseTimeDelay>()
        .Field("_minTimeDelay", &RandomTimeDelay::_minTimeDelay)
        .Field("_maxTimeDelay", &RandomTimeDelay::_maxTimeDelay);
}

float RandomTimeDelay::delay() const {
    return SharedRandom().Between(_minTimeDelay, _maxTimeDelay);
}

}  // namespace zemlin
