#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// Lays a route's sections and chunks ahead of the runner.
class RouteBuilder : public Object {
public:
    // TODO(track): the environment ranges of the laid chunks
    /// The environment kind laid at a game z; none before anything is laid.
    EnvironmentKind GetEnvironmentKindAt(float /*gamePositionZ*/) const { return EnvironmentKind::None(); }
};

}  // namespace zemlin
