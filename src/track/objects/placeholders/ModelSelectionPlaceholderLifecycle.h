#pragma once

#include "foundation/meshes/ModelInfo.h"
#include "track/objects/placeholders/SelectionPlaceholderLifecycle.h"

namespace engine {
class MeshRenderer;
}

namespace zemlin {

class CombineableMeshGroup;
class MeshContainer;

/// A selection lifecycle for scenery models: the meshes of what it spawned are merged into one that its own object
/// shows, and the copy goes back to its pool. The merged mesh is kept per model group, so later placeholders of the
/// group show it without spawning anything. Merging waits its turn on the work queue unless the placeholder spawns at
/// start or asks for it at once.
class ModelSelectionPlaceholderLifecycle : public SelectionPlaceholderLifecycle {
public:
    static void Describe(TypeBuilder<ModelSelectionPlaceholderLifecycle>& type);

    bool UsingCombinedMesh() const { return _usingCombinedMesh; }
    bool IsCombiningMeshes() const { return _isCombiningMeshes; }

    /// Logs what is wrong with how the template set it up.
    void CheckContent();

protected:
    void Initialize() override;
    void DespawnInstances() override;
    void SpawnInstances(PlaceholderPrefabProviderBase& provider, bool spawnInChildrenLifecycles,
                        bool spawningOnceOnStart, bool locatedInIntro) override;
    void GetSpawnedObjects(std::vector<Ref<Selector>>& selectors) override;

private:
    void ShowCombinedMesh(const ModelInfo& model);
    void CombineMeshes(const std::vector<ObjectModelInfo>& meshes);
    Routine CombineMeshesRoutine(std::vector<ObjectModelInfo> meshes);
    void UpdateToCombinedMesh(Shared<ModelInfo> model);
    void ReceiveCombinedMeshAndDespawn(Shared<ModelInfo> model);

    bool _combineModelsInstantly = false;
    Ref<MeshContainer> _meshContainer;
    Ref<engine::MeshRenderer> _meshFilter;  ///< The engine keeps the mesh on the renderer: both are one.
    Ref<engine::MeshRenderer> _meshRenderer;
    bool _usingCombinedMesh = false;
    Ref<CombineableMeshGroup> _spawnedCombineableMeshGroup;
    bool _isCombiningMeshes = false;
    Shared<Routine> _meshCombiningRoutine;
    bool _spawnedOnceOnStart = false;
};

}  // namespace zemlin
