/*
 * Ties the inherited Spawn and Despawn straight to a track event's Launching and Stopped, so the
 * event alone times the content; with no event assigned, nothing is subscribed.
 */
#include "track/objects/placeholders/TrackEventPlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "track/objects/TrackEvent.h"

namespace zemlin {

ENGINE_REGISTER(TrackEventPlaceholderLifecycle);

void TrackEventPlaceholderLifecycle::Describe(TypeBuilder<TrackEventPlaceholderLifecycle>& type) {
    type.Base<PlaceholderLifecycle>().Field("_trackEvent", &TrackEventPlaceholderLifecycle::_trackEvent);
}

void TrackEventPlaceholderLifecycle::Initialize() {
    PlaceholderLifecycle::Initialize();
    if (_trackEvent) {
        _trackEvent->Launching.Add(this, &TrackEventPlaceholderLifecycle::Spawn);
        _trackEvent->Stopped.Add(this, &TrackEventPlaceholderLifecycle::Despawn);
    }
}

void TrackEventPlaceholderLifecycle::WhenDestroyed() {
    if (_trackEvent) {
        // Mirrors the two Add calls in Initialize, so that the event keeps no handler to a
        // destroyed lifecycle.
        _trackEvent->Launching.Remove(this, &TrackEventPlaceholderLifecycle::Spawn);
        _trackEvent->Stopped.Remove(this, &TrackEventPlaceholderLifecycle::Despawn);
    }
}

}  // namespace zemlin
