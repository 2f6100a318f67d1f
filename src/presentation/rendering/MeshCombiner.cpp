#include "presentation/rendering/MeshCombiner.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/meshes/MeshUtil.h"
#include "presentation/rendering/CombineableMesh.h"

namespace zemlin {

namespace {

int VerticesOf(CombineableMesh& source) {
    const Ref<MeshRenderer> holder = source.MeshFilter();
    const Ref<Mesh> mesh = holder ? holder->SharedMesh() : nullptr;
    return mesh ? mesh->VertexCount() : 0;
}

}  // namespace

ENGINE_REGISTER(MeshCombiner);

void MeshCombiner::Describe(TypeBuilder<MeshCombiner>& type) {
    type.Namespace("Quex.Common.Visuals").Base<Component>();
}

void MeshCombiner::WhenCreated() {
    InitializeCheck();
}

void MeshCombiner::InitializeCheck() {
    if (_initialized) {
        return;
    }
    // In the combiner's own space, which is the space that the merged meshes are made in.
    SceneObject& root = Owner().AddChild("combinedMeshes");
    _combinedMeshRootTransform = root.Node();
    _initialized = true;
}

void MeshCombiner::Combine() {
    Combine(false);
}

void MeshCombiner::CombineInactive() {
    Combine(true);
}

void MeshCombiner::Combine(bool combineInactive) {
    InitializeCheck();
    combineableMeshes =
        Owner().GetAll<CombineableMesh>(Reach::Subtree, combineInactive ? Inactive::Include : Inactive::Skip);
    std::int64_t total = 0;
    for (const Ref<CombineableMesh>& source : combineableMeshes) {
        total += VerticesOf(*source);
    }
    if (total > MAX_MESH_VERTEX_COUNT) {
        SortCombineableMeshes();
    }
    const std::int64_t batchCount = total / MAX_BATCH_VERTEX_COUNT + 1;
    const std::int64_t batchTarget = total / batchCount;

    std::vector<ObjectModelInfo> batch;
    std::int64_t running = 0;
    for (std::size_t index = 0; index < combineableMeshes.size(); ++index) {
        CombineableMesh& source = *combineableMeshes[index];
        batch.push_back(source.MeshInfo());
        const int vertices = VerticesOf(source);
        if (index + 1 == combineableMeshes.size() || running + vertices > batchTarget) {
            WriteBatch(batch);
            ++_combinedMeshesCount;
            batch.clear();
            running = 0;
        } else {
            running += vertices;
        }
    }
}

void MeshCombiner::SortCombineableMeshes() {
    std::ranges::stable_sort(combineableMeshes, {},
                             [](const Ref<CombineableMesh>& source) { return source->Position().z; });
}

Ref<SceneObject> MeshCombiner::BatchObject(int number) {
    Transform& root = *_combinedMeshRootTransform;
    if (root.ChildCount() >= number) {
        return root.Child(number - 1).Owner();
    }
    return root.Owner().AddChild(Format("combinedMeshes_{0}", number));
}

void MeshCombiner::WriteBatch(const std::vector<ObjectModelInfo>& batch) {
    const Ref<SceneObject> target = BatchObject(_combinedMeshesCount + 1);
    const Shared<ModelInfo> model = MeshUtil::CombineMeshes(Owner(), batch);
    if (!model) {
        return;
    }
    model->Mesh->SetName(Owner().Name() + "_combinedMesh");
    for (const ObjectModelInfo& source : batch) {
        if (source.Renderer) {
            source.Renderer->SetEnabled(false);
        }
    }
    Ref<MeshRenderer> renderer = target->Get<MeshRenderer>();
    if (!renderer) {
        renderer = target->Add<MeshRenderer>();
    }
    renderer->SetSharedMaterials(model->Materials);
    renderer->SetSharedMesh(model->Mesh);
}

void MeshCombiner::DestroyCombined() {
    if (!_initialized) {
        return;
    }
    for (const Ref<CombineableMesh>& source : combineableMeshes) {
        if (const Ref<MeshRenderer> renderer = source ? source->MeshRenderer() : nullptr) {
            renderer->SetEnabled(true);
        }
    }
    combineableMeshes.clear();
    for (Transform* child : _combinedMeshRootTransform->Children()) {
        if (const Ref<MeshRenderer> holder = child->Owner().Get<MeshRenderer>()) {
            Destroy(holder->SharedMesh());
            holder->SetSharedMesh(nullptr);
        }
    }
    _combinedMeshesCount = 0;
}

}  // namespace zemlin
