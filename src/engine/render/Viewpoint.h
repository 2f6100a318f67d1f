#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Geometry.h"

namespace engine {

/// Whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    /// Whether all of `other` lies within. An empty one lies within anything.
    bool Contains(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// What a camera sees in one frame.
struct Viewpoint {
    static constexpr int LAYER_COUNT = 32;

    Vec3 position;
    Quat rotation;
    Mat4 projection;
    float nearPlane = 0;
    float farPlane = 0;
    std::uint32_t layerMask = ~0u;
    std::array<float, LAYER_COUNT> cullDistances{};  ///< 0 stands for the far plane.
    bool bendsWorld = false;
    PixelRect pixels;

    /// The line of sight through a point, of any length.
    Vec3 DirectionTo(Vec3 point) const;
};

}  // namespace engine
