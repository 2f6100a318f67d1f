#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the player has already seen of the things that the menus mark as new.
struct BreadcrumbSave {
    static void Describe(TypeBuilder<BreadcrumbSave>& type);

    std::string lastDailyWord;
    std::int64_t weeklyHuntPeriodExpireDateTicks = 0;
    int lastMissionSet = -1;  ///< A count of completed sets.
};

}  // namespace zemlin
