#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class MeshCombiner;

/// Merges the meshes of its object once, when it starts.
class OnStartMeshCombineLauncher : public Component {
public:
    static void Describe(TypeBuilder<OnStartMeshCombineLauncher>& type);

private:
    void WhenStarted() override;

    Ref<MeshCombiner> _meshCombiner;
};

}  // namespace zemlin
