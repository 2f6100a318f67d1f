#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/math/Vectors.h"

namespace engine {

/// The largest rectangle of some shape that fits in the middle of an area, in whole pixels.
struct Letterbox {
    static Letterbox Fit(Vec2 shape, int areaWidth, int areaHeight) {
        const float scale = std::min(areaWidth / shape.x, areaHeight / shape.y);
        const int width = RoundToInt(shape.x * scale);
        const int height = RoundToInt(shape.y * scale);
        return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
    }

    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
