/*
 * Declares a component that ties the visibility of a subtree to the activation events of a track
 * object.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Renderer;
}

namespace zemlin {

class TrackObject;

/// Shows a train's renderers only while its track object is active.
class TrainRendererActivator : public Component {
public:
    static void Describe(TypeBuilder<TrainRendererActivator>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void SetRenderersEnabled(bool enabled);
    void TrackObject_OnActivate() { SetRenderersEnabled(true); }
    void TrackObject_OnDeactivate() { SetRenderersEnabled(false); }

    // Filled in WhenCreated and not refreshed, so a renderer added below the train later is not
    // switched with the rest.
    std::vector<Ref<engine::Renderer>> renderers;
    Ref<TrackObject> _trackObject;
};

}  // namespace zemlin
