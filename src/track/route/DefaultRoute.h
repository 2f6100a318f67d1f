#pragma once

#include "engine/runtime/Shared.h"
#include "track/route/Route.h"

namespace zemlin {

class DefaultRouteBuilder;

/// The route that a run is on from start to end.
// TODO(track): the route's own set-up
class DefaultRoute : public Route {
public:
    static void Describe(TypeBuilder<DefaultRoute>& type);

    RouteBuilder& Builder() override;
    RouteType Type() const override { return RouteType::Default; }

private:
    Shared<DefaultRouteBuilder> _defaultRouteBuilder;
};

}  // namespace zemlin
