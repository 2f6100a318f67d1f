#pragma once

#include "track/objects/placeholders/PlaceholderLifecycle.h"

namespace zemlin {

class TrackEvent;

/// Spawns while a track event runs: when it launches, until it stops.
class TrackEventPlaceholderLifecycle : public PlaceholderLifecycle {
public:
    static void Describe(TypeBuilder<TrackEventPlaceholderLifecycle>& type);

protected:
    void Initialize() override;
    void WhenDestroyed() override;

private:
    Ref<TrackEvent> _trackEvent;
};

}  // namespace zemlin
