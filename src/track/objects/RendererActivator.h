#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Renderer;
}

namespace zemlin {

class TrackObject;

/// Shows its object's renderer only while its track object is active.
class RendererActivator : public Component {
public:
    static void Describe(TypeBuilder<RendererActivator>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void TrackObject_OnActivate();
    void TrackObject_OnDeactivate();

    Ref<TrackObject> _trackObject;
    Ref<engine::Renderer> _renderer;
};

}  // namespace zemlin
