#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The tokens collected in one schedule of weekly hunts.
struct WeeklyHuntProgressData {
    static void Describe(TypeBuilder<WeeklyHuntProgressData>& type);

    std::string huntStartVersion;                   ///< The first period's start, as "MM/dd/yyyy HH:mm:ss".
    std::vector<int> tokenProgress = {0, 0, 0, 0};  ///< One count for each period.
};

}  // namespace zemlin
