#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "foundation/meshes/ModelInfo.h"

namespace zemlin {

/// Merges rigid meshes into one, in the space of a parent object, so that they draw as one.
///
/// There is no result when no source has a mesh, or when they have more than `MAX_VERTICES` together. All sources are
/// expected to carry the same kinds of vertex data: a kind that one lacks is not filled in.
class MeshUtil {
public:
    static constexpr int MAX_VERTICES = 65534;

    using Indices = std::vector<std::uint16_t>;
    using SubMeshes = OrderedMap<Ref<Material>, Indices>;
    using ModelReceiver = Callback<Shared<ModelInfo>>;
    using ModelsReceiver = Callback<const std::vector<Shared<ModelInfo>>&>;

    /// The vertices that have been merged so far.
    struct Vertices {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Color32> colors;
        std::vector<Vec2> uvs;
        std::vector<Vec2> secondUvs;
    };

    /// One source a frame, each where it stood at the first step.
    static Routine CombineMeshesAsync(Ref<SceneObject> parentObject, std::vector<ObjectModelInfo> meshInfos,
                                      ModelReceiver meshReceiveCallback);
    /// A separate model, without colours, for each material. One sub-mesh a frame, each where it stands by then.
    static Routine CombineMeshesAsync(Ref<SceneObject> parentObject, std::vector<ObjectModelInfo> meshInfos,
                                      ModelsReceiver meshReceiveCallback);

    static Shared<ModelInfo> CombineMeshes(SceneObject& parentObject, std::vector<ObjectModelInfo> meshInfos);
    /// Of renderers, or of `MeshInfoSource`s.
    template <class Source>
    static Shared<ModelInfo> CombineMeshes(SceneObject& parentObject, const std::vector<Ref<Source>>& sources) {
        return CombineMeshes(parentObject, GetMeshInfos(sources));
    }
    /// Of every `MeshInfoSource` in and below it.
    static Shared<ModelInfo> CombineMeshes(SceneObject& parentObject, bool combineInactive);
    /// Of every renderer in and below it. Those below are then switched off, even if there is no result.
    static Shared<ModelInfo> CombineMeshes(SceneObject& sceneObject);

    static std::vector<ObjectModelInfo> GetMeshInfos(const std::vector<Ref<Renderer>>& renderers);
    template <std::derived_from<MeshInfoSource> Source>
    static std::vector<ObjectModelInfo> GetMeshInfos(const std::vector<Ref<Source>>& combineableMeshes) {
        std::vector<ObjectModelInfo> infos;
        for (const Ref<Source>& source : combineableMeshes) {
            infos.push_back(source->MeshInfo());
        }
        return infos;
    }

    /// Appends all of its vertices, and the triangles of each sub-mesh that has a material to that material's list.
    static void MergeMeshInto(Ref<Mesh> mesh, std::span<const Ref<Material>> materials, const Mat4& transformMatrix,
                              Vertices& cVertices, SubMeshes& cSubMeshes);
    /// Appends only the vertices that the sub-mesh uses.
    static void MergeSubmeshInto(Ref<Mesh> mesh, int submeshIndex, const Mat4& transformMatrix, Vertices& cVertices,
                                 Indices& cTriangles);
};

}  // namespace zemlin
