/*
 * Two pairs of maps, one keyed by mesh and one by group, hold the finished results and the
 * callbacks that wait for them, and the same templates serve both. An entry among the waiters,
 * even an empty one, marks a key as started; storing a result ends that state and calls whoever
 * waits. A request therefore looks for a result first, then for progress, and only then starts a
 * combine or leaves a callback.
 */
#include "presentation/rendering/MeshContainer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "foundation/scene/HierarchyUtility.h"
#include "presentation/rendering/CombineableMeshGroup.h"

namespace zemlin {

namespace {

template <class Key>
using Results = std::unordered_map<Ref<Key>, Shared<ModelInfo>>;
template <class Key>
using Waiters = std::unordered_map<Ref<Key>, std::vector<MeshContainer::ModelCallback>>;

/// Calls and forgets the key's waiting callbacks, if it has any.
template <class Key>
void Serve(Waiters<Key>& waiters, const Ref<Key>& key, const Shared<ModelInfo>& result) {
    const auto entry = waiters.find(key);
    if (entry == waiters.end()) {
        return;
    }
    // A callback may ask again for the same key.
    const std::vector<MeshContainer::ModelCallback> chain = std::move(entry->second);
    // Erased before the calls, so that a callback added during the loop lands in a fresh entry:
    // this pass neither calls it nor loses it.
    waiters.erase(entry);
    for (const MeshContainer::ModelCallback& callback : chain) {
        callback(result);
    }
}

template <class Key>
Shared<ModelInfo> Find(const Results<Key>& results, const Ref<Key>& key) {
    const auto found = results.find(key);
    return found == results.end() ? nullptr : found->second;
}

// A key with an empty list of waiters counts as in progress; a stored result ends it, whatever the
// waiters hold.
template <class Key>
bool InProgress(const Results<Key>& results, const Waiters<Key>& waiters, const Ref<Key>& key) {
    return !results.contains(key) && waiters.contains(key);
}

// Leaves the entry in place even when its last callback goes, so the key stays in progress.
template <class Key>
void RemoveCallback(Waiters<Key>& waiters, const Ref<Key>& key, const MeshContainer::ModelCallback& callback) {
    const auto entry = waiters.find(key);
    if (entry == waiters.end()) {
        return;
    }
    auto& chain = entry->second;
    // Searches from the back, so of equal callbacks the one added last goes: from A, B, A,
    // removing A leaves A, B. The step with `std::next` is needed because a reverse iterator's
    // base lies one element past the one it refers to.
    if (const auto last = std::ranges::find(chain.rbegin(), chain.rend(), callback); last != chain.rend()) {
        chain.erase(std::next(last).base());
    }
}

}  // namespace

ENGINE_REGISTER(MeshContainer);

void MeshContainer::Describe(TypeBuilder<MeshContainer>& type) {
    type.Namespace("Quex.Common.Visuals").Base<SingletonComponentBase>();
}

void MeshContainer::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

void MeshContainer::AddMesh(const Ref<Mesh>& mesh, Shared<ModelInfo> combined) {
    // Stored before the callbacks run, so that one that looks the mesh up again finds its result.
    _combinedMeshes.emplace(mesh, combined);
    Serve(_combinedMeshCallbacks, mesh, combined);
}

void MeshContainer::RemoveMesh(const Ref<Mesh>& mesh) {
    _combinedMeshes.erase(mesh);
}

Shared<ModelInfo> MeshContainer::TryGetMesh(const Ref<Mesh>& mesh) const {
    return Find(_combinedMeshes, mesh);
}

void MeshContainer::NotifyMeshCombineInProgress(const Ref<Mesh>& mesh) {
    // Does nothing to an entry that exists, so callbacks already waiting are kept.
    _combinedMeshCallbacks.try_emplace(mesh);
}

bool MeshContainer::IsMeshCombineInProgress(const Ref<Mesh>& mesh) const {
    return InProgress(_combinedMeshes, _combinedMeshCallbacks, mesh);
}

void MeshContainer::AddMeshGroupCombinedCallback(const Ref<Mesh>& mesh, const ModelCallback& callback) {
    // Creates the entry if there is none, which by itself puts a mesh without a result in
    // progress. A callback left after the result is stored is not called at once, so look for the
    // result first.
    _combinedMeshCallbacks[mesh].push_back(callback);
}

void MeshContainer::RemoveMeshCombinedCallback(const Ref<Mesh>& mesh, const ModelCallback& callback) {
    RemoveCallback(_combinedMeshCallbacks, mesh, callback);
}

void MeshContainer::NotifyMeshCombineFailed(const Ref<Mesh>& mesh) {
    const auto entry = _combinedMeshCallbacks.find(mesh);
    if (entry == _combinedMeshCallbacks.end()) {
        return;
    }
    // Iterates over a copy, as a callback may add or remove callbacks for this mesh and so change
    // the stored list under the loop.
    const std::vector<ModelCallback> chain = entry->second;
    for (const ModelCallback& callback : chain) {
        callback(nullptr);
    }
}

void MeshContainer::AddGroup(const Ref<CombineableMeshGroup>& group, Shared<ModelInfo> combined) {
    _combinedMeshesGroups.emplace(group, combined);
    Serve(_combinedMeshGroupCallbacks, group, combined);
}

void MeshContainer::RemoveGroup(const Ref<CombineableMeshGroup>& group) {
    _combinedMeshesGroups.erase(group);
}

Shared<ModelInfo> MeshContainer::TryGetGroupMesh(const Ref<CombineableMeshGroup>& group) const {
    return Find(_combinedMeshesGroups, group);
}

void MeshContainer::NotifyMeshGroupCombineInProgress(const Ref<CombineableMeshGroup>& group) {
    _combinedMeshGroupCallbacks.try_emplace(group);
}

bool MeshContainer::IsMeshGroupCombineInProgress(const Ref<CombineableMeshGroup>& group) const {
    return InProgress(_combinedMeshesGroups, _combinedMeshGroupCallbacks, group);
}

void MeshContainer::AddMeshGroupCombinedCallback(const Ref<CombineableMeshGroup>& group,
                                                 const ModelCallback& callback) {
    _combinedMeshGroupCallbacks[group].push_back(callback);
}

void MeshContainer::RemoveMeshGroupCombinedCallback(const Ref<CombineableMeshGroup>& group,
                                                    const ModelCallback& callback) {
    RemoveCallback(_combinedMeshGroupCallbacks, group, callback);
}

void MeshContainer::NotifyMeshGroupCombineCanceled(const Ref<CombineableMeshGroup>& group) {
    // Serving erases the entry, so the group can be started anew; the callbacks receive null.
    Serve(_combinedMeshGroupCallbacks, group, Shared<ModelInfo>());
}

}  // namespace zemlin
