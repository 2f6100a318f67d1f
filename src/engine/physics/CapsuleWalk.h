#pragma once

#include <optional>
#include <span>

#include "engine/physics/Solid.h"

namespace engine {

/// One move of an upright capsule among solids that stand still: out of any overlap, up, along, then down.
///
/// Whatever height the capsule gains on a slope or a step on the way along, it tries to give back on the way down.
/// That is what lets it cross the top of a ramp at any speed without taking off.
class CapsuleWalk {
public:
    struct Limits {
        double stepHeight = 0;
        double flattestWall = 0;  ///< The y of a normal below which a surface is a wall, not ground.
    };

    /// `body` includes the skin. `obstacles` must outlive the walk.
    CapsuleWalk(const Solid& body, Limits limits, std::span<const Solid> obstacles);

    /// The furthest that a move can take `body`, in any direction.
    static double Range(const Solid& body, Limits limits, const Point& motion);

    void Move(const Point& motion);

    const Point& Centre() const { return _body.centre; }
    bool TouchedGround() const { return _ground.has_value(); }

private:
    struct Contact : Impact {
        const Solid* obstacle = nullptr;
    };

    bool LeaveOverlap();
    bool WalkAlong(Point motion);
    void Descend(double depth);
    std::optional<CapsuleWalk> SteppedOver(const Point& motion) const;

    std::optional<Contact> Advance(const Point& motion);
    std::optional<Contact> FindGroundUnderfoot() const;
    bool IsWalkable(const Point& normal) const { return normal.y >= _limits.flattestWall; }
    bool CanStandOn(const Contact& contact) const;
    double FootHeight() const { return _body.centre.y - _body.halfSize.y - _body.radius; }

    Solid _body;
    Limits _limits;
    std::span<const Solid> _obstacles;
    std::optional<Contact> _ground;
};

}  // namespace engine
