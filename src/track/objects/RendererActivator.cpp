/*
 * Switches the renderer on its own object with the activation events of the track object. Creation
 * finds both and subscribes, and destruction unsubscribes. An object without a renderer is
 * accepted, and the handlers then do nothing.
 */
#include "track/objects/RendererActivator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(RendererActivator);

void RendererActivator::Describe(TypeBuilder<RendererActivator>& type) {
    type.Base<Component>();
}

void RendererActivator::WhenCreated() {
    // Added where missing, so the subscriptions below always have a track object to attach to.
    _trackObject = SceneObjectUtil::AddComponentIfMissing<TrackObject>(*this);
    _trackObject->OnActivate.Add(this, &RendererActivator::TrackObject_OnActivate);
    _trackObject->OnDeactivate.Add(this, &RendererActivator::TrackObject_OnDeactivate);
    _renderer = Owner().Get<engine::Renderer>();
    // Calls the handler directly so that the renderer starts hidden. It must follow the lookup
    // above, since with an empty reference it would do nothing.
    TrackObject_OnDeactivate();
}

void RendererActivator::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &RendererActivator::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &RendererActivator::TrackObject_OnDeactivate);
    }
}

void RendererActivator::TrackObject_OnActivate() {
    if (_renderer) {
        _renderer->SetEnabled(true);
    }
}

void RendererActivator::TrackObject_OnDeactivate() {
    if (_renderer) {
        _renderer->SetEnabled(false);
    }
}

}  // namespace zemlin
