#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "track/route/WeightRandomizedRouteSectionContainter.h"

namespace zemlin {

/// Weighted sections that a route adds to its middle sections when it starts.
class RouteSectionGroup : public Component {
public:
    static void Describe(TypeBuilder<RouteSectionGroup>& type);

    const std::vector<Shared<WeightedRouteSection>>& RouteSections() const { return _routeSections; }

private:
    std::vector<Shared<WeightedRouteSection>> _routeSections;
};

}  // namespace zemlin
