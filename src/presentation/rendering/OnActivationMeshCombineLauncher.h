#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class MeshCombiner;
class TrackObject;

/// Merges the meshes of a pooled track piece each time the piece comes into play, and undoes it when it leaves.
class OnActivationMeshCombineLauncher : public Component {
public:
    static void Describe(TypeBuilder<OnActivationMeshCombineLauncher>& type);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void TrackObject_OnActivate();
    void TrackObject_OnDeactivate();

    Ref<TrackObject> _trackObject;
    Ref<MeshCombiner> _meshCombiner;
};

}  // namespace zemlin
