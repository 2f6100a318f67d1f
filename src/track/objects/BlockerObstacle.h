#pragma once

#include "engine/reflect/Enum.h"
#include "track/objects/Obstacle.h"

namespace zemlin {

// clang-format off
/// Which ways a blocker may be passed. `All` sets every bit but the sign.
ENGINE_FLAGS(BlockerObstacleType,
    BlockerStandard = 1,
    BlockerJump = 2,
    BlockerRoll = 4,
    All = 2147483647);
// clang-format on

/// A barrier across a lane, as the chunk's author described it.
class BlockerObstacle : public Obstacle {
public:
    static void Describe(TypeBuilder<BlockerObstacle>& type);

    BlockerObstacleType BlockerTypes() const { return _blockerTypes; }
    bool WithCoins() const { return _withCoins; }
    bool NoLaneRailsUntilNextBlocker() const { return _noLaneRailsUntilNextBlocker; }

private:
    BlockerObstacleType _blockerTypes = BlockerObstacleType::All;
    bool _withCoins = false;
    bool _noLaneRailsUntilNextBlocker = false;
};

}  // namespace zemlin
