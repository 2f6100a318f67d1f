#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

namespace zemlin {

/// One mission's line in the mission lists of the pause and challenges screens.
// TODO(menus): the cell itself, with its skip buttons and its completion animation
class MissionCell {
public:
    /// Where the cell is shown.
    ENGINE_NESTED_ENUM(PayloadSource, PauseMenu = 0, ChallengesScreen = 1);

    /// What a cell is made with.
    struct MissionCellPayload {
        std::int32_t missionIndex = 0;  ///< The slot, 0 to 2.
        PayloadSource source = PayloadSource::PauseMenu;
    };
};

}  // namespace zemlin
