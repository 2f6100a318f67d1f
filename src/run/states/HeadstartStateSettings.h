#pragma once

#include <vector>

#include "foundation/singletons/ScriptableSingleton.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

/// The tuning of the head start: the heights of its turbo tiers, its zoom and the pickups waiting at the landing.
class HeadstartStateSettings : public ScriptableSingleton<HeadstartStateSettings> {
public:
    static void Describe(TypeBuilder<HeadstartStateSettings>& type);

    float _turboHeadstart1FlyHeight = 105;  ///< Units above the track after the first extension.
    float _turboHeadstart2FlyHeight = 120;  ///< After the second.
    /// Three different ones are placed across the lanes at the landing, so it needs at least three.
    std::vector<PickupType> _pickupTypes;
    float _megaHeadstartFOVIncrease = 18;  ///< Degrees above 68 during the flight.
    float _fovTransitionTime = 1;          ///< Seconds of the zoom in and out.
};

}  // namespace zemlin
