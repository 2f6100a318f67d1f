/*
 * Computes how pixel rectangles overlap or enclose one another, and which way a viewpoint looks
 * through a given point.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace engine {

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    // Rectangles that lie apart give a negative side here; raising it to 0 makes the result empty.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

bool PixelRect::Contains(const PixelRect& other) const {
    return other.IsEmpty() ||
           (other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height);
}

Vec3 Viewpoint::DirectionTo(Vec3 point) const {
    // A perspective matrix feeds depth into w through this element. Zero there means parallel
    // sight lines.
    const bool orthographic = projection[2][3] == 0;
    return orthographic ? rotation * Vec3(0, 0, 1) : point - position;
}

}  // namespace engine
