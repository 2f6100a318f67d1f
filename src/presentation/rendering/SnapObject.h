#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Keeps an authored object on a grid. Chunks take every object that carries it for an obstacle that a crash or a
/// revive may clear away.
class SnapObject : public Component {
public:
    static void Describe(TypeBuilder<SnapObject>& type);

    /// Moves the object's local position to the nearest grid point.
    void Snap();

private:
    Vec3 _spacing{10, 10, 10};  ///< Units on each axis; 0 leaves that axis alone.
    Vec3 _offset{0};
};

}  // namespace zemlin
