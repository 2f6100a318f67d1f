#pragma once

#include <vector>

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "track/route/Route.h"
#include "track/route/RouteConstraint.h"

namespace zemlin {

class RouteBuilder;

/// A builder that limits what the routes beside it may lay over a range of z.
class IConstrainingRouteBuilder {
public:
    virtual ~IConstrainingRouteBuilder() = default;

    virtual int ConstraintStartZ() const = 0;
    virtual int ConstraintEndZ() const = 0;
    virtual const std::vector<RouteType>& ConstrainedRouteTypes() const = 0;
    virtual const std::vector<Ref<RouteBuilder>>& ConstrainedBuilders() const = 0;
    virtual RouteConstraint GetConstraint(RouteType routeType) const = 0;
    virtual bool IsConstrainingStartAt(int z) const = 0;
    virtual bool IsConstrainingEndAt(int z) const = 0;
    virtual bool IsConstrainingRange(int startZ, int endZ) const = 0;
};

}  // namespace zemlin
