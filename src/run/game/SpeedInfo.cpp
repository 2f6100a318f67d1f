/*
 * Describes the ramp range's three fields by name to the engine's type builder.
 */
#include "run/game/SpeedInfo.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void SpeedInfo::Describe(TypeBuilder<SpeedInfo>& type) {
    type.Field("min", &SpeedInfo::min)
        .Field("max", &SpeedInfo::max)
        .Field("rampUpDuration", &SpeedInfo::rampUpDuration);
}

}  // namespace zemlin
