#include "track/route/DefaultRoute.h"

#include "engine/reflect/TypeBuilder.h"
#include "track/builder/DefaultRouteBuilder.h"

namespace zemlin {

ENGINE_REGISTER(DefaultRoute);

void DefaultRoute::Describe(TypeBuilder<DefaultRoute>& type) {
    type.Base<Route>().Field("_defaultRouteBuilder", &DefaultRoute::_defaultRouteBuilder);
}

RouteBuilder& DefaultRoute::Builder() {
    return *_defaultRouteBuilder;
}

}  // namespace zemlin
