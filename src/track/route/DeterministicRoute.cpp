/*
 * Registers the deterministic route and describes its builder as a field, on top of Route's
 * description.
 */
#include "track/route/DeterministicRoute.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(DeterministicRoute);

void DeterministicRoute::Describe(TypeBuilder<DeterministicRoute>& type) {
    type.Base<Route>().Field("_deterministicRouteBuilder", &DeterministicRoute::_deterministicRouteBuilder);
}

}  // namespace zemlin
