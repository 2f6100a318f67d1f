/*
 * Keeps a track object's active state and announces its changes through OnActivate and
 * OnDeactivate. Both calls return early when the state already matches, so repeated calls raise
 * nothing. With passing on enabled, a change also goes through the track objects in the subtree,
 * which may pass it on in turn.
 */
#include "track/objects/TrackObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(TrackObject);

void TrackObject::Describe(TypeBuilder<TrackObject>& type) {
    type.Base<Component>()
        .Field("_debugActivateOnStart", &TrackObject::_debugActivateOnStart)
        .Field("_propagateActivationStateToChildren", &TrackObject::_propagateActivationStateToChildren);
}

void TrackObject::InitializeCheck() {
    if (_initialized) {
        return;
    }
    _transform = Node();
    _initialized = true;
}

void TrackObject::WhenStarted() {
#ifndef NDEBUG
    if (_debugActivateOnStart) {
        _propagateActivationStateToChildren = true;
        if (Owner().IsActive() && !_active) {
            Activate();
        }
    }
#endif
}

void TrackObject::Activate() {
    if (_active) {
        return;
    }
    OnActivate.Raise();
    // The subtree is activated before this object's own flag is set, so OnActivate handlers below
    // still find this one inactive.
    if (_propagateActivationStateToChildren) {
        PropagateToChildren(true);
    }
    _active = true;
}

void TrackObject::Deactivate() {
    if (!_active) {
        return;
    }
    // Cleared first, so a handler that calls Deactivate again returns at once.
    _active = false;
    OnDeactivate.Raise();
    if (_propagateActivationStateToChildren) {
        PropagateToChildren(false);
    }
}

void TrackObject::SetPropagateActivationStateToChildren(bool propagate) {
    if (propagate == _propagateActivationStateToChildren) {
        return;
    }
    // After turning this off, a later Deactivate no longer reaches children that were activated
    // through it.
    _propagateActivationStateToChildren = propagate;
    if (_active && propagate) {
        PropagateToChildren(true);
    }
}

void TrackObject::Hack_PropagateActivationStateToChildrenImmediately() {
    _propagateActivationStateToChildren = true;
    if (_active) {
        PropagateToChildren(true);
    }
}

void TrackObject::PropagateToChildren(bool activate) {
    _childTrackObjects = Owner().GetAll<TrackObject>(Reach::Subtree, Inactive::Include);
    for (const Ref<TrackObject>& child : _childTrackObjects) {
        // Skips itself: during activation _active is still false, so calling Activate here would
        // recurse without end.
        if (!child || child.Get() == this) {
            continue;
        }
        if (activate) {
            child->Activate();
        } else {
            child->Deactivate();
        }
    }
}

}  // namespace zemlin
