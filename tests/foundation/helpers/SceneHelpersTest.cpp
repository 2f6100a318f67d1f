#include <gmock/gmock.h>

#include "engine/reflect/Conversion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/catalogues/AssetLoader.h"
#include "foundation/catalogues/ScriptablesAccessor.h"
#include "foundation/components/ResetValuesOnDisable.h"
#include "foundation/components/SetActiveComponent.h"
#include "foundation/components/StackablePrefabBuilder.h"
#include "foundation/reflection/ContentMarks.h"
#include "foundation/scene/TransformUtility.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

TEST(SceneSearch, GoesBreadthFirstForComponentsAndDepthFirstForNames) {
    TestScene scene;
    SceneObject& root = Scene::Create("r");
    SceneObject& deep = root.AddChild("a").AddChild("Anchor");
    root.AddChild("anchor");
    root.AddChild("off").SetActive(false);
    const auto names = [&](BreadthFirstScope scope) {
        std::string found;
        for (const auto& node : SceneObjectUtil::GetComponentsInChildrenBFS<Transform>(root, scope)) {
            found += node->Name() + " ";
        }
        return found;
    };
    EXPECT_EQ(names({}), "r a anchor Anchor ");
    EXPECT_EQ(names({.includeInactive = true, .includeSelf = false, .searchDepth = 1}), "a anchor off ");
    EXPECT_EQ(TransformUtility::FindChild(root.Node(), "anchor"), &deep.Node());
    EXPECT_EQ(GetHierarchyDepth(deep.Node(), root.Node()), 1);

    deep.Node().Parent()->Owner().SetLayer(3);
    SetLayerRecursively(root, 5, 3);
    EXPECT_EQ(deep.Node().Parent()->Owner().Layer(), 3);
    EXPECT_EQ(deep.Layer(), 5);
}

TEST(StackablePrefabBuilder, FillsTheWayWithMiddlePieces) {
    TestScene scene;
    const auto mesh = Asset::Create<Mesh>();
    mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 10, 4}});
    const Ref<SceneObject> piece = Scene::CreateTemplate("Piece");
    piece->Add<MeshRenderer>()->SetSharedMesh(mesh);
    const struct {
        StackableBuildDirection direction;
        Vec3 start, end;
        std::vector<float> places;
    } cases[] = {{StackableBuildDirection::ZOnly, {}, {0, 0, 8}, {0}},
                 {StackableBuildDirection::ZOnly, {}, {0, 0, 20}, {0, 16, 4, 8, 12}},
                 {StackableBuildDirection::YDownToFloor, {0, 37, 0}, {}, {37, 0, 27, 17, 7, -3}}};
    for (const auto& row : cases) {
        const StackablePrefabBuilder builder({{piece, piece, piece}, row.direction});
        std::vector<float> places;
        for (const Transform* placed :
             builder.BuildAndAttach(Scene::Create("Parent"), row.start, row.end).Node().Children()) {
            places.push_back(placed->Position().y + placed->Position().z);
        }
        EXPECT_EQ(places, row.places);
    }
}

TEST(SmallComponents, SwitchOffAtTheirStartAndPutThingsBack) {
    TestScene scene;
    SceneObject& hidden = scene.Add<SetActiveComponent>()->Owner();
    EXPECT_TRUE(hidden.IsActive());

    Transform& parent = Scene::Create("Parent").Node();
    const auto resetter = parent.Owner().AddChild("Child").Add<ResetValuesOnDisable>();
    FromValue(TypedPointer::ToObject(*resetter), ValueMap{{"_positionSpaceType", "Local"}});
    scene.Step();
    EXPECT_FALSE(hidden.IsActive());

    parent.SetPosition({5, 0, 0});
    resetter->Node().SetLocalPosition({0, 9, 0});
    resetter->SetEnabled(false);
    EXPECT_EQ(resetter->Position(), Vec3(5, 0, 0));
}

struct Trophy : Asset {};

struct Trophies : ScriptablesAssetLoader<Asset, Trophies> {
    static void Describe(TypeBuilder<Trophies>& type) {
        type.Base<AssetLoader<Asset, Trophies>>().Mark(AssetLoaderPathAttribute("Assets/Data/Resources/", "Trophies"));
    }
};

struct Shelf {
    static void Describe(TypeBuilder<Shelf>& type) {
        type.Mark(TypeListAttribute{{&TypeOf<Asset>()}}).StaticField("Gold", &Gold).StaticField("Silver", &Silver);
    }
    static inline Ref<Trophy> Gold;
    static inline Ref<Trophy> Silver;
};

TEST(Catalogues, FindAssetsByNameAndReportWhatIsMissing) {
    TestScene scene;
    CapturedConsole console;
    const auto gold = Asset::Create<Trophy>();
    const auto impostor = Asset::Create<Mesh>();
    gold->SetName("Gold");
    impostor->SetName("Silver");
    const auto trophies = Asset::Create<Trophies>();
    trophies->SetIncludedAssets({impostor, gold});
    EXPECT_EQ(trophies->GetAsset("Gold"), gold);
    EXPECT_FALSE(trophies->GetAsset<Trophy>("Silver"));
    EXPECT_EQ(Trophies::LoaderPath(), "Assets/Data/Resources/Trophies.asset");
    EXPECT_FALSE(Trophies::Instance());

    ScriptablesAccessor::UpdateFields(TypeOf<Shelf>());
    AssetVerificationHelper::VerifyAssetFields<Shelf>();
    EXPECT_EQ(Shelf::Gold, gold);
    EXPECT_EQ(console.CountOf("Cannot assign asset with name 'Silver'"), 1);
    EXPECT_EQ(console.CountOf("was found to be null"), 1);
}

}  // namespace
}  // namespace zemlin
