#pragma once

#include <cstdint>

#include "meta/missions/MissionType.h"

namespace zemlin {

/// One mission of a set, or one achievement: its kind and the amount to reach.
struct Mission {
    MissionType type = MissionType::none;
    /// In the unit of the kind's deed: coins, keys, points, seconds (`TimeDeath`, `StayInOneLane`), otherwise a count.
    /// A kind that completes below its goal treats it as the bound to stay under; one that completes on an equal value,
    /// as the exact amount.
    std::int32_t goal = 0;

    bool operator==(const Mission&) const = default;
};

}  // namespace zemlin
