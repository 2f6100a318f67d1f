#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Route;

/// Whatever leads the runner from one route into the route that it names.
class IRouteTransitionTrigger {
public:
    virtual ~IRouteTransitionTrigger() = default;
    virtual Ref<Route> TargetRoute() const = 0;
    virtual void SetTargetRoute(Ref<Route> route) = 0;
};

}  // namespace zemlin
