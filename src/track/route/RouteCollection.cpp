/*
 * Keeps the list of live routes, advances them once per update and disposes of those whose
 * builders have finished. Added routes go to the end, and the next `Update` sorts the list before
 * walking it from back to front, so the last entry is updated first. References that have gone
 * empty are tolerated between updates and swept out at the start of each one. The point and bounds
 * lookups search the same list and return its first match.
 */
#include "track/route/RouteCollection.h"

#include <algorithm>
#include <array>

#include "engine/render/debug/DebugLines.h"
#include "engine/scene/Scene.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/IConstrainingRouteBuilder.h"
#include "track/builder/RouteBuilder.h"
#include "track/route/Route.h"

namespace zemlin {

namespace {

constexpr Color BoundsColor{1, 0, 0, 1};

/// Whether `builder` is among those constraining `constrained`.
bool Lists(const RouteBuilder& constrained, const RouteBuilder& builder) {
    return std::ranges::any_of(constrained.ConstrainingBuilders(),
                               [&builder](const Ref<IConstrainingRouteBuilder>& held) { return held == &builder; });
}

}  // namespace

RouteCollection::RouteCollection(RouteManager& /*routeManager*/) {}

void RouteCollection::Add(Route& route) {
    _routes.emplace_back(route);
    _hasAddedRouteSinceUpdate = true;
}

// Does nothing for a route that is not in the list. The entry is erased first, so the list no
// longer holds the route while its builder destructs, and the owner is destroyed last.
void RouteCollection::Remove(Route& route) {
    const auto found = std::ranges::find(_routes, Ref<Route>(route));
    if (found == _routes.end()) {
        return;
    }
    _routes.erase(found);
    route.Builder().Destruct();
    Destroy(route.Owner());
}

void RouteCollection::RemoveAll() {
    for (int index = static_cast<int>(_routes.size()) - 1; index >= 0; --index) {
        // The size is read again on each pass, so an index stays valid even if removing one route
        // shortens the list further.
        if (index < static_cast<int>(_routes.size()) && _routes[index]) {
            Remove(*_routes[index]);
        }
    }
    std::erase_if(_routes, [](const Ref<Route>& route) { return !route; });
}

Ref<Route> RouteCollection::GetRouteContainingPoint(Vec3 gamePosition) const {
    for (const Ref<Route>& route : _routes) {
        if (route && route->Builder().GetBounds().Contains(gamePosition)) {
            return route;
        }
    }
    return {};
}

// An overlap is enough: the bounds need not lie wholly inside the route.
Ref<Route> RouteCollection::GetRouteContainingBounds(const Bounds& bounds) const {
    for (const Ref<Route>& route : _routes) {
        if (route && route->Builder().GetBounds().Intersects(bounds)) {
            return route;
        }
    }
    return {};
}

// Negative puts `a` nearer the front, hence later in the update. With edges at 900 for `a` and 600
// for `b` the result is −300, so `b`, which has laid less, is updated first.
int RouteCollection::CompareRoutes(const Route& a, const Route& b) {
    const RouteBuilder& builderA = a.Builder();
    const RouteBuilder& builderB = b.Builder();
    if (builderA.IsDone()) {
        return 1;
    }
    if (builderB.IsDone()) {
        return -1;
    }
    // A constraining builder goes before the builder it constrains, however far ahead either has laid.
    const bool aConstrainsB = Lists(builderB, builderA);
    const bool bConstrainsA = Lists(builderA, builderB);
    if (aConstrainsB && bConstrainsA) {
        QuexDebug::LogError("Got builders constraining each other: " + builderA.ToString() + " AND " +
                            builderB.ToString());
        return 0;
    }
    if (aConstrainsB) {
        return 1;
    }
    if (bConstrainsA) {
        return -1;
    }
    return builderB.SpawnedLeadingEdgeGamePositionZ() - builderA.SpawnedLeadingEdgeGamePositionZ();
}

void RouteCollection::Update(float characterGamePositionZ, QuexRandom& random) {
    std::erase_if(_routes, [](const Ref<Route>& route) { return !route; });
    if (_hasAddedRouteSinceUpdate) {
        std::ranges::stable_sort(_routes,
                                 [](const Ref<Route>& a, const Ref<Route>& b) { return CompareRoutes(*a, *b) < 0; });
        // Cleared before the routes run, so one added during their update gets sorted on the next
        // call.
        _hasAddedRouteSinceUpdate = false;
    }
    for (int index = static_cast<int>(_routes.size()) - 1; index >= 0; --index) {
        _routes[index]->UpdateRoute(characterGamePositionZ, random);
    }
    // Going backwards, an erased entry shifts only those already visited.
    for (int index = static_cast<int>(_routes.size()) - 1; index >= 0; --index) {
        const RouteBuilder& builder = _routes[index]->Builder();
        if (builder.IsDone() && builder.IsCleanedUp()) {
            Remove(*_routes[index]);
        }
    }
}

void RouteCollection::DrawBounds(const Bounds& bounds, std::optional<Color> color, float /*duration*/,
                                 const Transform* transform) {
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the index choose the maximum in x, y and z: corner 5 is max x, min y,
        // max z.
        const Vec3 local{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
        corners[corner] = transform ? transform->PointToWorld(local) : local;
    }
    // Two corners share an edge when they differ in one axis alone.
    for (int from = 0; from < 8; ++from) {
        for (const int axisBit : {1, 2, 4}) {
            // Starting only from the end whose bit is clear draws each of the twelve edges once.
            if ((from & axisBit) == 0) {
                DebugLines::Add(corners[from], corners[from | axisBit], color.value_or(BoundsColor));
            }
        }
    }
}

}  // namespace zemlin
