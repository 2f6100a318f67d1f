/*
 * Decides for each spawn whether to show a stored merged mesh, wait for one under way, or spawn
 * real copies and merge them. Both merging paths, immediate and queued, end in
 * `ReceiveCombinedMeshAndDespawn`, which shows the result, stores it for the group and gives the
 * copies back. `_usingCombinedMesh` and `_isCombiningMeshes` record which state the object is in,
 * and `DespawnInstances` reads them to know what it has to undo. The mesh container is shared, so
 * a group's progress must be reported to it when merging starts and when it is cancelled.
 */
#include "track/objects/placeholders/ModelSelectionPlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/WorkLoadQueue.h"
#include "foundation/meshes/MeshUtil.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "presentation/rendering/CombineableMesh.h"
#include "presentation/rendering/CombineableMeshGroup.h"
#include "presentation/rendering/MeshContainer.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

namespace zemlin {

ENGINE_REGISTER(ModelSelectionPlaceholderLifecycle);

void ModelSelectionPlaceholderLifecycle::Describe(TypeBuilder<ModelSelectionPlaceholderLifecycle>& type) {
    type.Base<SelectionPlaceholderLifecycle>().Field("_combineModelsInstantly",
                                                     &ModelSelectionPlaceholderLifecycle::_combineModelsInstantly);
}

void ModelSelectionPlaceholderLifecycle::CheckContent() {
    const std::string longName = SceneObjectUtil::GetLongName(*this);
    const Ref<PlaceholderPrefabProviderBase> provider = Owner().Get<PlaceholderPrefabProviderBase>();
    if (!provider) {
        QuexDebug::LogError("ModelSelectionPlaceholderLifecycle: Missing a PlaceholderPrefabProvider at " + longName,
                            this);
        return;
    }
    // Goes on after a bad entry, so one run reports every empty index.
    for (int index = 0; index < provider->PrefabCount(); ++index) {
        if (!provider->GetPrefab(index)) {
            QuexDebug::LogError("ModelSelectionPlaceholderLifecycle: NULL prefabs at index " + std::to_string(index) +
                                    " in PlaceholderPrefabProvider at " + longName,
                                this);
        }
    }
}

void ModelSelectionPlaceholderLifecycle::Initialize() {
    SelectionPlaceholderLifecycle::Initialize();
    _meshContainer = MeshContainer::Instance();
    _meshRenderer = SceneObjectUtil::AddComponentIfMissing<engine::MeshRenderer>(*this);
    // Both refs point to the same renderer, so the mesh and the materials set in
    // `ShowCombinedMesh` land on one component.
    _meshFilter = _meshRenderer;
}

void ModelSelectionPlaceholderLifecycle::ShowCombinedMesh(const ModelInfo& model) {
    _meshFilter->SetSharedMesh(model.Mesh);
    _meshRenderer->SetSharedMaterials(model.Materials);
    _meshRenderer->SetEnabled(true);
    _usingCombinedMesh = true;
}

void ModelSelectionPlaceholderLifecycle::SpawnInstances(PlaceholderPrefabProviderBase& provider,
                                                        bool spawnInChildrenLifecycles, bool spawningOnceOnStart,
                                                        bool locatedInIntro) {
    const std::vector<Ref<Transform>>& prefabs = provider.PrefabsToSpawn();
    // Only the first template is looked at: it alone supplies the group under which the merged
    // mesh is stored. With no first template, nothing is spawned and the state of the last spawn
    // is left as it was.
    if (prefabs.empty() || !prefabs.front()) {
        return;
    }
    _spawnedCombineableMeshGroup = prefabs.front()->Owner().Get<CombineableMeshGroup>();
    // Without a group or a container there is nowhere to keep a merged mesh, so the copies are
    // spawned plainly and stay.
    if (!_spawnedCombineableMeshGroup || !_meshContainer) {
        SelectionPlaceholderLifecycle::SpawnInstances(provider, spawnInChildrenLifecycles, spawningOnceOnStart,
                                                      locatedInIntro);
    } else if (const Shared<ModelInfo> stored = _meshContainer->TryGetGroupMesh(_spawnedCombineableMeshGroup)) {
        ShowCombinedMesh(*stored);
    } else if (_meshContainer->IsMeshGroupCombineInProgress(_spawnedCombineableMeshGroup)) {
        // Another placeholder is merging this group already. Nothing is spawned here; the callback
        // shows the mesh once it is ready.
        _meshContainer->AddMeshGroupCombinedCallback(_spawnedCombineableMeshGroup,
                                                     {this, &ModelSelectionPlaceholderLifecycle::UpdateToCombinedMesh});
    } else {
        // Passes true whatever the caller asked for, and must come before the search below, which
        // gathers the meshes to merge from the subtree, switched-off objects included.
        SelectionPlaceholderLifecycle::SpawnInstances(provider, true, spawningOnceOnStart, locatedInIntro);
        const std::vector<Ref<CombineableMesh>> meshes =
            Owner().GetAll<CombineableMesh>(Reach::Subtree, Inactive::Include);
        if (!meshes.empty()) {
            if (spawningOnceOnStart || _combineModelsInstantly) {
                CombineMeshes(MeshUtil::GetMeshInfos(meshes));
            } else {
                // Reported before the work is queued, so that a placeholder of the same group
                // spawning in the meantime takes the waiting branch above and doesn't start a
                // second merge.
                _meshContainer->NotifyMeshGroupCombineInProgress(_spawnedCombineableMeshGroup);
                _meshCombiningRoutine =
                    WorkLoadQueue::Instance()->EnqueueWork(CombineMeshesRoutine(MeshUtil::GetMeshInfos(meshes)));
            }
        }
    }
    _spawnedOnceOnStart = spawningOnceOnStart;
}

void ModelSelectionPlaceholderLifecycle::CombineMeshes(const std::vector<ObjectModelInfo>& meshes) {
    ReceiveCombinedMeshAndDespawn(MeshUtil::CombineMeshes(Owner(), meshes));
}

// Takes the meshes by value: the coroutine outlives the caller's temporary list and needs its own
// copy when it resumes.
Routine ModelSelectionPlaceholderLifecycle::CombineMeshesRoutine(std::vector<ObjectModelInfo> meshes) {
    _isCombiningMeshes = true;
    co_await MeshUtil::CombineMeshesAsync(
        Owner(), std::move(meshes),
        MeshUtil::ModelReceiver(this, &ModelSelectionPlaceholderLifecycle::ReceiveCombinedMeshAndDespawn));
}

void ModelSelectionPlaceholderLifecycle::UpdateToCombinedMesh(Shared<ModelInfo> model) {
    // No model means there was nothing to merge; the renderer keeps what it had.
    if (!model) {
        QuexDebug::Log("Did not receive a combined mesh. No child meshes to combine", this);
        return;
    }
    if (model->Mesh) {
        model->Mesh->SetName(Owner().Name() + "_combined");
    }
    ShowCombinedMesh(*model);
}

void ModelSelectionPlaceholderLifecycle::ReceiveCombinedMeshAndDespawn(Shared<ModelInfo> model) {
    // Shows the merged mesh before the copies go, and does nothing but log when the model is null,
    // in which case the copies stay too.
    UpdateToCombinedMesh(model);
    if (model) {
        if (_spawnedCombineableMeshGroup) {
            // From here on `TryGetGroupMesh` can find the mesh, so later spawns of the group skip
            // both spawning and merging.
            _meshContainer->AddGroup(_spawnedCombineableMeshGroup, model);
        }
        const std::vector<Ref<TrackObject>> trackObjects =
            SceneObjectUtil::GetComponentsInChildrenBFS<TrackObject>(Owner(), {.includeInactive = true});
        // The list is breadth first, so walking it backwards handles deeper objects before those
        // above them: for a root with children A and B, and A1 under A, the order is B's and A's
        // descendants first (A1), then B, then A.
        for (auto trackObject = trackObjects.rbegin(); trackObject != trackObjects.rend(); ++trackObject) {
            // Our own track object belongs to the chunk, and it goes on showing the merged mesh.
            if (!*trackObject || &(*trackObject)->Owner() == &Owner()) {
                continue;
            }
            // An inactive track object gets no deactivation call, so a placeholder beside it is
            // emptied directly.
            if ((*trackObject)->Active()) {
                (*trackObject)->Deactivate();
            } else if (const Ref<zemlin::Placeholder> nested = (*trackObject)->Owner().Get<zemlin::Placeholder>()) {
                nested->DespawnInstances();
            }
        }
        // Names the base version on purpose: the override in this class would see
        // `_isCombiningMeshes` still set and report the merge as cancelled, then clear the mesh
        // that has just been shown.
        PlaceholderLifecycle::DespawnInstances();
    }
    _isCombiningMeshes = false;
}

// Adds no selectors, whatever was spawned.
void ModelSelectionPlaceholderLifecycle::GetSpawnedObjects(std::vector<Ref<Selector>>& /*selectors*/) {}

void ModelSelectionPlaceholderLifecycle::DespawnInstances() {
    // A merge under way is called off first. The container must hear of it while the group is
    // still known, hence the notice before the ref is cleared.
    if (_isCombiningMeshes) {
        if (_spawnedCombineableMeshGroup) {
            _meshContainer->NotifyMeshGroupCombineCanceled(_spawnedCombineableMeshGroup);
        }
        _isCombiningMeshes = false;
        _spawnedCombineableMeshGroup = nullptr;
        if (_meshCombiningRoutine) {
            WorkLoadQueue::Instance()->CancelWork(_meshCombiningRoutine.Get());
        }
    }
    // The copies are given back when no merged mesh stands in for them. After a spawn made once at
    // start this branch is taken as well, so a merged mesh stays on show and `_usingCombinedMesh`
    // stays true.
    if (!_usingCombinedMesh || _spawnedOnceOnStart) {
        PlaceholderLifecycle::DespawnInstances();
        return;
    }
    // The copies went back when the mesh was merged, or were never spawned, so only the renderer
    // needs emptying. The group's stored mesh is not removed from the container.
    _meshFilter->SetSharedMesh(nullptr);
    _meshRenderer->SetEnabled(false);
    _usingCombinedMesh = false;
}

}  // namespace zemlin
