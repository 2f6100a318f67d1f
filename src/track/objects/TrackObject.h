#pragma once

// Everything placed on the track comes into play and goes out of it through its track object. A chunk activates its
// track objects one by one once it is ready and deactivates them when it is cleared; a placeholder does the same for
// the content that it spawned; coins, pickups, moving trains and track events start and stop on these events.
//
// Being active here is the track's own state, apart from whether the scene object is switched on: switching an
// object on does not activate its track object. Chunks and placeholders activate only track objects whose objects
// are active in the tree, but passing activation on to the track objects below looks at nothing but the components.

#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class TrackObject : public Component {
public:
    static void Describe(TypeBuilder<TrackObject>& type);

    /// Raises `OnActivate` before it reports itself active; nothing if it is already.
    void Activate();
    /// Reports itself inactive before it raises `OnDeactivate`; nothing if it is already.
    void Deactivate();

    bool Active() const { return _active; }
    Transform& GetTransform() {
        InitializeCheck();
        return *_transform;
    }

    bool PropagateActivationStateToChildren() const { return _propagateActivationStateToChildren; }
    /// Turning it on while active activates the track objects below at once; turning it off changes nothing else.
    void SetPropagateActivationStateToChildren(bool propagate);
    /// Turns passing on and, if active, activates the track objects below now, whether passing was on or not.
    void Hack_PropagateActivationStateToChildrenImmediately();

    void InitializeCheck();

    Event<> OnActivate;
    Event<> OnDeactivate;

private:
    void WhenCreated() override { InitializeCheck(); }
    void WhenStarted() override;

    void PropagateToChildren(bool activate);

    bool _debugActivateOnStart = false;  ///< Honoured only in development builds.
    bool _initialized = false;
    Ref<Transform> _transform;
    bool _active = false;
    std::vector<Ref<TrackObject>> _childTrackObjects;
    bool _propagateActivationStateToChildren = false;
};

}  // namespace zemlin
