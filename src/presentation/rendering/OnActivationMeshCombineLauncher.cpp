#include "presentation/rendering/OnActivationMeshCombineLauncher.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/rendering/MeshCombiner.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(OnActivationMeshCombineLauncher);

void OnActivationMeshCombineLauncher::Describe(TypeBuilder<OnActivationMeshCombineLauncher>& type) {
    type.Namespace("Quex.Zemlin.Visuals").Base<Component>();
}

void OnActivationMeshCombineLauncher::WhenCreated() {
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &OnActivationMeshCombineLauncher::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &OnActivationMeshCombineLauncher::TrackObject_OnDeactivate);
    }
    _meshCombiner = SceneObjectUtil::AddComponentIfMissing<MeshCombiner>(*this);
}

void OnActivationMeshCombineLauncher::WhenDestroyed() {
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &OnActivationMeshCombineLauncher::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &OnActivationMeshCombineLauncher::TrackObject_OnDeactivate);
    }
}

void OnActivationMeshCombineLauncher::TrackObject_OnActivate() {
    _meshCombiner->CombineInactive();
}

void OnActivationMeshCombineLauncher::TrackObject_OnDeactivate() {
    _meshCombiner->DestroyCombined();
}

}  // namespace zemlin
