#pragma once

#include "engine/runtime/Shared.h"
#include "track/builder/DeterministicRouteBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

/// The default route with its middle sections taken in list order, so that a run can be repeated.
class DeterministicRoute : public Route {
public:
    static void Describe(TypeBuilder<DeterministicRoute>& type);

    RouteBuilder& Builder() const override { return *_deterministicRouteBuilder; }
    RouteType Type() const override { return RouteType::Default; }

private:
    Shared<DeterministicRouteBuilder> _deterministicRouteBuilder = MakeShared<DeterministicRouteBuilder>();
};

}  // namespace zemlin
