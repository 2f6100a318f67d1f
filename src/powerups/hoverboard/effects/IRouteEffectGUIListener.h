#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A route that drives the run's speed effects by gears, and ends in a tally.
class IRouteEffectGUISubject {
public:
    virtual ~IRouteEffectGUISubject() = default;

    Event<> OnEnteredTallyScreen;
    Event<int /*gear*/> OnGearChanged;
};

/// What follows such a route's gears.
class IRouteEffectGUIListener {
public:
    virtual ~IRouteEffectGUIListener() = default;

    virtual void Initialize(IRouteEffectGUISubject& subject) = 0;
    virtual void DeInitialize() = 0;
    virtual void HandleOnEnteredSkatePark() = 0;
};

}  // namespace zemlin
