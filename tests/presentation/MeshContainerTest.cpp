/*
 * Checks how copies of a mesh, or of a group of meshes, come to share one merged result. The first
 * tests drive the registry by hand: those who ask while a merge is under way leave a callback,
 * which receives the result, or null when the merge fails or is cancelled. The later tests reach
 * the same registry through model copies, whose merges run as work in WorkLoadQueue and replace
 * the mesh and materials when done. The queue is run to its end explicitly, so the state before
 * and after the merge can be seen.
 */
#include <gmock/gmock.h>

#include "Authoring.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/frames/WorkLoadQueue.h"
#include "net/device/DeviceInfo.h"
#include "presentation/rendering/CombineableMesh.h"
#include "presentation/rendering/CombineableMeshGroup.h"
#include "presentation/rendering/MeshContainer.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

/// What the callbacks received: the mesh of each result, or null for none.
class Replies {
public:
    // The callback shares ownership of the list, so it may outlive the object that made it, as it
    // does for the temporary used further down.
    MeshContainer::ModelCallback Callback() {
        return Unowned(
            [meshes = _meshes](Shared<ModelInfo> result) { meshes->push_back(result ? result->Mesh.Get() : nullptr); });
    }
    // Plain pointers for comparison; they keep no mesh alive.
    const std::vector<Mesh*>& Meshes() const { return *_meshes; }

private:
    Shared<std::vector<Mesh*>> _meshes = MakeShared<std::vector<Mesh*>>();
};

// Makes a new mesh on each call, so two results can be told apart by their pointers.
Shared<ModelInfo> ResultWithNewMesh() {
    return MakeShared<ModelInfo>(ModelInfo{Mesh::Create(), {}});
}

TEST(MeshContainer, ServesEveryoneWhoWaitedForAMeshAndKeepsTheResult) {
    TestScene scene;
    const Ref<MeshContainer> registry = MeshContainer::Instance();
    EXPECT_EQ(registry->Owner().Path(), "_Root/Dynamic/Managers/MeshContainer");
    const Ref<Mesh> source = Mesh::Create();
    EXPECT_FALSE(registry->IsMeshCombineInProgress(source));

    registry->NotifyMeshCombineInProgress(source);
    EXPECT_TRUE(registry->IsMeshCombineInProgress(source));
    Replies first;
    Replies dropped;
    Replies last;
    // Kept in a variable because removal must be given the same callback that was added.
    const auto droppedCallback = dropped.Callback();
    registry->AddMeshGroupCombinedCallback(source, first.Callback());
    registry->AddMeshGroupCombinedCallback(source, droppedCallback);
    registry->AddMeshGroupCombinedCallback(source, last.Callback());
    registry->RemoveMeshCombinedCallback(source, droppedCallback);
    // This callback was never added, and the mesh in the next line is unknown to the registry.
    // Neither removal may disturb those who wait.
    registry->RemoveMeshCombinedCallback(source, Replies().Callback());
    registry->RemoveMeshCombinedCallback(Mesh::Create(), droppedCallback);

    const Shared<ModelInfo> result = ResultWithNewMesh();
    // The waiting callbacks are answered inside this call, without a step of the scene, and the
    // mesh stops counting as in progress.
    registry->AddMesh(source, result);
    EXPECT_THAT(first.Meshes(), ElementsAre(result->Mesh.Get()));
    EXPECT_THAT(last.Meshes(), ElementsAre(result->Mesh.Get()));
    EXPECT_TRUE(dropped.Meshes().empty());
    EXPECT_FALSE(registry->IsMeshCombineInProgress(source));
    EXPECT_TRUE(registry->HasCombinedMesh(source));
    EXPECT_EQ(registry->TryGetMesh(source), result);

    registry->RemoveMesh(source);
    EXPECT_FALSE(registry->TryGetMesh(source));
    // Removing the result does not put the mesh back in progress; it is as unknown as at the
    // start.
    EXPECT_FALSE(registry->IsMeshCombineInProgress(source));
}

TEST(MeshContainer, AFailedMeshStaysInProgressSoLaterRequestsWaitOn) {
    TestScene scene;
    const Ref<MeshContainer> registry = MeshContainer::Instance();
    const Ref<Mesh> source = Mesh::Create();
    // With nobody waiting and no merge announced, a failure leaves no trace. After a callback has
    // been added, the same call answers it with null and the mesh remains in progress.
    registry->NotifyMeshCombineFailed(source);
    EXPECT_FALSE(registry->IsMeshCombineInProgress(source));

    Replies early;
    registry->AddMeshGroupCombinedCallback(source, early.Callback());
    registry->NotifyMeshCombineFailed(source);
    EXPECT_THAT(early.Meshes(), ElementsAre(nullptr));
    EXPECT_TRUE(registry->IsMeshCombineInProgress(source));
}

TEST(MeshContainer, KeepsAGroupsFirstResultAndForgetsACancelledOne) {
    TestScene scene;
    const Ref<MeshContainer> registry = MeshContainer::Instance();
    const auto group = scene.Add<CombineableMeshGroup>();
    const auto other = scene.Add<CombineableMeshGroup>();

    // Cancelling a group that was never announced must not create an entry for it.
    registry->NotifyMeshGroupCombineCanceled(group);
    EXPECT_FALSE(registry->IsMeshGroupCombineInProgress(group));
    registry->NotifyMeshGroupCombineInProgress(group);
    EXPECT_TRUE(registry->IsMeshGroupCombineInProgress(group));
    registry->NotifyMeshGroupCombineCanceled(group);
    EXPECT_FALSE(registry->IsMeshGroupCombineInProgress(group)) << "Nobody waited, and the next spawn starts afresh";

    Replies waiting;
    // Waiting works without an announced merge. Unlike a failed mesh, a cancelled group answers
    // null and is then forgotten.
    registry->AddMeshGroupCombinedCallback(group, waiting.Callback());
    registry->NotifyMeshGroupCombineCanceled(group);
    EXPECT_THAT(waiting.Meshes(), ElementsAre(nullptr));
    EXPECT_FALSE(registry->IsMeshGroupCombineInProgress(group));

    const Shared<ModelInfo> first = ResultWithNewMesh();
    registry->AddMeshGroupCombinedCallback(group, waiting.Callback());
    registry->AddGroup(group, first);
    registry->AddGroup(group, ResultWithNewMesh());
    // The null is left over from the cancellation above, as the same list is used again. The
    // second AddGroup() neither calls back nor replaces the first result.
    EXPECT_THAT(waiting.Meshes(), ElementsAre(nullptr, first->Mesh.Get()));
    EXPECT_EQ(registry->TryGetGroupMesh(group), first);
    EXPECT_TRUE(registry->HasGroupMesh(group));
    EXPECT_FALSE(registry->HasGroupMesh(other));

    registry->RemoveGroup(group);
    EXPECT_FALSE(registry->TryGetGroupMesh(group));
}

/// A mesh of `vertexCount` vertices in a row whose sub-meshes are one triangle each, with the materials given.
Ref<SceneObject> MultiMaterialModel(std::vector<Ref<Material>> materials, int vertexCount, bool mergeWhenSlow) {
    std::vector<Vec3> positions;
    for (int index = 0; index < vertexCount; ++index) {
        positions.emplace_back(index, 0, 0);
    }
    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetName("Bench");
    mesh->SetPositions(positions);
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
        // Slot k gets the triangle (k, k + 1, 0), so three materials give (0, 1, 0), (1, 2, 0) and
        // (2, 3, 0) and need 4 vertices. The shapes don't matter, just where the indices end up.
        const auto corner = static_cast<VertexIndex>(slot);
        mesh->SetTriangles(std::vector<VertexIndex>{corner, static_cast<VertexIndex>(corner + 1), 0}, slot);
    }
    SceneObject& model = Scene::CreateTemplate("Bench");
    const auto renderer = model.Add<MeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterials(std::move(materials));
    // The field is reached by its name as text, so a rename in the component has to be repeated
    // here.
    SetField(*model.Add<CombineableMesh>(), "_combineSubmeshesLowEndDevice", mergeWhenSlow);
    return model;
}

void MakeTheDeviceSlow() {
    Display::SetSize(768, 1024);
    DeviceInfo::Instance().SetDeviceInfoForUnknownIpad();
    // ASSERT_EQ returns from this helper alone, which therefore has to be void; the calling test
    // carries on and reports the failure.
    ASSERT_EQ(DeviceInfo::Instance().performanceLevel(), DeviceInfo::PerformanceLevel::Low);
}

TEST(CombineableMesh, OnASlowDeviceCopiesOfAMeshShareOneMergeOfItsSubMeshesByMaterial) {
    TestScene scene;
    DeviceStandIn::Install();
    MakeTheDeviceSlow();
    const Ref<Material> red = Asset::Create<Material>();
    const Ref<Material> blue = Asset::Create<Material>();
    const Ref<SceneObject> model = MultiMaterialModel({red, blue, red}, 4, true);
    const Ref<Mesh> source = model->Get<MeshRenderer>()->SharedMesh();

    const auto first = Instantiate(model)->Get<MeshRenderer>();
    // The second copy is made before the queue has done any work, so it has to wait for the merge
    // that the first one began.
    const auto second = Instantiate(model)->Get<MeshRenderer>();
    const Ref<MeshContainer> registry = MeshContainer::Instance();
    EXPECT_TRUE(registry->IsMeshCombineInProgress(source));
    EXPECT_EQ(first->SharedMesh(), source);
    WorkLoadQueue::Instance()->WorkUntilDone();

    const Ref<Mesh> merged = first->SharedMesh();
    EXPECT_NE(merged, source);
    EXPECT_EQ(second->SharedMesh(), merged);
    EXPECT_EQ(merged->Name(), "Bench_combined");
    EXPECT_EQ(merged->SubMeshCount(), 2);
    // Red gathers the first and third sub-meshes, (0, 1, 0) and (2, 3, 0), and blue keeps (1, 2,
    // 0). The vertices are neither moved nor renumbered, as the equal positions show.
    EXPECT_THAT(merged->Triangles(0), ElementsAre(0, 1, 0, 2, 3, 0));
    EXPECT_THAT(merged->Triangles(1), ElementsAre(1, 2, 0));
    EXPECT_EQ(merged->Positions(), source->Positions());
    EXPECT_THAT(second->SharedMaterials(), ElementsAre(red, blue));
    EXPECT_EQ(registry->TryGetMesh(source)->Mesh, merged);

    // The result is already in the registry, so this copy has the merged mesh when Instantiate()
    // returns.
    const auto late = Instantiate(model)->Get<MeshRenderer>();
    EXPECT_EQ(late->SharedMesh(), merged) << "at once, with no work";
    EXPECT_TRUE(WorkLoadQueue::Instance()->IsIdle());
}

TEST(CombineableMesh, KeepsItsMeshUnlessTheDeviceIsSlowAndTheMeshSmallAndOfSeveralMaterials) {
    // The first row meets every condition, and the rows after it break one each. 3999 vertices are
    // still merged and 4000 are not, which pins the limit.
    const struct {
        const char* name;
        bool slow;
        bool mergeWhenSlow;
        int materials;
        int vertices;
        bool merged;
    } cases[] = {
        {"slow", true, true, 2, 3999, true},
        {"fast", false, true, 2, 4, false},
        {"not marked", true, false, 2, 4, false},
        {"one material", true, true, 1, 4, false},
        {"too many vertices", true, true, 2, 4000, false},
    };
    for (const auto& row : cases) {
        // The device level is kept in a shared instance, so a slow row would otherwise slow down
        // the rows after it.
        InFreshProcess([&] {
            TestScene scene;
            DeviceStandIn::Install();
            if (row.slow) {
                MakeTheDeviceSlow();
            }
            // The material is created once and repeated, so the slots of a row share it. What
            // decides is the number of slots, not of different materials.
            const Ref<SceneObject> model = MultiMaterialModel(std::vector(row.materials, Asset::Create<Material>()),
                                                              row.vertices, row.mergeWhenSlow);
            const Ref<Mesh> source = model->Get<MeshRenderer>()->SharedMesh();
            const auto copy = Instantiate(model)->Get<MeshRenderer>();
            WorkLoadQueue::Instance()->WorkUntilDone();
            EXPECT_EQ(copy->SharedMesh() != source, row.merged) << row.name;
            // The component must refer to the renderer of the copy and not to that of the
            // template, whether or not a merge took place.
            EXPECT_EQ(copy->Owner().Get<CombineableMesh>()->MeshInfo().MeshHolder, copy) << row.name;
        });
    }
}

}  // namespace
}  // namespace zemlin
