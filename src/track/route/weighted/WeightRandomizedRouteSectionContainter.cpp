/*
 * Registers the weighted section entry and its pool with the engine.
 */
#include "track/route/weighted/WeightRandomizedRouteSectionContainter.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(WeightedRouteSection);
ENGINE_REGISTER(WeightRandomizedRouteSectionContainter);

}  // namespace zemlin
