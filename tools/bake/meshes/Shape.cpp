/*
 * Builds, moves and subdivides the triangles of a mesh in the making. AddTriangle settles the
 * winding and marks the first triangle of a form, and Add keeps these marks when shapes are
 * merged. Cut uses them to take the forms apart again, and hands each to CutForm, which sends
 * every triangle through CutAlong for one axis after another. CutAlong slices at successive planes
 * with CutOff, whose new vertices come from Crossing.
 */
#include "bake/meshes/Shape.h"

#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/math/VectorMath.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

// Compared with the length of AreaNormal, which is twice the area.
constexpr float LEAST_AREA = 1e-7f;
// How far from a plane a vertex may be and still count as lying on it, which avoids slivers beside
// a cut.
constexpr float ON_THE_PLANE = 1e-3f;
constexpr float MOST_CUTS = 1000;

using Polygon = std::vector<ShapeVertex>;

/// Always from the lower end, so that both triangles along an edge get the very same vertex.
ShapeVertex Crossing(const ShapeVertex& one, const ShapeVertex& other, int axis, float plane) {
    if (one.position[axis] > other.position[axis]) {
        return Crossing(other, one, axis, plane);
    }
    const float t = InverseLerp(one.position[axis], other.position[axis], plane);
    ShapeVertex crossing{Lerp(one.position, other.position, t), Normalized(Lerp(one.normal, other.normal, t)),
                         Lerp(one.uv, other.uv, t), Lerp(one.color, other.color, t), one.glows};
    // Interpolation may miss the plane by a rounding error, so the coordinate is set exactly.
    crossing.position[axis] = plane;
    return crossing;
}

/// Answers the part below the plane, and leaves the rest.
Polygon CutOff(Polygon& polygon, int axis, float plane) {
    Polygon below;
    Polygon above;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const ShapeVertex& from = polygon[index];
        const ShapeVertex& to = polygon[(index + 1) % polygon.size()];
        const float start = from.position[axis] - plane;
        const float end = to.position[axis] - plane;
        // A vertex on the plane goes to both parts, and an edge gets a new vertex only if it
        // clearly passes from one side to the other. A triangle with corners at 0, 2 and 0, cut at
        // 1, leaves four vertices below and three above.
        if (start <= ON_THE_PLANE) {
            below.push_back(from);
        }
        if (start >= -ON_THE_PLANE) {
            above.push_back(from);
        }
        if (std::min(start, end) < -ON_THE_PLANE && std::max(start, end) > ON_THE_PLANE) {
            below.push_back(Crossing(from, to, axis, plane));
            above.push_back(below.back());
        }
    }
    polygon = std::move(above);
    return below;
}

std::vector<Polygon> CutAlong(std::vector<Polygon> polygons, int axis, float spacing) {
    std::vector<Polygon> pieces;
    for (Polygon& polygon : polygons) {
        const auto [lowest, highest] =
            std::ranges::minmax(polygon, {}, [&](const ShapeVertex& vertex) { return vertex.position[axis]; });
        // Planes within the tolerance of either end are left out. With a spacing of 1, a polygon
        // from 0 to 2.5 is cut at 1 and 2, but one from 0 to 2 only at 1.
        const float low = lowest.position[axis] + ON_THE_PLANE;
        const float high = highest.position[axis] - ON_THE_PLANE;
        if ((high - low) / spacing > MOST_CUTS) {
            throw ArgumentError("The cuts are too close together for a shape of this size.");
        }
        // Planes are multiples counted from the origin, not from the polygon, so neighbouring
        // triangles are cut at the same places. They must rise, because CutOff leaves the part
        // above for the next cut.
        for (int plane = FloorToInt(low / spacing) + 1; plane * spacing < high; ++plane) {
            pieces.push_back(CutOff(polygon, axis, plane * spacing));
        }
        pieces.push_back(std::move(polygon));
    }
    // A polygon that merely touches a plane can leave a part with one or two vertices, which
    // encloses nothing.
    std::erase_if(pieces, [](const Polygon& piece) { return piece.size() < 3; });
    return pieces;
}

Shape CutForm(const Shape& form, Vec3 spacing) {
    const Vec3 size = form.Extent().Size();
    Shape cut;
    for (const ShapeTriangle& whole : form.triangles) {
        std::vector<Polygon> pieces{{whole.corners.begin(), whole.corners.end()}};
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // Measures the whole form, not the triangle, so that all its triangles are cut along
            // an axis or none is. This also keeps a spacing of 0 or less out of the division in
            // CutAlong.
            if (spacing[axis] > 0 && size[axis] > spacing[axis] + ON_THE_PLANE) {
                pieces = CutAlong(std::move(pieces), axis, spacing[axis]);
            }
        }
        for (const Polygon& piece : pieces) {
            // A fan from the first vertex fills the piece, which is convex because it was sliced
            // from a triangle. Four vertices give two triangles.
            for (std::size_t corner = 2; corner < piece.size(); ++corner) {
                cut.triangles.push_back(
                    {{piece[0], piece[corner - 1], piece[corner]}, whole.slot, cut.triangles.empty()});
            }
        }
    }
    return cut;
}

}  // namespace

Vec3 ShapeTriangle::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void Shape::AddTriangle(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c) {
    // If the first triangle is dropped for having no area, the list is still empty and the next
    // one takes the mark.
    ShapeTriangle triangle{.corners = {a, b, c}, .startsForm = triangles.empty()};
    const Vec3 front = triangle.AreaNormal();
    if (glm::dot(front, a.normal + b.normal + c.normal) < 0) {
        std::swap(triangle.corners[1], triangle.corners[2]);
    }
    if (glm::length(front) > LEAST_AREA) {
        triangles.push_back(triangle);
    }
}

// `next` must be at least as long as `row`. Where a row shrinks to a point, AddTriangle drops the
// half of each quad that has no area.
void Shape::AddBand(std::span<const ShapeVertex> row, std::span<const ShapeVertex> next) {
    for (std::size_t index = 1; index < row.size(); ++index) {
        AddTriangle(row[index - 1], next[index - 1], next[index]);
        AddTriangle(row[index - 1], next[index], row[index]);
    }
}

// `other` must not be this same shape, since a vector cannot insert a range of its own elements.
void Shape::Add(const Shape& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

void Shape::Transform(const Mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (determinant == 0) {
        throw ArgumentError("A shape cannot have a scale of 0.");
    }
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
    // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0) before it is normalised.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    ForEachVertex([&](ShapeVertex& vertex) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    });
    if (determinant < 0) {
        for (ShapeTriangle& triangle : triangles) {
            std::swap(triangle.corners[1], triangle.corners[2]);
        }
    }
}

void Shape::Cut(Vec3 spacing) {
    const std::vector<ShapeTriangle> whole = std::exchange(triangles, {});
    for (auto first = whole.begin(); first != whole.end();) {
        // Searching from the second triangle on means that each round takes at least one.
        const auto end = std::ranges::find_if(first + 1, whole.end(), &ShapeTriangle::startsForm);
        Add(CutForm({{first, end}}, spacing));
        first = end;
    }
}

Bounds Shape::Extent() const {
    std::vector<Vec3> points;
    for (const ShapeTriangle& triangle : triangles) {
        for (const ShapeVertex& corner : triangle.corners) {
            points.push_back(corner.position);
        }
    }
    return Bounds::Around(points);
}

}  // namespace bake
