#pragma once

#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

/// A route of the given type and nothing more, with a builder of its own, for tests that raise track events on it.
class TestRoute : public Route {
public:
    explicit TestRoute(RouteType type) : _type(type) {}
    RouteType Type() const override { return _type; }
    RouteBuilder& Builder() const override { return *_builder; }

private:
    RouteType _type;
    Shared<DefaultRouteBuilder> _builder = MakeShared<DefaultRouteBuilder>();
};

}  // namespace zemlin
