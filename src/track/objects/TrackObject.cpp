#include "track/objects/TrackObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(TrackObject);

void TrackObject::Describe(TypeBuilder<TrackObject>& type) {
    type.Base<Component>();
}

void TrackObject::Activate() {
    if (_active) {
        return;
    }
    OnActivate.Raise();
    _active = true;
}

void TrackObject::Deactivate() {
    if (!_active) {
        return;
    }
    _active = false;
    OnDeactivate.Raise();
}

}  // namespace zemlin
