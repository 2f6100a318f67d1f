#pragma once

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(RouteType, None = 0, Default = 1);

/// A track that the runner can be on, laid ahead of it by the route's builder.
// TODO(track): the builder, the runner's entry and exit, and their events
class Route : public Component {
public:
    virtual RouteType Type() const = 0;

    /// Where a lateral route coordinate (0, 20 and 40 are the lanes) stands at that z, on the ground.
    static Vec3 GetPosition(float x, float z) {
        // TODO(track): from the route's own lane helpers
        return {x - 20, 0, z};
    }
};

}  // namespace zemlin
