#pragma once

#include "engine/math/Geometry.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// The half size is truncated before it is doubled, so both are always even.

inline int GetWidth(const Bounds& bound) {
    return static_cast<int>(bound.extents.x) * 2;
}

inline int GetHeight(const Bounds& bound) {
    return static_cast<int>(bound.extents.y) * 2;
}

}  // namespace zemlin
