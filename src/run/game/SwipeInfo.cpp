/*
 * Describes the two swipe thresholds by name to the engine's type builder.
 */
#include "run/game/SwipeInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void SwipeInfo::Describe(TypeBuilder<SwipeInfo>& type) {
    type.Field("distanceMin", &SwipeInfo::distanceMin).Field("doubleTapDuration", &SwipeInfo::doubleTapDuration);
}

}  // namespace zemlin
