#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

class Route;

/// The pooled unit of track: a few 90-unit blocks, three lanes wide.
// TODO(track): building the chunk and its environment
class RouteChunk : public Component {
public:
    /// For each environment segment that a chunk lays: its kind, where it starts as a whole game z, and the route.
    static inline Event<EnvironmentKind, int, Route&> OnEnvironmentSegmentSpawned;
};

}  // namespace zemlin
