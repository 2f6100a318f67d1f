#include "engine/physics/Solid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr double TOUCHING = 1e-7;  ///< A gap that counts as none.
constexpr double PARALLEL = 1e-9;  ///< A sine that counts as zero.
constexpr int MOST_ADVANCES = 32;  ///< A face takes one advance and an edge a handful; only a graze takes more.

/// From a box around the origin to a point.
Point Outside(const Point& point, const Point& halfSize) {
    return point - glm::clamp(point, -halfSize, halfSize);
}

/// The point of a line that is nearest to a box around the origin. The squared distance is a parabola between any two
/// places where the line crosses the plane of a face, so each such stretch has its minimum in closed form.
Point NearestOnLine(const Point& start, const Point& span, const Point& halfSize) {
    std::array<double, 8> cuts{0, 1};
    int cutCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        for (const double face : {-halfSize[axis], halfSize[axis]}) {
            const double cut = span[axis] == 0 ? 0 : (face - start[axis]) / span[axis];
            if (cut > 0 && cut < 1) {
                cuts[cutCount++] = cut;
            }
        }
    }
    std::sort(cuts.begin(), cuts.begin() + cutCount);

    Point nearest = start;
    double leastDistance = INFINITY;
    for (int index = 1; index < cutCount; ++index) {
        const double middle = (cuts[index - 1] + cuts[index]) / 2;
        const Point outside = Outside(start + span * middle, halfSize);
        const Point slope = span * glm::abs(glm::sign(outside));
        const double curvature = glm::dot(slope, slope);
        const double lowest = curvature == 0 ? middle : middle - glm::dot(outside, slope) / curvature;
        const Point candidate = start + span * std::clamp(lowest, cuts[index - 1], cuts[index]);
        const double distance = glm::length(Outside(candidate, halfSize));
        if (distance < leastDistance) {
            leastDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

double HalfWidthAlong(const Solid& box, const Point& axis) {
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

/// Whether each axis lies along one of the world's, as those of a box that is not turned, or turned by right angles,
/// do. Every entry is then exactly 0, 1 or -1.
bool IsSquare(const glm::dmat3& axes) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (axes[column][row] != 0 && std::abs(axes[column][row]) != 1) {
                return false;
            }
        }
    }
    return true;
}

/// Two boxes meet if there is a moment at which none of their fifteen separating axes separates them.
bool BoxesMeet(const Solid& mover, const Point& motion, const Solid& other) {
    double from = 0;
    double until = 1;
    const auto canMeetAlong = [&](const Point& axis) {
        if (glm::length(axis) < PARALLEL) {
            return true;
        }
        const double reach = HalfWidthAlong(mover, axis) + HalfWidthAlong(other, axis);
        const double distance = glm::dot(other.centre - mover.centre, axis);
        const double speed = glm::dot(motion, axis);
        if (speed == 0) {
            return std::abs(distance) < reach;
        }
        from = std::max(from, (distance - std::copysign(reach, speed)) / speed);
        until = std::min(until, (distance + std::copysign(reach, speed)) / speed);
        return from < until;
    };
    // Square boxes have only the world's axes to offer, each of them many times over and always computed exactly, so
    // testing each once gives the same answer.
    if (IsSquare(mover.axes) && IsSquare(other.axes)) {
        return canMeetAlong(Point(1, 0, 0)) && canMeetAlong(Point(0, 1, 0)) && canMeetAlong(Point(0, 0, 1));
    }
    for (int first = 0; first < 3; ++first) {
        if (!canMeetAlong(mover.axes[first]) || !canMeetAlong(other.axes[first])) {
            return false;
        }
        for (int second = 0; second < 3; ++second) {
            if (!canMeetAlong(glm::cross(mover.axes[first], other.axes[second]))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Point Solid::Reach() const {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

Separation Separate(const Solid& mover, const Solid& obstacle) {
    // Multiplying from the left takes a vector into the obstacle's space.
    const Point centre = (mover.centre - obstacle.centre) * obstacle.axes;
    const Point halfLine = mover.axes[1] * mover.halfSize.y * obstacle.axes;
    const Point nearest = NearestOnLine(centre - halfLine, halfLine * 2.0, obstacle.halfSize);
    const Point outside = Outside(nearest, obstacle.halfSize);
    const double distance = glm::length(outside);
    const Point normal = distance > PARALLEL ? obstacle.axes * (outside / distance) : Point(0);
    return {.gap = distance - mover.radius - obstacle.radius,
            .normal = normal,
            .point = obstacle.centre + obstacle.axes * (nearest - outside) + normal * obstacle.radius};
}

std::optional<Impact> Sweep(const Solid& mover, const Point& motion, const Solid& obstacle) {
    // The gap is a convex function of time, so following its tangent never passes the touch, and once the gap stops
    // closing it never closes again. Aiming just short of the touch keeps a normal for a mover without a radius.
    const double leastClosing = PARALLEL * glm::length(motion);
    double fraction = 0;
    for (int advance = 0; advance < MOST_ADVANCES && fraction <= 1; ++advance) {
        const Separation separation = Separate(mover.MovedBy(motion * fraction), obstacle);
        const double closing = -glm::dot(motion, separation.normal);
        if (closing <= leastClosing) {
            break;
        }
        if (separation.gap <= TOUCHING) {
            return Impact{fraction, separation.normal, separation.point};
        }
        fraction += (separation.gap - TOUCHING / 2) / closing;
    }
    return std::nullopt;
}

bool Meet(const Solid& mover, const Point& motion, const Solid& other) {
    if (mover.IsRound()) {
        return Separate(mover, other).gap < 0 || Sweep(mover, motion, other);
    }
    return other.IsRound() ? Meet(other, -motion, mover) : BoxesMeet(mover, motion, other);
}

}  // namespace engine
