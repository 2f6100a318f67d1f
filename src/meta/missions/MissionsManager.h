#pragma once

#include "foundation/UsingEngine.h"
#include "meta/missions/MissionTarget.h"

namespace zemlin {

class Character;

/// The player's missions and achievements, and the hook that every countable deed calls.
class MissionsManager {
public:
    static MissionsManager& Instance();

    /// Adds the amount to the missions and achievements of that target, except the mission in the slot to skip (-1
    /// for none).
    void PlayerDidThis(MissionTarget /*target*/, int /*amount*/, int /*missionToSkip*/ = -1) {
        // TODO(missions): count the deed and complete what reaches its goal
    }

    /// Whether a current mission counts this target.
    bool IsMissionTargetActive(MissionTarget /*target*/) const {
        // TODO(missions): ask the current missions
        return false;
    }

    /// On every landing: a landing on the ground ends a streak of coins earned in the air.
    void OnChangeIsCharacterOnGround(Character& /*character*/) {
        // TODO(missions): below a world y of 1, reset the progress of EarnCoinWithoutTouchingGround
    }

    /// Starts the current missions of this target over.
    void RemoveProgressForThis(MissionTarget /*target*/) {
        // TODO(missions): reset the progress of the current missions with this target
    }
};

}  // namespace zemlin
