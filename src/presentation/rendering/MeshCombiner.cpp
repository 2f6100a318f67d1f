#include "presentation/rendering/MeshCombiner.h"

#include <algorithm>
#include <numeric>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "foundation/meshes/MeshUtil.h"
#include "presentation/rendering/CombineableMesh.h"

namespace zemlin {

namespace {

int VerticesOf(const Ref<MeshRenderer>& holder) {
    const Ref<Mesh> mesh = holder ? holder->SharedMesh() : nullptr;
    return mesh ? mesh->VertexCount() : 0;
}

int VerticesOf(CombineableMesh& source) {
    return VerticesOf(source.MeshFilter());
}

std::int64_t TotalOf(const std::vector<int>& vertices) {
    return std::accumulate(vertices.begin(), vertices.end(), std::int64_t{0});
}

/// How many sources each batch of a pass takes, for sources of these vertex counts in the order that they merge in.
/// The batches come out about equal: each closes with the first source that takes it past an even share.
std::vector<std::size_t> BatchSizes(const std::vector<int>& vertices) {
    const std::int64_t total = TotalOf(vertices);
    const std::int64_t batchCount = total / MeshCombiner::MAX_BATCH_VERTEX_COUNT + 1;
    const std::int64_t batchTarget = total / batchCount;

    std::vector<std::size_t> sizes;
    std::size_t size = 0;
    std::int64_t running = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        ++size;
        if (index + 1 == vertices.size() || running + vertices[index] > batchTarget) {
            sizes.push_back(size);
            size = 0;
            running = 0;
        } else {
            running += vertices[index];
        }
    }
    return sizes;
}

bool NeedsSplitting(const std::vector<int>& vertices) {
    return TotalOf(vertices) > MeshCombiner::MAX_MESH_VERTEX_COUNT;
}

/// A source as a batch count sees it: where it stands along the track, and its vertices.
struct StandingSource {
    float z;
    int vertices;
};

std::vector<int> VerticesOf(const std::vector<StandingSource>& sources) {
    std::vector<int> vertices;
    vertices.reserve(sources.size());
    for (const StandingSource& source : sources) {
        vertices.push_back(source.vertices);
    }
    return vertices;
}

std::vector<int> VerticesOf(const std::vector<Ref<CombineableMesh>>& sources) {
    std::vector<int> vertices;
    vertices.reserve(sources.size());
    for (const Ref<CombineableMesh>& source : sources) {
        vertices.push_back(VerticesOf(*source));
    }
    return vertices;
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
    MakeBatchObjects();
}

void MeshCombiner::MakeBatchObjects() {
    // A pooled piece is copied in the menu but merged only when the track first lays it. Only the number of batches is
    // worked out here, from the sources as they stand, without preparing them for a merge.
    std::vector<StandingSource> sources;
    for (const Ref<CombineableMesh>& source : Owner().GetAll<CombineableMesh>(Reach::Subtree, Inactive::Include)) {
        sources.push_back({source->Position().z, VerticesOf(source->Owner().Get<MeshRenderer>())});
    }
    if (NeedsSplitting(VerticesOf(sources))) {
        std::ranges::stable_sort(sources, {}, &StandingSource::z);
    }
    const std::size_t batches = BatchSizes(VerticesOf(sources)).size();
    for (std::size_t number = 1; number <= batches; ++number) {
        BatchObject(static_cast<int>(number));
    }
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
    if (NeedsSplitting(VerticesOf(combineableMeshes))) {
        SortCombineableMeshes();
    }
    std::size_t next = 0;
    for (const std::size_t size : BatchSizes(VerticesOf(combineableMeshes))) {
        std::vector<ObjectModelInfo> batch;
        for (std::size_t index = next; index < next + size; ++index) {
            batch.push_back(combineableMeshes[index]->MeshInfo());
        }
        next += size;
        WriteBatch(batch);
        ++_combinedMeshesCount;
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
