#pragma once

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Developer switches. Every build reads this record, but only debug builds write it.
struct LocalDebugData {
    static void Describe(TypeBuilder<LocalDebugData>& type);

    int overridePerformanceLevel = -1;  ///< -1 is no override.
    bool disableAdSystem = false;
    bool useLocalTimeInsteadOfServerTime = false;
};

}  // namespace zemlin
