/*
 * Gathers vertices and triangles from many meshes in plain lists, and builds engine meshes from
 * them at the very end. Both routines first filter their sources with `KeepUsable`, then merge
 * piece by piece with a frame between, and hand the result to a callback. One merges whole meshes
 * into a single model and the other merges sub-meshes grouped by material. The blocking
 * `CombineMeshes` overloads all end up in the single-model routine. Sources may vanish between
 * frames, so each mesh is looked up again just before it is merged.
 */
#include "foundation/meshes/MeshUtil.h"

#include <algorithm>
#include <optional>

#include "engine/render/MeshRenderer.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// One material slot of one source. The index counts the renderer's materials, so it can lie beyond
// the mesh's last sub-mesh and has to be checked before use.
struct SubMeshInfo {
    Ref<MeshRenderer> MeshHolder;
    int SubmeshIndex = 0;
};

/// Takes points and normals into the combined mesh's space. Normals are only turned, never scaled.
class Placing {
public:
    // The turn is rebuilt from two axes of the matrix, so the matrix's translation does not reach
    // the normals either.
    explicit Placing(const Mat4& matrix) : _matrix(matrix), _turn(LookAlong(Vec3(matrix[2]), Vec3(matrix[1]))) {}

    Vec3 Point(Vec3 point) const { return TransformPoint(_matrix, point); }
    Vec3 Normal(Vec3 normal) const { return _turn * normal; }

private:
    Mat4 _matrix;
    Quat _turn;
};

// A missing holder and a holder without a mesh both answer null, so callers have one case to test.
Ref<Mesh> MeshOf(const Ref<MeshRenderer>& holder) {
    return holder ? holder->SharedMesh() : nullptr;
}

/// Drops the sources that have no mesh. Answers how many vertices the rest have, unless they can't be combined.
std::optional<int> KeepUsable(std::vector<ObjectModelInfo>& infos) {
    std::erase_if(infos, [](const ObjectModelInfo& info) { return !MeshOf(info.MeshHolder); });
    // Summed in 64 bits, so that the total can't overflow before it is compared with the limit.
    std::int64_t total = 0;
    for (const ObjectModelInfo& info : infos) {
        total += MeshOf(info.MeshHolder)->VertexCount();
    }
    // The limit keeps vertex numbers within the 16 bits of an index: 65534 vertices pass, with
    // 65533 as the highest number, while two meshes of 40000 are refused. A total of 0 from empty
    // meshes is still a value, so test the optional and not the number.
    return infos.empty() || total > MeshUtil::MAX_VERTICES ? std::nullopt : std::optional<int>(total);
}

MeshUtil::Vertices VerticesWithRoomFor(int count) {
    MeshUtil::Vertices vertices;
    vertices.positions.reserve(count);
    vertices.normals.reserve(count);
    vertices.colors.reserve(count);
    vertices.uvs.reserve(count);
    vertices.secondUvs.reserve(count);
    return vertices;
}

template <class T>
void Append(std::vector<T>& all, const std::vector<T>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

// Gives the vertex the next free number, which is the size of `positions` before the call. Colours
// are not copied here; `MergeMeshInto` appends them in bulk, and models built through
// `MergeSubmeshInto` have none.
void CopyVertex(const Mesh& mesh, std::size_t index, const Placing& placing, MeshUtil::Vertices& into) {
    into.positions.push_back(placing.Point(mesh.Positions()[index]));
    if (index < mesh.Normals().size()) {
        into.normals.push_back(placing.Normal(mesh.Normals()[index]));
    }
    if (index < mesh.Uvs().size()) {
        into.uvs.push_back(mesh.Uvs()[index]);
    }
    if (index < mesh.SecondUvs().size()) {
        into.secondUvs.push_back(mesh.SecondUvs()[index]);
    }
}

Shared<ModelInfo> BuildModel(const MeshUtil::Vertices& vertices, const MeshUtil::SubMeshes& subMeshes) {
    const auto model = MakeShared<ModelInfo>(ModelInfo{Mesh::Create()});
    Mesh& mesh = *model->Mesh;
    mesh.SetPositions(vertices.positions);
    mesh.SetNormals(vertices.normals);
    mesh.SetColors(vertices.colors);
    mesh.SetUvs(vertices.uvs);
    mesh.SetSecondUvs(vertices.secondUvs);
    // The sub-meshes have to exist before triangles are assigned to them.
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (const auto& [material, triangles] : subMeshes) {
        // The number of materials stored so far is also the sub-mesh number, so the material must
        // be added after this call. The first pass fills sub-mesh 0 and then stores material 0.
        mesh.SetTriangles(triangles, static_cast<int>(model->Materials.size()));
        model->Materials.push_back(material);
    }
    return model;
}

// Lists, for each material, the slots that use it. A renderer with the same material in two slots
// appears twice in that group. Empty slots are counted too, which keeps the later slot numbers
// right.
OrderedMap<Ref<Material>, std::vector<SubMeshInfo>> GroupByMaterial(const std::vector<ObjectModelInfo>& infos) {
    OrderedMap<Ref<Material>, std::vector<SubMeshInfo>> groups;
    for (const ObjectModelInfo& info : infos) {
        int slot = 0;
        for (const Ref<Material>& material : info.Renderer->SharedMaterials()) {
            groups[material].push_back({info.MeshHolder, slot++});
        }
    }
    return groups;
}

}  // namespace

Routine MeshUtil::CombineMeshesAsync(Ref<SceneObject> parentObject, std::vector<ObjectModelInfo> meshInfos,
                                     ModelReceiver meshReceiveCallback) {
    if (!meshReceiveCallback) {
        QuexDebug::LogError("No callback specified to receive combined mesh", parentObject.Get());
        co_return;
    }
    // Unusable sources end the routine without calling the receiver, so a caller can't count on an
    // answer.
    const std::optional<int> vertexCount = KeepUsable(meshInfos);
    if (!vertexCount) {
        co_return;
    }

    // All matrices are taken before the first wait, so sources that move while the merge is
    // running still fit together.
    const Mat4 worldToParent = parentObject->Node().WorldToLocal();
    std::vector<Mat4> placements;
    for (const ObjectModelInfo& info : meshInfos) {
        placements.push_back(worldToParent * info.MeshHolder->Node().LocalToWorld());
    }

    Vertices vertices = VerticesWithRoomFor(*vertexCount);
    SubMeshes subMeshes;
    for (std::size_t index = 0; index < meshInfos.size(); ++index) {
        // A source can be destroyed while it waits for its turn.
        if (const Ref<Mesh> mesh = MeshOf(meshInfos[index].MeshHolder)) {
            MergeMeshInto(mesh, meshInfos[index].Renderer->SharedMaterials(), placements[index], vertices, subMeshes);
            // Waits after a merged source; one that has vanished costs no frame.
            co_await NextFrame();
        }
    }
    if (meshReceiveCallback) {  // With its owner gone, nobody would ever destroy the mesh.
        meshReceiveCallback(BuildModel(vertices, subMeshes));
    }
}

Routine MeshUtil::CombineMeshesAsync(Ref<SceneObject> parentObject, std::vector<ObjectModelInfo> meshInfos,
                                     ModelsReceiver meshReceiveCallback) {
    // `KeepUsable` is called for its effect as well: it removes the sources without a mesh from
    // `meshInfos` before they are grouped.
    if (!meshReceiveCallback || !KeepUsable(meshInfos)) {
        co_return;
    }
    const Mat4 worldToParent = parentObject->Node().WorldToLocal();

    std::vector<std::pair<Vertices, SubMeshes>> merged;
    for (const auto& [material, parts] : GroupByMaterial(meshInfos)) {
        // These references stay valid across the waits below, because `merged` grows only when the
        // next material begins. The material is entered at once, so it yields a model even if its
        // sources have all vanished by their turn.
        auto& [vertices, subMeshes] = merged.emplace_back(Vertices(), SubMeshes{{material, {}}});
        for (const auto& [holder, subMesh] : parts) {
            // The holder may be gone since the last frame, and a renderer may have more materials
            // than its mesh has sub-meshes.
            if (const Ref<Mesh> mesh = MeshOf(holder); mesh && subMesh < mesh->SubMeshCount()) {
                const Mat4 placement = worldToParent * holder->Node().LocalToWorld();
                MergeSubmeshInto(mesh, subMesh, placement, vertices, subMeshes[material]);
                co_await NextFrame();
            }
        }
    }

    // Only now, so that no mesh is left behind if the routine is stopped or the receiver goes away.
    if (meshReceiveCallback) {
        std::vector<Shared<ModelInfo>> models;
        for (const auto& [vertices, subMeshes] : merged) {
            models.push_back(BuildModel(vertices, subMeshes));
        }
        meshReceiveCallback(models);
    }
}

Shared<ModelInfo> MeshUtil::CombineMeshes(SceneObject& parentObject, std::vector<ObjectModelInfo> meshInfos) {
    Shared<ModelInfo> result;
    // The declared type selects the single-model routine from the two overloads. The lambda writes
    // to the local `result`, so the routine has to be finished before this method returns. If the
    // sources can't be combined, the lambda is never called and `result` stays null.
    const ModelReceiver keep = Unowned([&result](Shared<ModelInfo> model) { result = std::move(model); });
    CombineMeshesAsync(parentObject, std::move(meshInfos), keep).Finish();
    return result;
}

Shared<ModelInfo> MeshUtil::CombineMeshes(SceneObject& parentObject, bool combineInactive) {
    const Inactive inactive = combineInactive ? Inactive::Include : Inactive::Skip;
    return CombineMeshes(parentObject, parentObject.GetAll<MeshInfoSource>(Reach::Subtree, inactive));
}

Shared<ModelInfo> MeshUtil::CombineMeshes(SceneObject& sceneObject) {
    const auto renderers = sceneObject.GetAll<Renderer>(Reach::Subtree, Inactive::Include);
    const Shared<ModelInfo> model = CombineMeshes(sceneObject, renderers);
    // Covers renderers that gave no mesh, such as trails, but leaves those on the object itself as
    // they were.
    for (const Ref<Renderer>& renderer : renderers) {
        if (&renderer->Owner() != &sceneObject) {
            renderer->SetEnabled(false);
        }
    }
    return model;
}

std::vector<ObjectModelInfo> MeshUtil::GetMeshInfos(const std::vector<Ref<Renderer>>& renderers) {
    std::vector<ObjectModelInfo> infos;
    for (const Ref<Renderer>& renderer : renderers) {
        // Only a mesh renderer has a mesh of its own: a trail on the same object must not bring that mesh in again.
        infos.push_back({renderer, renderer.As<MeshRenderer>()});
    }
    return infos;
}

void MeshUtil::MergeMeshInto(Ref<Mesh> mesh, std::span<const Ref<Material>> materials, const Mat4& transformMatrix,
                             Vertices& cVertices, SubMeshes& cSubMeshes) {
    if (!mesh) {
        return;
    }
    // Must be read before the vertices are copied, since it shifts this mesh's indices. With 100
    // vertices already merged, the triangle 0, 1, 2 becomes 100, 101, 102.
    const std::size_t base = cVertices.positions.size();
    const Placing placing(transformMatrix);
    for (std::size_t index = 0; index < mesh->Positions().size(); ++index) {
        CopyVertex(*mesh, index, placing, cVertices);
    }
    Append(cVertices.colors, mesh->Colors());

    // Materials without a sub-mesh and sub-meshes without a material are both passed over.
    const int slots = std::min(static_cast<int>(materials.size()), mesh->SubMeshCount());
    for (int slot = 0; slot < slots; ++slot) {
        // An empty sub-mesh is skipped before the lookup below, which would otherwise add its
        // material and so an empty sub-mesh to the result.
        if (materials[slot] && !mesh->Triangles(slot).empty()) {
            Indices& merged = cSubMeshes[materials[slot]];
            for (const VertexIndex index : mesh->Triangles(slot)) {
                // Fits an index only while the merged total respects `MAX_VERTICES`. That is not
                // checked here, so a direct caller has to see to it.
                merged.push_back(static_cast<VertexIndex>(base + index));
            }
        }
    }
}

void MeshUtil::MergeSubmeshInto(Ref<Mesh> mesh, int submeshIndex, const Mat4& transformMatrix, Vertices& cVertices,
                                Indices& cTriangles) {
    if (!mesh) {
        return;
    }
    const Placing placing(transformMatrix);
    // Maps the mesh's vertex numbers to merged ones. An empty slot means not copied yet, as 0 is a
    // valid number.
    std::vector<std::optional<VertexIndex>> oldToNewVertIDs(mesh->VertexCount());
    for (const VertexIndex index : mesh->Triangles(submeshIndex)) {
        std::optional<VertexIndex>& renumbered = oldToNewVertIDs.at(index);
        if (!renumbered) {
            // The number is taken before the copy enlarges the list. With 20 vertices already
            // merged, the indices 7, 9, 7 become 20, 21, 20 and two vertices are copied.
            renumbered = static_cast<VertexIndex>(cVertices.positions.size());
            CopyVertex(*mesh, index, placing, cVertices);
        }
        cTriangles.push_back(*renumbered);
    }
}

}  // namespace zemlin
