#pragma once

#include <vector>

#include "track/environment/EnvironmentKind.h"

namespace zemlin {

/// What a constraining route allows beside it.
struct RouteConstraint {
    explicit RouteConstraint(std::vector<EnvironmentKind> allowedEnvironmentKinds)
        : AllowedEnvironmentKinds(std::move(allowedEnvironmentKinds)) {}

    /// Allows no kind.
    static RouteConstraint None() { return RouteConstraint({}); }

    std::vector<EnvironmentKind> AllowedEnvironmentKinds;
};

}  // namespace zemlin
