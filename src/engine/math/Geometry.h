#pragma once

#include <span>

#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"

namespace engine {

/// From its bottom left corner.
struct Rect {
    static void Describe(TypeBuilder<Rect>& type);

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return Min() + Size() / 2.0f; }
    /// The top and right edges are outside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    /// Touching is not enough.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    /// The rectangle around this one's image, seen along z.
    Rect Transformed(const Mat4& matrix) const;
    /// Grows to take in the other one too.
    void Include(const Rect& other);
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    static void Describe(TypeBuilder<Bounds>& type);

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    /// An empty box at the origin for no points.
    static Bounds Around(std::span<const Vec3> points);

    Vec3 centre;
    Vec3 extents;  ///< Half the size.

    Vec3 Min() const { return centre - extents; }
    Vec3 Max() const { return centre + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one's image.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
