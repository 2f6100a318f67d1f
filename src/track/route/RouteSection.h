#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A stretch of a route, laid from its start, middle and end chunks.
class RouteSection : public Component {
public:
    static void Describe(TypeBuilder<RouteSection>& type);
};

}  // namespace zemlin
