#pragma once

#include "engine/platform/Paths.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class PathUtility {
public:
    /// A rooted path starts the result afresh.
    static std::string CombinePaths(const auto&... paths) {
        std::string combined;
        ((combined = Paths::Combine(combined, paths)), ...);
        return combined;
    }
};

}  // namespace zemlin
