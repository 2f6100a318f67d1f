/*
 * Reflects the blocker's three authored fields on top of those of Obstacle; nothing here checks or
 * changes them.
 */
#include "track/objects/BlockerObstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(BlockerObstacle);

void BlockerObstacle::Describe(TypeBuilder<BlockerObstacle>& type) {
    type.Base<Obstacle>()
        .Field("_blockerTypes", &BlockerObstacle::_blockerTypes)
        .Field("_withCoins", &BlockerObstacle::_withCoins)
        .Field("_noLaneRailsUntilNextBlocker", &BlockerObstacle::_noLaneRailsUntilNextBlocker);
}

}  // namespace zemlin
