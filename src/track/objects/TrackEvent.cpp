/*
 * Draws a chance when the track object activates and calls the subclass's Launch if it succeeds.
 * The launched flag blocks further launches until deactivation clears it. Without a track object,
 * only direct calls to EvaluateAndLaunchEvent can fire the event.
 */
#include "track/objects/TrackEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(TrackEvent);

void TrackEvent::Describe(TypeBuilder<TrackEvent>& type) {
    type.Base<Component>().Field("_probability", &TrackEvent::_probability);
}

void TrackEvent::Initialize() {
    // Keeps a repeated call from adding the handlers twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _transform = Node();
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &TrackEvent::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &TrackEvent::TrackObject_OnDeactivate);
    }
}

void TrackEvent::CleanUp() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &TrackEvent::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &TrackEvent::TrackObject_OnDeactivate);
    }
}

void TrackEvent::EvaluateAndLaunchEvent() {
    if (_launched) {
        return;
    }
    // A probability of 0.3 fires on draws up to 0.3. A failed draw leaves the flag clear, so
    // another call may draw again.
    if (_probability < SharedRandom().Unit()) {
        return;
    }
    Launching.Raise();
    // Set after Launching, whose handlers still see Launched as false, and before Launch, so that
    // a nested call from there cannot fire again.
    _launched = true;
    Launch();
}

void TrackEvent::TrackObject_OnActivate() {
    EvaluateAndLaunchEvent();
}

void TrackEvent::TrackObject_OnDeactivate() {
    _launched = false;
    // Raised at each deactivation, even if nothing was launched.
    Stopped.Raise();
}

}  // namespace zemlin
