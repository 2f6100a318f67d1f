/*
 * Registers the head start's own tuning with the engine's reflection: tier heights, landing
 * pickups and zoom, each under its member's name.
 */
#include "run/states/HeadstartStateSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(HeadstartStateSettings);

void HeadstartStateSettings::Describe(TypeBuilder<HeadstartStateSettings>& type) {
    // The common flight values are absent here, as they belong to FlyingStateSettings, which the
    // head start reads as well.
    type.Base<Asset>()
        .Field("_turboHeadstart1FlyHeight", &HeadstartStateSettings::_turboHeadstart1FlyHeight)
        .Field("_turboHeadstart2FlyHeight", &HeadstartStateSettings::_turboHeadstart2FlyHeight)
        .Field("_pickupTypes", &HeadstartStateSettings::_pickupTypes)
        .Field("_megaHeadstartFOVIncrease", &HeadstartStateSettings::_megaHeadstartFOVIncrease)
        .Field("_fovTransitionTime", &HeadstartStateSettings::_fovTransitionTime);
}

}  // namespace zemlin
