#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps an authored object on a grid. Chunks also take every object that carries one for part of their logic, which
/// they hide and show again: an obstacle that a revive must clear needs one.
class SnapObject : public Component {
public:
    static void Describe(TypeBuilder<SnapObject>& type);

    /// Moves each axis of the local position to the nearest grid line.
    void Snap();
    /// Back to the defaults.
    void Reset();

    Vec3 spacing{10, 10, 10};  ///< Units between grid lines on each axis. 0 on an axis leaves that axis alone.
    Vec3 offset{0, 0, 0};      ///< Where the grid lines start.
};

}  // namespace zemlin
