#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// TODO(track): the blocker obstacle component
/// Which ways a blocker may be passed. `All` sets every bit but the sign.
ENGINE_FLAGS(BlockerObstacleType, BlockerStandard = 1, BlockerJump = 2, BlockerRoll = 4, All = 2147483647);

}  // namespace zemlin
