/*
 * Registers the default route and describes its builder as a field beside the base's own.
 */
#include "track/route/DefaultRoute.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(DefaultRoute);

void DefaultRoute::Describe(TypeBuilder<DefaultRoute>& type) {
    type.Base<Route>().Field("_defaultRouteBuilder", &DefaultRoute::_defaultRouteBuilder);
}

}  // namespace zemlin
