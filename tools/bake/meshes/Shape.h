#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace bake {

using namespace engine;

struct ShapeVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = Color::WHITE;
    bool glows = false;  ///< Keeps its colour whatever the light.
};

struct ShapeTriangle {
    std::array<ShapeVertex, 3> corners;  ///< Clockwise from the front.
    int slot = 0;                        ///< Which material draws it.
    bool startsForm = false;             ///< It is the first of a box, a lathe or another form.

    /// Points out of the front, and is twice the area long.
    Vec3 AreaNormal() const;
};

/// A mesh in the making. Triangles own their corners, so that they can be moved, cut and merged freely.
struct Shape {
    /// Winds it to face the way its normals point, and leaves out one with no area.
    void AddTriangle(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c);
    /// Joins two rows of as many vertices with quads.
    void AddBand(std::span<const ShapeVertex> row, std::span<const ShapeVertex> next);
    void Add(const Shape& other);

    /// A matrix that mirrors leaves the fronts on the outside.
    void Transform(const Mat4& matrix);
    /// Splits triangles at every multiple of the spacing along each axis; 0 leaves an axis alone. So does a form
    /// that is no longer than the spacing.
    void Cut(Vec3 spacing);

    Bounds Extent() const;

    template <class Change>
    void ForEachVertex(Change change) {
        for (ShapeTriangle& triangle : triangles) {
            for (ShapeVertex& corner : triangle.corners) {
                change(corner);
            }
        }
    }

    std::vector<ShapeTriangle> triangles;
};

}  // namespace bake
