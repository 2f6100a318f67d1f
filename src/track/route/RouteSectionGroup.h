#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/route/weighted/WeightRandomizedRouteSectionContainter.h"

namespace zemlin {

/// Sections authored together, added to a route's middle sections as one.
class RouteSectionGroup : public Component {
public:
    static void Describe(TypeBuilder<RouteSectionGroup>& type);

    const std::vector<Shared<WeightedRouteSection>>& RouteSections() const { return _routeSections; }

private:
    std::vector<Shared<WeightedRouteSection>> _routeSections;
};

}  // namespace zemlin
