#pragma once

#include "track/route/RouteSection.h"
#include "track/route/weighted/WeightRandomizedPrefabContainter.h"
#include "track/route/weighted/WeightedPrefab.h"

namespace zemlin {

class WeightedRouteSection : public WeightedPrefab<RouteSection> {
public:
    using WeightedPrefab::WeightedPrefab;
};

/// The sections that a route draws from.
class WeightRandomizedRouteSectionContainter
    : public WeightRandomizedPrefabContainter<WeightedRouteSection, RouteSection> {};

}  // namespace zemlin
