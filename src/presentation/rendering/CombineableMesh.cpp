/*
 * Merges the sub-meshes of a small mesh on a low-rated device and puts the result on the renderer.
 * Creation or the first accessor gathers the parts and decides whether to merge. The merged model
 * is then taken from the shared container, awaited from a copy that is already merging it, or made
 * here as queued work. It arrives through `UpdateToCombinedMesh` in each case, and the copy that
 * made it stores it for the others.
 */
#include "presentation/rendering/CombineableMesh.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/frames/WorkLoadQueue.h"
#include "foundation/meshes/MeshUtil.h"
#include "net/device/DeviceInfo.h"
#include "presentation/rendering/MeshContainer.h"
#include "track/theme/PerformanceLevelModelSwap.h"

namespace zemlin {

ENGINE_REGISTER(CombineableMesh);

void CombineableMesh::Describe(TypeBuilder<CombineableMesh>& type) {
    type.Namespace("Quex.Common.Visuals")
        .Base<Component>()
        .Implements<MeshInfoSource>()
        .Field("_combineSubmeshesLowEndDevice", &CombineableMesh::_combineSubmeshesLowEndDevice);
}

void CombineableMesh::WhenCreated() {
    InitializeCheck();
}

Ref<engine::MeshRenderer> CombineableMesh::MeshRenderer() {
    InitializeCheck();
    return _meshRenderer;
}

Ref<engine::MeshRenderer> CombineableMesh::MeshFilter() {
    InitializeCheck();
    return _meshFilter;
}

ObjectModelInfo CombineableMesh::MeshInfo() {
    InitializeCheck();
    return {_meshRenderer, _meshFilter, Node()};
}

// Every accessor comes through here first, so one that is called before `WhenCreated` still finds
// the renderer.
void CombineableMesh::InitializeCheck() {
    if (_initialized) {
        return;
    }
    _meshContainer = MeshContainer::Instance();
    _meshRenderer = Owner().Get<engine::MeshRenderer>();
    _meshFilter = _meshRenderer;
    // Remembered because the renderer's mesh is replaced later, while the container goes on
    // knowing the result by its source mesh.
    _originalMesh = _meshFilter ? _meshFilter->SharedMesh() : nullptr;
    // So that what is merged already has the materials of the device's level.
    if (const auto swap = Owner().Get<PerformanceLevelModelSwap>()) {
        swap->SwapMaterials();
    }
    if (_combineSubmeshesLowEndDevice &&
        DeviceInfo::Instance().performanceLevel() == DeviceInfo::PerformanceLevel::Low && _originalMesh &&
        _originalMesh->VertexCount() < CombineableMeshVertexLimit) {
        CombineSubmeshes();
    }
    _initialized = true;
}

void CombineableMesh::CombineSubmeshes() {
    // A single sub-mesh leaves nothing to merge.
    if (_originalMesh->SubMeshCount() <= 1) {
        return;
    }
    if (const Shared<ModelInfo> stored = _meshContainer->TryGetMesh(_originalMesh)) {
        UpdateToCombinedMesh(stored);
    } else if (_meshContainer->IsMeshCombineInProgress(_originalMesh)) {
        _meshContainer->AddMeshGroupCombinedCallback(_originalMesh, {this, &CombineableMesh::UpdateToCombinedMesh});
    } else {
        // Marked before the work is queued, so that another copy of this mesh that gets here
        // meanwhile waits for the result and doesn't merge it again.
        _meshContainer->NotifyMeshCombineInProgress(_originalMesh);
        _startedMeshCombining = true;
        WorkLoadQueue::Instance()->EnqueueWork(Combine());
    }
}

Routine CombineableMesh::Combine() {
    const std::vector<Ref<CombineableMesh>> self{this};
    co_await MeshUtil::CombineMeshesAsync(Owner(), MeshUtil::GetMeshInfos(self),
                                          MeshUtil::ModelReceiver(this, &CombineableMesh::UpdateToCombinedMesh));
}

void CombineableMesh::UpdateToCombinedMesh(Shared<ModelInfo> result) {
    // With no result, the renderer goes on drawing the source mesh.
    if (!result) {
        return;
    }
    _meshFilter->SetSharedMesh(result->Mesh);
    _meshRenderer->SetSharedMaterials(result->Materials);
    // A copy that was handed the result skips this, as the model is already named and stored.
    if (_startedMeshCombining) {
        result->Mesh->SetName(_originalMesh->Name() + "_combined");
        _meshContainer->AddMesh(_originalMesh, result);
        _startedMeshCombining = false;
    }
}

}  // namespace zemlin
