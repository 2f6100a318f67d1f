/*
 * Prepares lines in a plane for being turned into surfaces. ClosedAnticlockwise repeats the first
 * point at the end, which is how Trace recognises a loop, and gives the winding that Triangulate
 * relies on to tell ears from dents. Trace adds normals and inset directions to the points, while
 * Triangulate fills the inside by clipping ears. Both drop neighbouring points that are exactly
 * equal, so a closing point does no harm.
 */
#include "bake/meshes/Outline.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/math/VectorMath.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr float LEAST_MITRE = 0.1f;  // Keeps the inset of a needle-sharp corner from shooting away.

/// Above 0 for a left turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, const std::array<int, 3>& corners) {
    const Vec2 a = outline[corners[0]];
    const Vec2 b = outline[corners[1]];
    const Vec2 c = outline[corners[2]];
    // A point on the edge of the triangle counts as inside it. The three corners are left out by
    // index, not by position.
    const auto intrudes = [&](int index) {
        const Vec2 point = outline[index];
        return std::ranges::count(corners, index) == 0 && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
               Turn(c, a, point) >= 0;
    };
    // A straight corner is clipped at once, as a triangle without area, so it cannot hold up the
    // search.
    return Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::ranges::none_of(left, intrudes));
}

}  // namespace

std::vector<OutlinePoint> Trace(const std::vector<Vec2>& line, float crease) {
    std::vector<Vec2> points = line;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) {
        throw ArgumentError("A profile needs two or more points.");
    }
    const int last = static_cast<int>(points.size()) - 1;
    const bool isLoop = points.front() == points.back();
    // As long as its edge, so that a face stays flat and the bevel beside it takes the curve.
    const auto normalOf = [&](int edge) {
        // In a loop the edges before the first point and after the last wrap around, so both
        // copies of the seam get the same normals. An open line repeats its end edges instead.
        edge = isLoop ? (edge + last) % last : std::clamp(edge, 0, last - 1);
        const Vec2 along = points[edge + 1] - points[edge];
        return Vec2(along.y, -along.x);
    };

    std::vector<OutlinePoint> traced;
    for (int index = 0; index <= last; ++index) {
        const Vec2 before = Normalized(normalOf(index - 1));
        const Vec2 after = Normalized(normalOf(index));
        const float cosine = glm::dot(before, after);
        // Moves both edges by one unit: between normals (0, -1) and (1, 0) the cosine is 0 and the
        // move is (-1, 1). The lower limit on the divisor keeps the move below about 4.5 units.
        const Vec2 inward = -(before + after) / std::max(1 + cosine, LEAST_MITRE);
        // With a crease of 30 the limit is about 0.87, so a right-angled corner, with a cosine of
        // 0, is split in two.
        if (cosine >= std::cos(crease * RADIANS_PER_DEGREE)) {
            traced.push_back({points[index], Normalized(normalOf(index - 1) + normalOf(index)), inward});
        } else {
            traced.push_back({points[index], before, inward});
            traced.push_back({points[index], after, inward});
        }
    }
    return traced;
}

std::vector<Vec2> ClosedAnticlockwise(std::vector<Vec2> outline) {
    // Twice the signed area, summed over a fan from the first point. Fewer than three points leave
    // it at 0, so an empty outline is refused before `front` is called.
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        area += Turn(outline[0], outline[index - 1], outline[index]);
    }
    if (area == 0) {
        throw ArgumentError("An outline must enclose something.");
    }
    // Closing comes before reversing, so the outline starts and ends at the same point either way.
    outline.push_back(outline.front());
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left;
    for (int index = 0; index < std::ssize(outline); ++index) {
        if (outline[index] != outline[(index + 1) % outline.size()]) {
            left.push_back(index);
        }
    }

    std::vector<std::array<int, 3>> triangles;
    // Stepping on after a clip passes over the next corner, which spreads the ears around the
    // outline. A closed square leaves 0, 1, 2 and 3, and gives the triangles 3, 0, 1 and 1, 2, 3.
    for (std::size_t tip = 0, tried = 0; left.size() >= 3; tip = (tip + 1) % left.size()) {
        const std::array corners{left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]};
        if (IsEar(outline, left, corners)) {
            triangles.push_back(corners);
            left.erase(left.begin() + tip);
            tried = 0;
        } else if (++tried > left.size()) {
            throw ArgumentError("The outline crosses itself, or its bevel is too wide for it.");
        }
    }
    return triangles;
}

}  // namespace bake
