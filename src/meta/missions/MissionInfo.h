#pragma once

#include <cstdint>

#include "meta/missions/Mission.h"
#include "meta/missions/MissionTemplate.h"

namespace zemlin {

/// One current mission as the screens show it.
struct MissionInfo {
    Mission mission;
    MissionTemplate missionTemplate;
    std::int32_t progress = 0;
    bool complete = false;
};

}  // namespace zemlin
