#include "presentation/rendering/OnActivationMeshCombineLauncher.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/rendering/MeshCombiner.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(OnActivationMeshCombineLauncher);

namespace {

// A piece of track is copied into its pool in the menu, but of its layouts only the one that the track picks is
// switched on, so the combiners of the others would be created, with their holders, the first time that a run picks
// them. Made with the copy, they cost the run nothing.
void PrepareCombiners(Transform& copy) {
    for (const Ref<OnActivationMeshCombineLauncher>& launcher :
         copy.Owner().GetAll<OnActivationMeshCombineLauncher>(Reach::Subtree, Inactive::Include)) {
        SceneObjectUtil::AddComponentIfMissing<MeshCombiner>(*launcher)->Prepare();
    }
}

[[maybe_unused]] const bool preparesPooledCopies = (PoolManager::OnObjectInstantiated.Add(&PrepareCombiners), true);

}  // namespace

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
