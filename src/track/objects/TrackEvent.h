#pragma once

// A track event sits in a chunk and may start something when its chunk comes into play or when the runner passes its
// trigger: typically a car or another object that drives along the track by itself. The event decides whether it
// fires; the activity that it takes from the pools moves itself, hops from chunk to chunk, and goes back to its pool
// when its chunk goes away. Main thread only.

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TrackObject;

/// Fires at most once per activation of its track object, with its probability.
class TrackEvent : public Component {
public:
    static void Describe(TypeBuilder<TrackEvent>& type);

    /// Draws the chance, unless it has fired since its track object was activated.
    void EvaluateAndLaunchEvent();

    float Probability() const { return _probability; }
    bool Launched() const { return _launched; }

    /// Just before it fires.
    Event<> Launching;
    /// When its track object is deactivated.
    Event<> Stopped;

protected:
    void WhenStarted() override { Initialize(); }
    void WhenDestroyed() override { CleanUp(); }

    virtual void Initialize();
    virtual void CleanUp();
    virtual void Launch() = 0;
    virtual void TrackObject_OnActivate();
    virtual void TrackObject_OnDeactivate();

    Transform& OwnTransform() const { return *_transform; }

private:
    float _probability = 1;  ///< 0 to 1, drawn afresh at each activation.
    Ref<Transform> _transform;
    Ref<TrackObject> _trackObject;
    bool _launched = false;
    bool _initialized = false;
};

}  // namespace zemlin
