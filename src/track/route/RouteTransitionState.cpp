/*
 * Registers the state and arms it for a transition.
 */
#include "track/route/RouteTransitionState.h"

#include "engine/reflect/TypeBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

ENGINE_REGISTER(RouteTransitionState);

void RouteTransitionState::Describe(TypeBuilder<RouteTransitionState>& type) {
    type.Base<Component>();
}

// Clears the completed mark of an earlier transition, so that the same state object can be used
// again.
void RouteTransitionState::Prepare(Ref<Route> sourceRoute, RouteType targetRouteType) {
    _sourceRoute = std::move(sourceRoute);
    _targetRouteType = targetRouteType;
    _isCompleted = false;
    _isReadyToEnter = true;
}

}  // namespace zemlin
