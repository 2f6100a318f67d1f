#pragma once

#include <vector>

#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// What a constraining route lets the routes beside it lay over its range.
struct RouteConstraint {
    /// Allows nothing.
    static RouteConstraint None() { return RouteConstraint({}); }

    explicit RouteConstraint(std::vector<EnvironmentKind> allowedEnvironmentKinds)
        : AllowedEnvironmentKinds(std::move(allowedEnvironmentKinds)) {}

    std::vector<EnvironmentKind> AllowedEnvironmentKinds;
};

}  // namespace zemlin
