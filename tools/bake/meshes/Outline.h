#pragma once

#include <array>
#include <vector>

#include "engine/math/Vectors.h"

// Lines in a plane, as lathes and extrusions take them. Each function throws `ArgumentError` for one that makes no
// sense.

namespace bake {

using namespace engine;

struct OutlinePoint {
    Vec2 point;
    Vec2 normal;  ///< To the right of the way the line runs.
    Vec2 inward;  ///< The move that shifts both of its edges one unit to the left.
};

/// A corner sharper than `crease` degrees comes twice, with the normal of each edge. A line that ends where it starts
/// is a loop, and that point is a corner like any other.
std::vector<OutlinePoint> Trace(const std::vector<Vec2>& line, float crease);

std::vector<Vec2> ClosedAnticlockwise(std::vector<Vec2> outline);

/// Fills an anticlockwise outline, in which points may repeat. Answers indices into it.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace bake
