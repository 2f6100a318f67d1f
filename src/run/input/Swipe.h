#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A finger's movement from where it was put down, or last swiped, to where it is now.
struct Swipe {
    std::string ToString() const;

    Vec3 start;  ///< Screen pixels from the bottom left; z is always 0.
    Vec3 end;
    float startTime = 0;  ///< Seconds of scaled time.
    float endTime = 0;
};

}  // namespace zemlin
