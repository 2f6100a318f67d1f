/*
 * Checks the helpers that search, sort, copy and fill a scene, together with small components and
 * the asset catalogues. Private component fields are set by name through reflection, before the
 * frame or call that makes the component act on them. Console output is captured where a helper
 * reports a problem instead of throwing.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Conversion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/catalogues/AssetLoader.h"
#include "foundation/catalogues/ScriptablesAccessor.h"
#include "foundation/components/CurveParentRenderer.h"
#include "foundation/components/FlagShaderTexcoordSetter.h"
#include "foundation/components/InstantiatePrefabComponent.h"
#include "foundation/components/ResetValuesOnDisable.h"
#include "foundation/components/SetActiveComponent.h"
#include "foundation/components/StackablePrefabBuilder.h"
#include "foundation/paths/UriExtensions.h"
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
    // Breadth first puts both children of the root before the grandchild, and inactive objects are
    // left out unless asked for.
    EXPECT_EQ(names({}), "r a anchor Anchor ");
    EXPECT_EQ(names({.includeInactive = true, .includeSelf = false, .searchDepth = 1}), "a anchor off ");
    // The name search ignores case and goes down each branch before the next, so it meets "Anchor"
    // under "a" before the root's own "anchor".
    EXPECT_EQ(TransformUtility::FindChild(root.Node(), "anchor"), &deep.Node());
    // The depth counts the nodes in between: only "a" lies between the two.
    EXPECT_EQ(GetHierarchyDepth(deep.Node(), root.Node()), 1);

    deep.Node().Parent()->Owner().SetLayer(3);
    // The last argument is a layer to leave alone. The object on layer 3 keeps it, but the walk
    // still goes on to its children.
    SetLayerRecursively(root, 5, 3);
    EXPECT_EQ(deep.Node().Parent()->Owner().Layer(), 3);
    EXPECT_EQ(deep.Layer(), 5);
}

TEST(StackablePrefabBuilder, FillsTheWayWithMiddlePieces) {
    TestScene scene;
    const auto mesh = Asset::Create<Mesh>();
    // The corners give a piece that is 10 high and 4 deep, the two lengths that the steps below
    // are made of.
    mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 10, 4}});
    const Ref<SceneObject> piece = Scene::CreateTemplate("Piece");
    piece->Add<MeshRenderer>()->SetSharedMesh(mesh);
    // Places come in building order: first piece, end piece, then the middle ones. On the way of
    // 20, the end piece sits at 20 - 4 = 16 and the middles fill 4, 8 and 12. Downwards from 37,
    // the end piece stands on the floor at 0 and the middles go down in tens from 27 to -3, the
    // last one overlapping the end piece. A way of 8 gets the first piece alone.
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
            // Pieces move along one axis only and the other stays 0, so the sum is the coordinate
            // that changes.
            places.push_back(placed->Position().y + placed->Position().z);
        }
        EXPECT_EQ(places, row.places);
    }
}

TEST(SmallComponents, SwitchOffAtTheirStartAndPutThingsBack) {
    TestScene scene;
    SceneObject& hidden = scene.Add<SetActiveComponent>()->Owner();
    // The object is still active after the component is added and goes off only with the first
    // frame.
    EXPECT_TRUE(hidden.IsActive());

    Transform& parent = Scene::Create("Parent").Node();
    const auto resetter = parent.Owner().AddChild("Child").Add<ResetValuesOnDisable>();
    FromValue(TypedPointer::ToObject(*resetter), ValueMap{{"_positionSpaceType", "Local"}});
    scene.Step();
    EXPECT_FALSE(hidden.IsActive());

    // The parent moves as well, to tell local from world space: a local reset lands on (5, 0, 0),
    // while a world reset would return to the origin.
    parent.SetPosition({5, 0, 0});
    resetter->Node().SetLocalPosition({0, 9, 0});
    resetter->SetEnabled(false);
    EXPECT_EQ(resetter->Position(), Vec3(5, 0, 0));
}

// Writes a field through its type description, which also reaches private ones. The name has to be
// that of a described member, and T has to be the member's declared type, since the storage is
// accessed as exactly that type.
template <class T>
void SetField(Component& component, std::string_view name, const T& value) {
    *Type::Of(component).FindMember(name)->Get(TypedPointer::ToObject(component)).template As<T>() = value;
}

TEST(SceneObjectUtil, SortsEveryLevelAndDuplicatesInPlace) {
    TestScene scene;
    SceneObject& root = Scene::Create("r");
    SceneObject& branch = root.AddChild("b");
    root.AddChild("a");
    branch.AddChild("d");
    branch.AddChild("c");
    // The comparison returns a negative, zero or positive number, not a bool. Sorting the root's
    // children and then the branch's turns b, a and d, c into the order read below.
    SceneObjectUtil::SortTransformChildren(
        root.Node(), [](const Transform& a, const Transform& b) { return a.Name().compare(b.Name()); });
    std::string names;
    for (const auto& node : SceneObjectUtil::GetComponentsInChildrenBFS<Transform>(root.Node())) {
        names += node->Name();
    }
    EXPECT_EQ(names, "rabcd");

    root.Node().SetLocalScale(Vec3(2));
    SetLocalPosY(branch.Node(), 3);
    const Ref<SceneObject> copy = Duplicate(branch);
    // The copy stays under the scaled parent, so its local y of 3 is 6 in the world.
    EXPECT_EQ(copy->Node().Position(), Vec3(0, 6, 0));
    // Four descendants, plus the copied branch with its two children, make 7. The count is back at
    // 4 without a frame in between, so the copy has to leave the hierarchy at once.
    EXPECT_EQ(TransformUtility::CountAllChildren(root.Node()), 7);
    SceneObjectUtil::UnparentAndDestroy(*copy);
    EXPECT_EQ(TransformUtility::CountAllChildren(root.Node()), 4);
}

// Slashes at the seams are merged or dropped, but the pair after the scheme stays.
TEST(Uri, JoinsPathsWithOneSlash) {
    EXPECT_EQ(Append("https://host//", {"/a/", "b"}), "https://host/a/b");
}

TEST(StackablePrefabBuilder, ReachesDownToTheFloorOfItsParentsStorey) {
    TestScene scene;
    const Ref<SceneObject> piece = Scene::CreateTemplate("Piece");
    // The floor is the multiple of 90 below the parent: 179.5 gives 90. The negative case needs
    // rounding down, as cutting towards zero would give 0 instead of -90.
    for (const auto& [parentHeight, floor] : {std::pair(179.5f, 90.0f), std::pair(-0.5f, -90.0f)}) {
        SceneObject& parent = Scene::Create("Parent");
        SetPosY(parent.Node(), parentHeight);
        const auto column = parent.AddChild("Column").Add<StackablePrefabBuilderComponent>();
        SetField(*column, "_stackablePrefabData",
                 StackablePrefabData{{piece, piece, piece}, StackableBuildDirection::YDownToFloor});
        scene.Step();
        const Transform& holder = column->Node().Child(0);
        ASSERT_EQ(holder.ChildCount(), 2) << "A middle piece without a height is left out.";
        // The end piece is built second, so child 1 is the one that stands on the floor.
        EXPECT_EQ(holder.Child(1).Position().y, floor);
    }
}

// A straight line along z whose time ends at 0.05, so it is 80 * 0.05 = 4 units long. The fifth
// and last bead has to lie exactly on that end.
struct StraightCurve : Component, ICurveParent {
    float MinTime() override { return 0; }
    float MaxTime() override { return 0.05f; }
    Vec3 GetWorldPositionForTime(float time, bool) override { return {0, 0, 80 * time}; }
    Quat GetRotationForTime(float, float) override { return {}; }
};

TEST(SmallComponents, PlaceCopiesOfTheirTemplates) {
    TestScene scene;
    const Ref<SceneObject> bead = Scene::CreateTemplate("Bead");
    const auto curve = scene.Add<CurveParentRenderer>();
    // The type is spelled out because the argument is a Ref to StraightCurve, while the field
    // holds a Ref to the interface.
    SetField<Ref<ICurveParent>>(*curve, "_curveParent", scene.Add<StraightCurve>());
    SetField(*curve, "_curveNode", bead);
    scene.Step();
    const Transform& beads = *curve->Node().Find("CurveNodes");
    ASSERT_EQ(beads.ChildCount(), 5);
    EXPECT_FLOAT_EQ(beads.Child(4).Position().z, 4);

    const auto spawner = scene.Add<InstantiatePrefabComponent>();
    SetField(*spawner, "_prefab", bead);
    SetField(*spawner, "_parent", Ref<SceneObject>(spawner->Owner()));
    SetField(*spawner, "_prefabLocalPosition", Vec3(1, 2, 3));
    spawner->InstantiatePrefab();
    const Ref<SceneObject> second = spawner->InstantiatePrefab();
    // The spawner is its own parent here, and a second copy goes after the first instead of
    // replacing it.
    EXPECT_EQ(second->Node().SiblingIndex(), 1);
    EXPECT_EQ(second->Node().LocalPosition(), Vec3(1, 2, 3));
}

TEST(FlagShaderTexcoordSetter, FillsTheSharedMeshOrSaysThatThereIsNone) {
    TestScene scene;
    CapturedConsole console;
    const auto mesh = Asset::Create<Mesh>();
    mesh->SetPositions(std::vector<Vec3>{{1, 2, 3}, {4, 5, 6}});
    // The setter is added before the renderer exists, so it can't look for the mesh until the
    // frame runs.
    scene.Add<FlagShaderTexcoordSetter>()->Owner().Add<MeshRenderer>()->SetSharedMesh(mesh);
    scene.Add<FlagShaderTexcoordSetter>()->Owner().Add<MeshRenderer>();
    scene.Step();
    // Each vertex hands its y and z to the second texture coordinates: (1, 2, 3) becomes (2, 3).
    // They are written into the shared mesh itself.
    EXPECT_THAT(mesh->SecondUvs(), ElementsAre(Vec2(2, 3), Vec2(5, 6)));
    EXPECT_EQ(console.CountOf("FlagShaderTexcoordSetter missing a mesh on /Test"), 1);
}

struct Trophy : Asset {};

// The mark supplies the folder and the name from which LoaderPath builds the full path, adding
// ".asset".
struct Trophies : ScriptablesAssetLoader<Asset, Trophies> {
    static void Describe(TypeBuilder<Trophies>& type) {
        type.Base<AssetLoader<Asset, Trophies>>().Mark(AssetLoaderPathAttribute("Assets/Data/Resources/", "Trophies"));
    }
};

// The accessor fills these static fields by matching each field's name with an asset's name.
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
    // Has the right name but the wrong type for the Silver field, so a typed lookup has to return
    // nothing and the field has to stay null.
    const auto impostor = Asset::Create<Mesh>();
    gold->SetName("Gold");
    impostor->SetName("Silver");
    const auto trophies = Asset::Create<Trophies>();
    trophies->SetIncludedAssets({impostor, gold});
    EXPECT_EQ(trophies->GetAsset("Gold"), gold);
    EXPECT_FALSE(trophies->GetAsset<Trophy>("Silver"));
    EXPECT_EQ(Trophies::LoaderPath(), "Assets/Data/Resources/Trophies.asset");
    EXPECT_FALSE(Trophies::Instance());

    // The fields must be filled before they are verified. Gold would otherwise be null too, and
    // the report would come twice instead of once.
    ScriptablesAccessor::UpdateFields(TypeOf<Shelf>());
    AssetVerificationHelper::VerifyAssetFields<Shelf>();
    EXPECT_EQ(Shelf::Gold, gold);
    EXPECT_EQ(console.CountOf("Cannot assign asset with name 'Silver'"), 1);
    EXPECT_EQ(console.CountOf("was found to be null"), 1);
}

}  // namespace
}  // namespace zemlin
