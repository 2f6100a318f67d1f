/*
 * Keeps a train's renderers switched off until its TrackObject is activated, and off again after
 * it is deactivated. The renderers are gathered once at creation, and the two event handlers then
 * pass through the same switch.
 */
#include "track/objects/trains/TrainRendererActivator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(TrainRendererActivator);

void TrainRendererActivator::Describe(TypeBuilder<TrainRendererActivator>& type) {
    type.Base<Component>();
}

void TrainRendererActivator::WhenCreated() {
    // The component is added when the object lacks one, so there is something to subscribe to.
    _trackObject = SceneObjectUtil::AddComponentIfMissing<TrackObject>(*this);
    _trackObject->OnActivate.Add(this, &TrainRendererActivator::TrackObject_OnActivate);
    _trackObject->OnDeactivate.Add(this, &TrainRendererActivator::TrackObject_OnDeactivate);
    renderers = Owner().GetAll<engine::Renderer>(Reach::Subtree, Inactive::Include);
    SetRenderersEnabled(false);
}

// The track object may already be gone when both are torn down together, hence the test.
void TrainRendererActivator::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &TrainRendererActivator::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &TrainRendererActivator::TrackObject_OnDeactivate);
    }
}

void TrainRendererActivator::SetRenderersEnabled(bool enabled) {
    for (const Ref<engine::Renderer>& renderer : renderers) {
        // Skips renderers destroyed since they were gathered.
        if (renderer) {
            renderer->SetEnabled(enabled);
        }
    }
}

}  // namespace zemlin
