/*
 * Merges the parts of a piece of track and checks that the drawn result stays the same while the
 * number of renderers falls. The fixture hangs parts under one parent, and the tests read the
 * results back by path, from the numbered children of "combinedMeshes". Merging switches the
 * renderers of the parts off and undoing it switches them on again, so both states are checked.
 * The later tests leave the merging to launcher components, which act when a track object is
 * activated or when the scene first steps.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/rendering/CombineableMesh.h"
#include "presentation/rendering/MeshCombiner.h"
#include "presentation/rendering/OnActivationMeshCombineLauncher.h"
#include "presentation/rendering/OnStartMeshCombineLauncher.h"
#include "support/TestScene.h"
#include "track/objects/TrackObject.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

/// A piece of track whose parts are offered for merging.
class Piece : public testing::Test {
protected:
    /// `vertexCount` vertices in a row along x; sub-mesh k is the triangle (k, k + 1, k + 2).
    Ref<MeshRenderer> AddPart(std::vector<Ref<Material>> materials, int vertexCount = 4, Vec3 at = {}) {
        std::vector<Vec3> positions;
        for (int index = 0; index < vertexCount; ++index) {
            positions.emplace_back(index, 0, 0);
        }
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetPositions(positions);
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
            // Sub-mesh k reaches up to vertex k + 2, so a part needs at least two more vertices
            // than it has materials; the usual 4 vertices allow two. Adding to an index type
            // narrower than int gives an int, which the braces would refuse to narrow, hence the
            // casts.
            const auto first = static_cast<VertexIndex>(slot);
            mesh->SetTriangles(std::vector<VertexIndex>{first, VertexIndex(first + 1), VertexIndex(first + 2)}, slot);
        }
        SceneObject& part = piece.AddChild("Part");
        part.Node().SetLocalPosition(at);
        const auto renderer = part.Add<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        // The list is moved away here, so this has to come after the loop that counts its entries.
        renderer->SetSharedMaterials(std::move(materials));
        part.Add<CombineableMesh>();
        return renderer;
    }

    // Numbers start at 1. A null result means that there is no such batch object; a batch object
    // that holds nothing still gives its renderer, with a null mesh.
    Ref<MeshRenderer> Batch(int number) const {
        const Ref<Transform> batch = piece.Node().Find("combinedMeshes/combinedMeshes_" + std::to_string(number));
        return batch ? batch->Owner().Get<MeshRenderer>() : nullptr;
    }

    // Needs the "combinedMeshes" object to exist already, as the result of the search is used
    // unchecked. Batch objects without a mesh count too.
    int BatchCount() const { return piece.Node().Find("combinedMeshes")->ChildCount(); }

    // Stays the first member: members are built in order, so the scene exists before the objects
    // and materials below are created, and it goes after them.
    TestScene scene;
    SceneObject& piece = Scene::Create("Piece");
    Ref<Material> red = Asset::Create<Material>();
    Ref<Material> blue = Asset::Create<Material>();
};

TEST_F(Piece, MergesIntoOneMeshByMaterialWhereItsPartsStood) {
    // The offset, turn and scale make a mix-up of the piece's own space with world space show in
    // the distances measured at the end.
    piece.Node().SetPosition({0, 0, 500});
    piece.Node().SetLocalEuler({0, 90, 0});
    piece.Node().SetLocalScale(Vec3(2));
    const auto striped = AddPart({red, blue});
    const auto plain = AddPart({blue}, 4, {0, 3, 0});
    const auto hidden = AddPart({red}, 4, {0, 0, 7});
    hidden->Owner().SetActive(false);
    const auto combiner = piece.Add<MeshCombiner>();

    combiner->Combine();
    // Combine() passes over the inactive part, so red has just the striped part's triangle here,
    // and two parts are listed instead of three.
    EXPECT_THAT(Batch(1)->SharedMesh()->Triangles(0), ElementsAre(0, 1, 2));
    EXPECT_EQ(combiner->CombineableMeshes().size(), 2u);
    combiner->DestroyCombined();

    combiner->CombineInactive();
    const Ref<MeshRenderer> merged = Batch(1);
    const Ref<Mesh> mesh = merged->SharedMesh();
    EXPECT_EQ(mesh->Name(), "Piece_combinedMesh");
    EXPECT_THAT(merged->SharedMaterials(), ElementsAre(red, blue));
    // The parts take vertices 0 to 3, 4 to 7 and 8 to 11 in turn. Red gets (0, 1, 2) from the
    // striped part and (0, 1, 2) + 8 from the hidden one; blue gets (1, 2, 3) from the striped
    // part and (0, 1, 2) + 4 from the plain one.
    EXPECT_THAT(mesh->Triangles(0), ElementsAre(0, 1, 2, 8, 9, 10));
    EXPECT_THAT(mesh->Triangles(1), ElementsAre(1, 2, 3, 4, 5, 6));
    // Stops the test on a wrong count, because the loop below reads positions up to index 8 + 3 =
    // 11.
    ASSERT_EQ(mesh->VertexCount(), 12);
    const std::pair<Ref<MeshRenderer>, int> sources[] = {{striped, 0}, {plain, 4}, {hidden, 8}};
    for (const auto& [source, first] : sources) {
        for (int index = 0; index < 4; ++index) {
            const Vec3 drawn = merged->Node().PointToWorld(mesh->Positions()[first + index]);
            const Vec3 stood = source->Node().PointToWorld(source->SharedMesh()->Positions()[index]);
            EXPECT_LT(glm::distance(drawn, stood), 1e-3f) << first + index;
        }
        EXPECT_FALSE(source->Enabled());
    }
}

TEST_F(Piece, SplitsAlongTheTrackIntoBatchesOfAboutEqualSizeThatFitSixteenBitIndices) {
    // Out of order on purpose: seven parts of 10,000 vertices make 70,000, more than 16-bit
    // indices can address. Sorted by z they split into 0 to 300 and 400 to 600, which the colours,
    // changing at 350, confirm with one material in each batch.
    const float zs[] = {600, 0, 500, 100, 400, 200, 300};
    std::vector<Ref<MeshRenderer>> parts;
    for (const float z : zs) {
        parts.push_back(AddPart({z < 350 ? red : blue}, 10'000, {0, 0, z}));
    }
    piece.Add<MeshCombiner>()->Combine();

    EXPECT_EQ(BatchCount(), 2);
    const Ref<Mesh> near = Batch(1)->SharedMesh();
    const Ref<Mesh> far = Batch(2)->SharedMesh();
    EXPECT_EQ(near->VertexCount(), 40'000);
    EXPECT_EQ(far->VertexCount(), 30'000);
    EXPECT_THAT(Batch(1)->SharedMaterials(), ElementsAre(red));
    EXPECT_THAT(Batch(2)->SharedMaterials(), ElementsAre(blue));
    for (const Ref<Mesh>& mesh : {near, far}) {
        const auto& indices = mesh->Triangles(0);
        EXPECT_LT(*std::ranges::max_element(indices), mesh->VertexCount());
    }
    // Compares by z but yields whole points, copied out of the list. The piece stands at the
    // origin, so the z values of the parts reappear unchanged.
    const auto [lowest, highest] = std::ranges::minmax(near->Positions(), {}, [](Vec3 point) { return point.z; });
    EXPECT_EQ(lowest.z, 0);
    EXPECT_EQ(highest.z, 300);
}

TEST_F(Piece, MakesOneBatchWhenAllFitsAndLeavesAnUnmergeableOneVisible) {
    const auto combiner = piece.Add<MeshCombiner>();
    // Undoing before anything was merged has to be harmless.
    combiner->DestroyCombined();
    for (int count = 0; count < 4; ++count) {
        AddPart({red}, 10'000);
    }
    combiner->Combine();
    EXPECT_EQ(BatchCount(), 1);
    EXPECT_EQ(Batch(1)->SharedMesh()->VertexCount(), 40'000);
    combiner->DestroyCombined();

    // The old parts go at once, not at the end of the frame, so that the next Combine() cannot
    // find them.
    for (const Ref<CombineableMesh>& part : piece.GetAll<CombineableMesh>(Reach::Subtree)) {
        DestroyNow(Ref<SceneObject>(part->Owner()));
    }
    // A part that fills the vertex limit alone keeps its own renderer. It comes first along z and
    // leaves batch 1 without a mesh, so the small part lands in batch 2.
    const auto huge = AddPart({red}, Mesh::MAX_VERTICES, {0, 0, 0});
    const auto small = AddPart({red}, 4, {0, 0, 10});
    combiner->Combine();
    EXPECT_TRUE(huge->Enabled());
    EXPECT_FALSE(Batch(1)->SharedMesh());
    EXPECT_FALSE(small->Enabled());
    EXPECT_EQ(Batch(2)->SharedMesh()->VertexCount(), 4);
}

TEST_F(Piece, MergesAfreshEachTimeItComesIntoPlayInTheSameBatchObjects) {
    const auto trackObject = piece.Add<TrackObject>();
    piece.Add<OnActivationMeshCombineLauncher>();
    const auto part = AddPart({red});
    const auto later = AddPart({blue});
    later->Owner().SetActive(false);
    // There were no parts when the launcher was added, so no batch object was prepared.
    EXPECT_FALSE(piece.Node().Find("combinedMeshes/combinedMeshes_1"));

    // The second round shows that the first left the batch object fit for use again: the count
    // stays 1, and the inactive part is merged both times, giving 2 x 4 = 8 vertices.
    for (int use = 0; use < 2; ++use) {
        trackObject->Activate();
        EXPECT_EQ(BatchCount(), 1);
        EXPECT_EQ(Batch(1)->SharedMesh()->VertexCount(), 8);
        EXPECT_FALSE(part->Enabled() || later->Enabled());

        // Taken before Deactivate(), after which the batch no longer leads to the mesh. The mesh
        // itself is gone after the next step.
        const Ref<Mesh> merged = Batch(1)->SharedMesh();
        trackObject->Deactivate();
        EXPECT_TRUE(part->Enabled() && later->Enabled());
        EXPECT_FALSE(Batch(1)->SharedMesh());
        EXPECT_TRUE(piece.Get<MeshCombiner>()->CombineableMeshes().empty());
        scene.Step();
        EXPECT_TRUE(merged.IsDestroyed());
    }
}

TEST_F(Piece, MakesTheBatchObjectsThatItsPartsNeedWithItSoThatLayingItMakesNone) {
    const struct {
        int parts;
        // Seven parts of 10,000 vertices exceed one batch and need two. Parts with odd numbers are
        // switched off below and count all the same.
        int batches;
    } cases[] = {{0, 0}, {1, 1}, {7, 2}};
    for (const auto& [parts, batches] : cases) {
        SceneObject& copy = Scene::Create("Copy");
        const auto trackObject = copy.Add<TrackObject>();
        for (int part = 0; part < parts; ++part) {
            SceneObject& holder = copy.AddChild("Part");
            holder.Node().SetLocalPosition({0, 0, 100.0f * part});
            const Ref<Mesh> mesh = Mesh::Create();
            mesh->SetPositions(std::vector<Vec3>(10'000));
            mesh->SetTriangles(std::vector<VertexIndex>{0, 1, 2});
            holder.Add<MeshRenderer>()->SetSharedMesh(mesh);
            holder.Add<CombineableMesh>();
            holder.SetActive(part % 2 == 0);
        }
        // Comes after the parts, since the batch objects are made here to suit what is already
        // there. Without parts, "combinedMeshes" exists but is empty.
        copy.Add<OnActivationMeshCombineLauncher>();
        const Transform& root = *copy.Node().Find("combinedMeshes");
        EXPECT_EQ(root.ChildCount(), batches) << parts;

        const int before = Scene::ObjectCount();
        trackObject->Activate();
        EXPECT_EQ(Scene::ObjectCount(), before) << parts;
        EXPECT_EQ(root.ChildCount(), batches) << parts;
    }
}

TEST_F(Piece, APooledCopyMakesTheHoldersOfALayoutThatIsStillSwitchedOff) {
    // A piece with two layouts, of which the track will pick one: the pool copies it with both switched off.
    SceneObject& layout = piece.AddChild("Layout");
    layout.SetActive(false);
    layout.Add<TrackObject>();
    layout.Add<OnActivationMeshCombineLauncher>();
    AddPart({red})->Owner().Node().SetParent(layout.Node());

    const Ref<Transform> copy = PoolManager::Spawn(piece.Node());
    const Ref<Transform> holders = copy->Find("Layout/combinedMeshes");
    ASSERT_TRUE(holders);
    EXPECT_EQ(holders->ChildCount(), 1);
    // Counted after the spawn, so that just the objects made by switching on and activating would
    // show.
    const int before = Scene::ObjectCount();
    copy->Find("Layout")->Owner().SetActive(true);
    copy->Find("Layout")->Owner().Get<TrackObject>()->Activate();
    EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST(OnStartMeshCombineLauncher, MergesOnceWhenItStarts) {
    TestScene scene;
    SceneObject& piece = Scene::Create("Piece");
    const auto part = piece.AddChild("Part").Add<MeshRenderer>();
    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetPositions(std::vector<Vec3>(3));
    mesh->SetTriangles(std::vector<VertexIndex>{0, 1, 2});
    part->SetSharedMesh(mesh);
    part->SetSharedMaterial(Asset::Create<Material>());
    part->Owner().Add<CombineableMesh>();
    piece.Add<OnStartMeshCombineLauncher>();
    // Adding the launcher merges nothing yet; that happens in the first step. The launcher also
    // brings the MeshCombiner that the last line finds.
    EXPECT_TRUE(part->Enabled());
    scene.Step();
    EXPECT_FALSE(part->Enabled());
    EXPECT_TRUE(piece.Get<MeshCombiner>());
}

}  // namespace
}  // namespace zemlin
