#include "meta/missions/MissionsData.h"

#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

struct Skips {
    std::array<MissionSkip, 3> skips = {{
        {"UPGRADES_SKIP_MISSION_1", 1500, 100},
        {"UPGRADES_SKIP_MISSION_2", 1500, 100},
        {"UPGRADES_SKIP_MISSION_3", 1500, 100},
    }};
};

constinit FirstUse<Skips> _skips;

}  // namespace

const std::array<MissionSkip, 3>& MissionsData::skipData() {
    return _skips->skips;
}

}  // namespace zemlin
