#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// TODO(track): the basic obstacle component
ENGINE_ENUM(BasicObstacleType, LightSignal, Bush, BushMix, BushAndPowerbox, Dumpster);

}  // namespace zemlin
