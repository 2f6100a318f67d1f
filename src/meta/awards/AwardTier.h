#pragma once

#include <memory>
#include <vector>

#include "meta/awards/AwardGoal.h"
#include "meta/awards/AwardTierType.h"

namespace zemlin {

/// One tier of an award: its goals, and the keys that collecting it pays.
struct AwardTier {
    AwardTierType tierType = AwardTierType::None;
    int reward = 0;  ///< Keys.
    std::vector<std::shared_ptr<const AwardGoal>> listGoals;
};

}  // namespace zemlin
