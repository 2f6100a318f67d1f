#pragma once

#include <array>
#include <string>

#include "foundation/UsingEngine.h"
#include "meta/missions/Mission.h"

namespace zemlin {

/// The game service's achievements. Each is counted like a mission, in the missions manager's slots after the current
/// set's three, and its percentage is reported to the game service outside runs and at the end of every run.
class Achievements {
public:
    static constexpr int ACHIEVEMENT_COUNT = 41;

    /// Built on first use; the zivudo achievement's goal is that character's price in the catalogue then.
    static const Achievements& Instance();

    /// The game service's id of each achievement.
    const std::array<std::string, ACHIEVEMENT_COUNT>& achievementIds() const { return _achievementIds; }
    const std::array<Mission, ACHIEVEMENT_COUNT>& achievementArray() const { return _achievementArray; }

    /// The first achievement of that kind; -1 for none.
    int GetAchievementIndexInArray(MissionType type) const;

    /// Boards ridden so far, up to the goal of the achievement that counts them; 0 for a player who never rode one.
    static int GetNumberOfHoverboardsUsed();

    Achievements();

private:
    std::array<std::string, ACHIEVEMENT_COUNT> _achievementIds;
    std::array<Mission, ACHIEVEMENT_COUNT> _achievementArray;
};

}  // namespace zemlin
