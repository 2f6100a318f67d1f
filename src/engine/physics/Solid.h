#pragma once

#include <optional>

#include <glm/ext/matrix_double3x3.hpp>
#include <glm/ext/vector_double3.hpp>

namespace engine {

/// Queries work in doubles: 50,000 units down the track a float resolves only 0.004, a tenth of a frame's fall.
using Point = glm::dvec3;

/// A collider's shape in world space: a box, grown on all sides by a radius. A capsule's box is a line along its
/// y axis and a sphere's is a point, so one set of closed forms serves every shape. Their normals are exact, which
/// an iterative solver's are not, so a body that slides along a wall never creeps into it or away from it.
struct Solid {
    Point centre;
    glm::dmat3 axes{1.0};  ///< Unit columns.
    Point halfSize;
    double radius = 0;

    static Solid At(const Point& point) { return {.centre = point}; }

    Solid MovedBy(const Point& offset) const { return {centre + offset, axes, halfSize, radius}; }
    bool IsRound() const { return halfSize.x == 0 && halfSize.z == 0; }

    /// Half the size of the axis-aligned box around it.
    Point Reach() const;
};

/// Where two solids come closest.
struct Separation {
    double gap = 0;  ///< Negative when they overlap.
    Point normal;    ///< From the obstacle towards the mover. Zero when the mover's axis is inside the obstacle.
    Point point;     ///< On the obstacle.

    bool IsBuried() const { return normal == Point(0); }
};

struct Impact {
    double fraction = 0;  ///< Of the motion, done before the touch.
    Point normal;
    Point point;
};

/// The mover must be a capsule, a sphere or a point.
Separation Separate(const Solid& mover, const Solid& obstacle);

/// The first touch of a round mover. One that starts in contact is stopped only if it moves further in, and one that
/// starts buried is not stopped at all.
std::optional<Impact> Sweep(const Solid& mover, const Point& motion, const Solid& obstacle);

/// Whether two solids of any shape overlap anywhere along the first one's motion, which may be zero.
bool Meet(const Solid& mover, const Point& motion, const Solid& other);

}  // namespace engine
