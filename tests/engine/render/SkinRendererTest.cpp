/*
 * Checks where SkinRenderer puts its vertices: blend shapes are added first, then the bones move
 * the result through their bind poses and are mixed by weight. One test reads the posed positions,
 * the other looks at the drawn picture.
 */
#include "Pixels.h"
#include "engine/render/SkinRenderer.h"
#include "scenes/Stage.h"

namespace engine {
namespace {

Mat4 Moved(Vec3 offset) {
    return Compose(offset, Quat(), Vec3(1));
}

TEST(SkinRenderer, AppliesShapesThenBonesWithTheBindPosesOfItsMesh) {
    Stage stage;
    Transform& hip = Scene::Create("Hip").Node();
    Transform& knee = hip.Owner().AddChild("Knee").Node();
    knee.SetLocalPosition({0, 10, 0});
    knee.SetLocalEuler({0, 0, 90});

    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetPositions(std::vector<Vec3>(4, {0, 14, 0}));
    const std::vector<BoneWeights> skin{{{0}, {1}}, {{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}, {{9}, {1}}};
    mesh->SetSkin(skin, std::vector{Mat4(), Moved({0, -10, 0})});
    mesh->AddBlendShape({"Longer", {{1, {0, 4, 0}}, {700, {1, 1, 1}}}});
    auto& renderer = stage.Add<SkinRenderer>({100, 0, 0});
    renderer.SetBones({hip, knee});
    renderer.SetSharedMesh(mesh);
    const auto expectAt = [&](int vertex, Vec3 expected) {
        EXPECT_LT(glm::distance(renderer.PosedPositions().at(vertex), expected), 0.001f) << vertex;
    };

    // To the knee, vertex 1 is at (0, 4, 0); the quarter turn makes that (-4, 0, 0), and the
    // knee's place adds 10 to y. Vertex 2 is the mean of vertices 0 and 1. Vertex 3 names bone 9,
    // which is not there, and follows the renderer's own object at x = 100.
    expectAt(0, {0, 14, 0});
    expectAt(1, {-4, 10, 0});
    expectAt(2, {-2, 12, 0});
    expectAt(3, {100, 14, 0});

    // A full weight is 100, so 50 adds 2 of the 4 and the knee sees 6. The offset for vertex 700
    // touches none of the four.
    renderer.SetShapeWeight(0, 50);
    expectAt(1, {-6, 10, 0});

    const Ref<Mesh> taller = mesh->Copy();
    taller->SetSkin(skin, std::vector{Mat4(), Moved({0, -13, 0})});
    renderer.SetSharedMesh(taller);
    // The weight outlives the change of mesh: 16 - 13 leaves 3.
    expectAt(1, {-3, 10, 0});
}

TEST(SkinRenderer, IsDrawnWhereItsBonesAreNotWhereItsObjectIs) {
    Stage stage;
    stage.AddFlatCamera();
    Transform& bone = Scene::Create("Bone").Node();
    const Ref<Mesh> mesh = Square(10, RED);
    mesh->SetSkin(std::vector<BoneWeights>(4, {{0}, {1}}), std::vector{Mat4()});
    auto& renderer = stage.Add<SkinRenderer>({900, 0, 0});
    renderer.SetBones({bone});
    renderer.SetSharedMesh(mesh);
    renderer.SetSharedMaterial(Stage::MaterialOf("Solid"));
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, RED));

    bone.SetPosition({30, 0, 0});
    const Image picture = stage.Picture();
    EXPECT_TRUE(Shows(picture, 50, 50, BLACK));
    EXPECT_TRUE(Shows(picture, 80, 50, RED));
}

}  // namespace
}  // namespace engine
