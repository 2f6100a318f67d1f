#pragma once

#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

namespace engine {

/// An axis-aligned box, to rule out pairs cheaply.
struct Extent {
    /// All that a solid covers on its way.
    static Extent Of(const Solid& solid, const Point& motion = {});

    bool Overlaps(const Extent& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    Point min;
    Point max;
};

/// What the physics remembers of an enabled collider.
struct Body {
    Collider* collider = nullptr;
    const Transform* node = nullptr;
    const SceneObject* object = nullptr;
    std::int64_t serial = 0;  ///< New each time that the collider is enabled, so that its contacts start afresh.
    bool isController = false;

    std::uint32_t nodeVersion = 0;  ///< Of the transform that `solid` and `extent` were made from; 0 for none.
    Solid solid;
    Extent extent;
    std::optional<Point> lastStepPosition;  ///< The node's.
    int traceRank = -1;  ///< Its place along the track at the last step of the trigger contacts; -1 before one.
};

/// Every enabled collider. A run has some hundreds, nearly all at rest, and asks a handful of questions a frame, so a
/// flat list costs less than keeping a tree up to date would.
class Bodies {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void MarkReshaped(const Collider& collider);

    /// Up to date. Valid until a collider is enabled or disabled.
    static std::span<Body> All();

    /// Null unless the collider is enabled.
    static const Body* Of(const Collider& collider);
};

}  // namespace engine
