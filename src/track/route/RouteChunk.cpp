#include "track/route/RouteChunk.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(RouteChunk);

// TODO(track): generate the environment, run the selectors, activate the track objects and hide the logic
void RouteChunk::Describe(TypeBuilder<RouteChunk>& type) {
    type.Base<Component>().Field("_blockCount", &RouteChunk::_blockCount);
}

}  // namespace zemlin
