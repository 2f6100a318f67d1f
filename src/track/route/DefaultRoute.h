/*
 * A route that owns its builder and reports the default type.
 */
#pragma once

#include "engine/runtime/Shared.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

/// The route of every run.
class DefaultRoute : public Route {
public:
    static void Describe(TypeBuilder<DefaultRoute>& type);

    RouteBuilder& Builder() const override { return *_defaultRouteBuilder; }
    RouteType Type() const override { return RouteType::Default; }

private:
    // Made together with the route, so Builder() can dereference it even before Initialize.
    Shared<DefaultRouteBuilder> _defaultRouteBuilder = MakeShared<DefaultRouteBuilder>();
};

}  // namespace zemlin
