#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The unit in which what stands on the track comes into play and goes out of it. Being active here is the track's
/// own state, apart from whether the scene object is switched on.
// TODO(track): passing activation on to the track objects below
class TrackObject : public Component {
public:
    static void Describe(TypeBuilder<TrackObject>& type);

    void Activate();
    void Deactivate();

    Event<> OnActivate;
    Event<> OnDeactivate;

private:
    bool _active = false;
};

}  // namespace zemlin
