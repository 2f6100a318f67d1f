#pragma once

#include <unordered_map>
#include <vector>

#include "engine/runtime/Shared.h"
#include "foundation/meshes/ModelInfo.h"
#include "foundation/singletons/SingletonComponent.h"

namespace engine {
class Mesh;
}

namespace zemlin {

class CombineableMeshGroup;

/// Combines each source mesh, and each group of meshes, only once for the whole application.
///
/// A combine takes several frames. Whoever starts one marks its key in progress; whoever asks meanwhile leaves a
/// callback, and every callback receives the result when it is stored. Results are kept for good: nothing removes them
/// while the game runs. Keys are told apart by identity. Main thread only.
class MeshContainer : public SingletonComponent<MeshContainer> {
public:
    using ModelCallback = Callback<Shared<ModelInfo>>;

    static void Describe(TypeBuilder<MeshContainer>& type);

    /// A source mesh is stored once, by the one that started its combine. Serves and forgets the waiting callbacks.
    void AddMesh(const Ref<Mesh>& mesh, Shared<ModelInfo> combined);
    void RemoveMesh(const Ref<Mesh>& mesh);
    Shared<ModelInfo> TryGetMesh(const Ref<Mesh>& mesh) const;
    bool HasCombinedMesh(const Ref<Mesh>& mesh) const { return _combinedMeshes.contains(mesh); }
    void NotifyMeshCombineInProgress(const Ref<Mesh>& mesh);
    bool IsMeshCombineInProgress(const Ref<Mesh>& mesh) const;
    void AddMeshGroupCombinedCallback(const Ref<Mesh>& mesh, const ModelCallback& callback);
    void RemoveMeshCombinedCallback(const Ref<Mesh>& mesh, const ModelCallback& callback);
    /// Tells the waiting callbacks that there is no result, but leaves the mesh in progress: later requests wait on.
    void NotifyMeshCombineFailed(const Ref<Mesh>& mesh);

    /// The first result stored for a group stays.
    void AddGroup(const Ref<CombineableMeshGroup>& group, Shared<ModelInfo> combined);
    void RemoveGroup(const Ref<CombineableMeshGroup>& group);
    Shared<ModelInfo> TryGetGroupMesh(const Ref<CombineableMeshGroup>& group) const;
    bool HasGroupMesh(const Ref<CombineableMeshGroup>& group) const { return _combinedMeshesGroups.contains(group); }
    void NotifyMeshGroupCombineInProgress(const Ref<CombineableMeshGroup>& group);
    bool IsMeshGroupCombineInProgress(const Ref<CombineableMeshGroup>& group) const;
    void AddMeshGroupCombinedCallback(const Ref<CombineableMeshGroup>& group, const ModelCallback& callback);
    void RemoveMeshGroupCombinedCallback(const Ref<CombineableMeshGroup>& group, const ModelCallback& callback);
    /// Tells the waiting callbacks that there is no result, and takes the group out of progress.
    void NotifyMeshGroupCombineCanceled(const Ref<CombineableMeshGroup>& group);

private:
    using Waiting = std::vector<ModelCallback>;

    void SubclassInitialize() override;

    std::unordered_map<Ref<Mesh>, Shared<ModelInfo>> _combinedMeshes;
    std::unordered_map<Ref<Mesh>, Waiting> _combinedMeshCallbacks;
    std::unordered_map<Ref<CombineableMeshGroup>, Shared<ModelInfo>> _combinedMeshesGroups;
    std::unordered_map<Ref<CombineableMeshGroup>, Waiting> _combinedMeshGroupCallbacks;
};

}  // namespace zemlin
