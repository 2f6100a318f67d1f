#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/MissionTarget.h"

namespace zemlin {

class Character;

/// The player's missions and achievements, and the hook that every countable deed calls.
class MissionsManager {
public:
    using MissionCompleteHandler = Event<const std::string& /*msg*/, std::int32_t /*missionIndex*/>;

    // TODO(missions): raise it when a mission of the current set completes
    /// A mission of slot 0 to 2 was completed, with the message to show.
    static inline constinit MissionCompleteHandler onMissionComplete;

    static MissionsManager& Instance();

    // TODO(missions): true from the start of a tracked run to its end
    /// Whether single-run missions count now.
    bool inRun() const { return false; }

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
