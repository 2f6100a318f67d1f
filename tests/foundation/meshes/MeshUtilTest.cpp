/*
 * Combines small test meshes under one parent and checks vertices, triangles, materials and the
 * limits. The fixture builds pieces whose vertices lie at x = 0, 1, 2 and so on, so a position
 * reveals which source vertex it came from. The synchronous call returns the model; the coroutine
 * versions hand their result to a receiver when they finish.
 */
#include <gmock/gmock.h>

#include "engine/platform/Console.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/meshes/MeshUtil.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

// Offers its own renderer as a mesh source, which lets a test mark some pieces and leave others
// unmarked.
class Offered : public Component, public MeshInfoSource {
public:
    ObjectModelInfo MeshInfo() override { return {Owner().Get<Renderer>(), Owner().Get<MeshRenderer>(), Node()}; }
};

class Combining : public testing::Test {
protected:
    /// Vertices along x, all facing forward. Its sub-meshes are the triangles 0 1 2 and 3 2 1.
    Ref<MeshRenderer> AddPiece(std::vector<Ref<Material>> materials, int vertexCount = 4) {
        std::vector<Vec3> positions;
        for (int index = 0; index < vertexCount; ++index) {
            positions.emplace_back(index, 0, 0);
        }
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetPositions(positions);
        mesh->SetNormals(std::vector(vertexCount, axis::FORWARD));
        mesh->SetColors(std::vector(vertexCount, Color32{9, 9, 9, 9}));
        mesh->SetTriangles(MeshUtil::Indices{0, 1, 2}, 0);
        mesh->SetTriangles(MeshUtil::Indices{3, 2, 1}, 1);

        const auto piece = parent.AddChild("Piece").Add<MeshRenderer>();
        piece->SetSharedMesh(mesh);
        piece->SetSharedMaterials(std::move(materials));
        return piece;
    }

    std::vector<ObjectModelInfo> AllPieces() { return MeshUtil::GetMeshInfos(parent.GetAll<Renderer>(Reach::Subtree)); }

    TestScene scene;
    SceneObject& parent = Scene::Create("Parent");
    Ref<Material> red = Asset::Create<Material>();
    Ref<Material> blue = Asset::Create<Material>();
};

TEST_F(Combining, JoinsSubMeshesByMaterialInTheParentsSpace) {
    parent.Node().SetPosition({100, 0, 0});
    // This renderer has no mesh, adds nothing and must stay enabled, whereas combined pieces are
    // switched off.
    const auto own = parent.Add<MeshRenderer>();
    AddPiece({red, blue});
    const auto turned = AddPiece({blue});
    turned->Node().SetLocalPosition({0, 5, 0});
    turned->Node().SetLocalEuler({0, 90, 0});
    turned->Node().SetLocalScale(Vec3(2));
    AddPiece({nullptr, red, blue})->Owner().SetActive(false);

    const Shared<ModelInfo> model = MeshUtil::CombineMeshes(parent);
    const Mesh& mesh = *model->Mesh;
    EXPECT_THAT(model->Materials, ElementsAre(red, blue));
    // The third piece starts at vertex 8, so its 3 2 1 becomes 11 10 9. Its first sub-mesh has no
    // material and is dropped, and its third material has no sub-mesh. Being inactive does not
    // exclude it.
    EXPECT_THAT(mesh.Triangles(0), ElementsAre(0, 1, 2, 11, 10, 9));
    EXPECT_THAT(mesh.Triangles(1), ElementsAre(3, 2, 1, 4, 5, 6));
    EXPECT_EQ(mesh.Colors().size(), 12u);
    EXPECT_TRUE(mesh.Uvs().empty());
    // Vertex 7 is the turned piece's (3, 0, 0): doubled to 6, rotated onto -z, then raised by 5.
    // The parent's 100 does not appear, and the normal keeps unit length despite the scale.
    EXPECT_LT(glm::distance(mesh.Positions()[7], Vec3(0, 5, -6)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.Normals()[7], axis::RIGHT), 1e-4f);
    EXPECT_TRUE(own->Enabled() && !turned->Enabled());
}

TEST_F(Combining, TakesOneSourceAStepWhereItStoodAtTheStart) {
    AddPiece({red});
    AddPiece({red})->SetSharedMesh(nullptr);
    const auto moved = AddPiece({red});
    const auto doomed = AddPiece({red});
    Shared<ModelInfo> model;
    Routine routine =
        MeshUtil::CombineMeshesAsync(parent, AllPieces(), Unowned([&](Shared<ModelInfo> result) { model = result; }));
    ASSERT_TRUE(routine.Step());
    // Where the source stood is already recorded by now, so this move must not show in the result.
    moved->Node().SetPosition({0, 50, 0});
    DestroyNow(doomed);
    ASSERT_TRUE(routine.Step());
    EXPECT_FALSE(model);
    EXPECT_FALSE(routine.Step());
    // Two pieces of four vertices remain; the one without a mesh and the destroyed one are
    // skipped.
    EXPECT_EQ(model->Mesh->VertexCount(), 8);
    EXPECT_EQ(model->Mesh->Positions()[4], Vec3(0));
}

TEST_F(Combining, GivesNothingForNothingOrForTooMuch) {
    EXPECT_FALSE(MeshUtil::CombineMeshes(parent));
    AddPiece({red}, 65530)->Owner().Add<Offered>();
    AddPiece({red}, 4)->Owner().Add<Offered>();
    AddPiece({red}, 4);
    // 65530 + 4 fits. The third piece offers nothing and is left out, since others do offer
    // themselves.
    EXPECT_EQ(MeshUtil::CombineMeshes(parent, true)->Mesh->VertexCount(), 65534);

    SceneObject& last = AddPiece({}, 1)->Owner();
    last.Add<Offered>();
    last.SetActive(false);
    // With true the inactive piece counts as well, and 65535 vertices are too many. With false it
    // is left out and 65534 fit again.
    EXPECT_FALSE(MeshUtil::CombineMeshes(parent, true));
    EXPECT_TRUE(MeshUtil::CombineMeshes(parent, false));

    const int errors = Console::ErrorCount();
    // The four pieces hold 65539 vertices. The failure is reported as one error, even with an
    // empty receiver.
    MeshUtil::CombineMeshesAsync(parent, AllPieces(), MeshUtil::ModelReceiver()).Finish();
    EXPECT_EQ(Console::ErrorCount(), errors + 1);
}

TEST_F(Combining, ByMaterialCopiesOnlyTheVerticesThatAreUsed) {
    AddPiece({red, blue, red});
    AddPiece({blue});
    std::vector<Shared<ModelInfo>> models;
    Routine routine = MeshUtil::CombineMeshesAsync(
        parent, AllPieces(), Unowned([&](const std::vector<Shared<ModelInfo>>& result) { models = result; }));
    int pauses = 0;
    while (routine.Step()) {
        ++pauses;
    }
    // Three sub-meshes have a material: one red and two blue.
    EXPECT_EQ(pauses, 3);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_THAT(models[1]->Materials, ElementsAre(blue));
    EXPECT_THAT(models[1]->Mesh->Triangles(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Vertices are renumbered in order of use. Blue begins with the triangle 3 2 1, so old vertex
    // 3 becomes 0.
    EXPECT_EQ(models[1]->Mesh->Positions()[0], Vec3(3, 0, 0));
    EXPECT_EQ(models[0]->Mesh->Normals().size(), 3u);
}

}  // namespace
}  // namespace zemlin
