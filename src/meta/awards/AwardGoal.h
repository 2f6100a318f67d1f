#pragma once

#include <string>

#include "save/stats/Stat.h"

namespace zemlin {

/// One goal of an award's tier. All goals of a tier must be met for the tier to complete.
struct AwardGoal {
    AwardGoal(int goal, bool hasIcon = false, std::string iconName = {})
        : goal(goal), hasIcon(hasIcon), iconName(std::move(iconName)) {}
    virtual ~AwardGoal() = default;

    int goal;
    bool hasIcon;          ///< Shown as an icon rather than a number.
    std::string iconName;  ///< The icon's sprite; empty without one.
};

/// A goal whose meaning comes from the kind of its award.
struct AwardSimpleGoal : AwardGoal {
    using AwardGoal::AwardGoal;
};

/// A goal counted by a saved player statistic.
struct AwardStatGoal : AwardGoal {
    AwardStatGoal(Stat stat, int goal, bool hasIcon = false, std::string iconName = {})
        : AwardGoal(goal, hasIcon, std::move(iconName)), stat(stat) {}

    Stat stat;
};

}  // namespace zemlin
