#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/meshes/ModelInfo.h"

namespace zemlin {

class CombineableMesh;

/// Merges every `CombineableMesh` in and below its object into as few meshes as it can, so that a piece of track or
/// scenery draws with few calls. While the merged meshes show, the sources' renderers are off; `DestroyCombined` undoes
/// it, so that a pooled piece can be merged afresh each time it is used.
///
/// A mesh holds at most 65,534 vertices, so a larger piece is split into batches of about equal size, each a child of
/// "combinedMeshes" named "combinedMeshes_1", "combinedMeshes_2" and so on, reused by later passes. The ones that
/// the sources below it need when it is created are made with it, so that a pooled piece makes none when it is laid.
class MeshCombiner : public Component {
public:
    static constexpr int MAX_MESH_VERTEX_COUNT = 65534;
    /// Decides how many batches a pass makes.
    static constexpr int MAX_BATCH_VERTEX_COUNT = 65534;

    static void Describe(TypeBuilder<MeshCombiner>& type);

    /// Of the sources whose objects are active.
    void Combine();
    void CombineInactive();
    void Combine(bool combineInactive);
    void DestroyCombined();
    /// Makes the holders now, as creating the combiner does. For one on an object that is still switched off, which
    /// would be created only when the object first shows.
    void Prepare() { InitializeCheck(); }

    /// The sources of the last pass.
    const std::vector<Ref<CombineableMesh>>& CombineableMeshes() const { return combineableMeshes; }

private:
    void WhenCreated() override;

    void InitializeCheck();
    void MakeBatchObjects();
    void SortCombineableMeshes();
    void WriteBatch(const std::vector<ObjectModelInfo>& batch);
    Ref<SceneObject> BatchObject(int number);

    bool _initialized = false;
    std::vector<Ref<CombineableMesh>> combineableMeshes;
    Ref<Transform> _combinedMeshRootTransform;
    int _combinedMeshesCount = 0;  ///< Batches written since the last undo.
};

}  // namespace zemlin
