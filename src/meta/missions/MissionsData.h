#pragma once

#include <array>

#include "foundation/UsingEngine.h"
#include "meta/missions/MissionSkip.h"

namespace zemlin {

/// The missions of every set, and what skipping one costs.
// TODO(missions): the mission sets and their templates
class MissionsData {
public:
    /// One for each mission slot.
    static const std::array<MissionSkip, 3>& skipData();
};

}  // namespace zemlin
