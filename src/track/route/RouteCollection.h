#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zemlin {

class QuexRandom;
class Route;
class RouteManager;

/// The route manager's routes, in the order in which they update: from the last to the first, so that finished routes
/// go first, then the one with the shortest track ahead, and a constraining builder before the builder it constrains.
class RouteCollection {
public:
    /// Keeps nothing of the manager.
    explicit RouteCollection(RouteManager& routeManager);

    const std::vector<Ref<Route>>& Routes() const { return _routes; }

    void Add(Route& route);
    /// Lets the route's builder go and destroys the route's object.
    void Remove(Route& route);
    void RemoveAll();

    Ref<Route> GetRouteContainingPoint(Vec3 gamePosition) const;
    Ref<Route> GetRouteContainingBounds(const Bounds& bounds) const;

    void Update(float characterGamePositionZ, QuexRandom& random);

    /// For one frame: the line drawing lasts no longer, whatever the duration.
    static void DrawBounds(const Bounds& bounds, std::optional<Color> color = std::nullopt, float duration = 0.25f,
                           const Transform* transform = nullptr);

    /// Negative puts a first.
    static int CompareRoutes(const Route& a, const Route& b);

private:
    std::vector<Ref<Route>> _routes;
    bool _hasAddedRouteSinceUpdate = false;
};

}  // namespace zemlin
