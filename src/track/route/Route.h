#pragma once

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class RouteBuilder;

ENGINE_ENUM(RouteType, None = 0, Default = 1);

/// A track that the runner can be on, laid ahead of it by the route's builder.
// TODO(track): the runner's entry and exit, and their events
class Route : public Component {
public:
    // TODO(track): abstract, once every route kind holds its builder
    virtual RouteBuilder& Builder();
    virtual RouteType Type() const = 0;

    /// The lateral route coordinate of a lane: 0, 20 or 40 from the left.
    static int GetTrackX(int laneIndex) { return laneIndex * 20; }
    /// Where a lateral route coordinate stands at a z: lanes 0, 20 and 40 lie at x = -20, 0 and +20.
    static Vec3 GetPosition(float x, float z) { return {x - 20, 0, z}; }

    /// Where the route starts, in game positions.
    Vec3 OriginGamePosition() const { return _originGamePosition; }
    void SetOriginGamePosition(Vec3 position) { _originGamePosition = position; }

private:
    Vec3 _originGamePosition{};
};

}  // namespace zemlin
