/*
 * Does the box arithmetic by going through corners to grow a box, and through centre and extents
 * to test or transform it.
 */
#include "engine/math/Geometry.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/math/VectorMath.h"

namespace engine {

Rect Rect::Transformed(const Mat4& matrix) const {
    const Bounds image = Bounds::Between(Vec3(Min(), 0), Vec3(Max(), 0)).Transformed(matrix);
    return Between(image.Min(), image.Max());
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    // Starts from a real point, because starting from zero would pull the origin into the box.
    Vec3 min = points.empty() ? Vec3() : points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Between(min, max);
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({.centre = point});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes meet if on each axis their centres are no further apart than their extents together.
    // Touching counts, unlike in `Rect::Overlaps`.
    return glm::all(glm::lessThanEqual(glm::abs(other.centre - centre), extents + other.extents));
}

void Rect::Include(const Rect& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{.centre = point});
}

void Bounds::Include(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns give the furthest reach on each axis. Extents (2, 1, 0) turned 90 degrees
    // about z become (1, 2, 0).
    return {TransformPoint(matrix, centre), glm::abs(Vec3(matrix[0])) * extents.x +
                                                glm::abs(Vec3(matrix[1])) * extents.y +
                                                glm::abs(Vec3(matrix[2])) * extents.z};
}

}  // namespace engine
