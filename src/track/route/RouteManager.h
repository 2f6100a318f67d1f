#pragma once

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class Route;

/// Makes the routes of a run and keeps the main one.
// TODO(track): creating, connecting and resetting the routes
class RouteManager : public SingletonComponent<RouteManager> {
public:
    static void Describe(TypeBuilder<RouteManager>& type);

    Ref<zemlin::Route> MainRoute() const { return _mainRoute; }
    void SetMainRoute(Ref<zemlin::Route> route) { _mainRoute = route; }

private:
    Ref<zemlin::Route> _mainRoute;
};

}  // namespace zemlin
