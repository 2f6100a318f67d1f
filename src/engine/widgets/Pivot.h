#pragma once

#include "engine/math/Geometry.h"
#include "engine/reflect/Enum.h"

namespace engine {

/// The nine points of a rectangle, row by row from the top.
ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

inline Vec2 PointOf(const Rect& rect, Pivot point) {
    return rect.Min() + rect.Size() * PivotFraction(point);
}

}  // namespace engine
