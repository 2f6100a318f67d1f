/*
 * Makes sure that the object has a combiner and runs a single merge pass on it at start.
 */
#include "presentation/rendering/OnStartMeshCombineLauncher.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/rendering/MeshCombiner.h"

namespace zemlin {

ENGINE_REGISTER(OnStartMeshCombineLauncher);

void OnStartMeshCombineLauncher::Describe(TypeBuilder<OnStartMeshCombineLauncher>& type) {
    type.Namespace("Quex.Common.Visuals").Base<Component>();
}

void OnStartMeshCombineLauncher::WhenStarted() {
    _meshCombiner = SceneObjectUtil::AddComponentIfMissing<MeshCombiner>(*this);
    // Takes in sources on inactive objects too, as nothing here merges again when they are
    // switched on.
    _meshCombiner->CombineInactive();
}

}  // namespace zemlin
