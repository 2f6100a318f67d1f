#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/meshes/ModelInfo.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

class MeshContainer;

/// A mesh that may be merged with others (see `MeshCombiner`), or, on a slow device, have its sub-meshes merged by
/// material so that it draws with fewer calls. Every copy of one source mesh shares one merged copy of it.
///
/// The engine keeps a mesh on its renderer, so the renderer is also what other engines would call the mesh filter.
class CombineableMesh : public Component, public MeshInfoSource {
public:
    /// Meshes with this many vertices or more keep their sub-meshes.
    static constexpr int CombineableMeshVertexLimit = 4000;

    static void Describe(TypeBuilder<CombineableMesh>& type);

    Ref<engine::MeshRenderer> MeshRenderer();
    Ref<engine::MeshRenderer> MeshFilter();
    ObjectModelInfo MeshInfo() override;

    /// Receives a merged mesh, or none when it could not be made.
    void UpdateToCombinedMesh(Shared<ModelInfo> result);

private:
    void WhenCreated() override;

    void InitializeCheck();
    void CombineSubmeshes();
    Routine Combine();

    bool _combineSubmeshesLowEndDevice = false;
    bool _initialized = false;
    Ref<Mesh> _originalMesh;
    Ref<engine::MeshRenderer> _meshRenderer;
    Ref<engine::MeshRenderer> _meshFilter;
    Ref<MeshContainer> _meshContainer;
    bool _startedMeshCombining = false;  ///< This one merges the source mesh and stores the result for all.
};

}  // namespace zemlin
