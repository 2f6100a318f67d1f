/*
 * Builds small scenes around a placeholder and checks which template copies appear below it, when
 * they come and when they leave. Marker assembles a switched-off object with a placeholder, a
 * single-template provider and the lifecycle under test, while Picker wraps a provider that
 * chooses among several templates. The tests set fields while the object is off, switch it on, and
 * then drive it by direct calls, a selection, a track event or scene steps. Copies come from a
 * shared pool, and the merging tests also work the shared WorkLoadQueue by hand, so the order of
 * these calls decides what a check sees.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Random.h"
#include "foundation/frames/WorkLoadQueue.h"
#include "foundation/pools/PoolManager.h"
#include "net/device/DeviceInfo.h"
#include "presentation/rendering/CombineableMesh.h"
#include "presentation/rendering/CombineableMeshGroup.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/TrackObject.h"
#include "track/objects/moving/MovingObjectTrackEvent.h"
#include "track/objects/placeholders/ModelSelectionPlaceholderLifecycle.h"
#include "track/objects/placeholders/MultiplePlaceholderPrefabProvider.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "track/objects/placeholders/PlaceholderPrefabProvider.h"
#include "track/objects/placeholders/SelectionPlaceholderLifecycle.h"
#include "track/objects/placeholders/SpawnOnceOnStartPlaceholderLifecycle.h"
#include "track/objects/placeholders/SpawnSettings.h"
#include "track/objects/placeholders/TrackEventPlaceholderLifecycle.h"
#include "track/objects/trains/MovingTrainPlaceholder.h"
#include "track/selectors/Selector.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A template with a track object on its root and on a child, and, below a nested placeholder, one more that is the
/// nested placeholder's own business.
Ref<Transform> MakeCrate(const std::string& name = "Crate") {
    SceneObject& crate = Scene::CreateTemplate(name);
    crate.Add<TrackObject>();
    crate.AddChild("Lid").Add<TrackObject>();
    // Nested carries both a Placeholder and a track object, so whoever collects track objects has
    // to take Nested itself and still stop before its child Inside.
    SceneObject& nested = crate.AddChild("Nested");
    nested.Add<Placeholder>();
    nested.Add<TrackObject>();
    nested.AddChild("Inside").Add<TrackObject>();
    // A scale other than one makes it visible whether a copy keeps its template's scale, both
    // below a marker and after it has been given back.
    crate.Node().SetLocalScale({2, 2, 2});
    return crate.Node();
}

// A complete placeholder object that is still switched off when the constructor returns. The
// caller fills in further fields through lifecycle and then calls SetActive(true). Holder swaps in
// another kind of placeholder, as the moving train test does.
template <class Lifecycle = PlaceholderLifecycle, class Holder = Placeholder>
struct Marker {
    // Only a reference: a Marker has no destructor of its own, so the object stays in the scene
    // when the Marker goes away.
    SceneObject& object = Scene::Create("Marker");
    Ref<Holder> placeholder;
    Ref<PlaceholderPrefabProvider> provider;
    Ref<Lifecycle> lifecycle;

    explicit Marker(Ref<Transform> prefab, bool withSelection = false) {
        // Switched off before the first component is added, so that the object comes to life only
        // once it is fully put together.
        object.SetActive(false);
        placeholder = object.Add<Holder>();
        provider = object.Add<PlaceholderPrefabProvider>();
        provider->SetPrefab(prefab);
        // Lifecycles that react to a selection or to their chunk are tested with a Selector and a
        // TrackObject on the same object. Both are in place before the lifecycle is added.
        if (withSelection) {
            object.Add<Selector>();
            object.Add<TrackObject>();
        }
        lifecycle = object.Add<Lifecycle>();
    }

    // Lists direct children only, in their order below the marker. One spawned crate therefore
    // gives a single "Crate" whatever it holds, a second spawn would show as a second entry, and
    // an empty list means that nothing is spawned.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (Transform* child : object.Node().Children()) {
            names.push_back(child->Owner().Name());
        }
        return names;
    }
};

TEST(Placeholder, SpawnsAPooledCopyBelowItselfOnceAndGivesItBack) {
    TestScene scene;
    DeviceStandIn::Install();
    const Ref<Transform> crate = MakeCrate();
    Marker marker(crate);
    marker.object.SetActive(true);
    // The marker moves away from the origin before it spawns, so a copy left at the template's own
    // place would fail the position check below.
    marker.object.Node().SetPosition({20, 0, 500});

    marker.lifecycle->Spawn();
    // The repeated call has to be without effect: the list below holds one crate, not two.
    marker.lifecycle->Spawn();
    ASSERT_THAT(marker.Children(), ElementsAre("Crate"));
    // This reference is used again after Despawn, which works because the copy is switched off and
    // kept for reuse, not destroyed.
    Transform& copy = marker.object.Node().Child(0);
    EXPECT_TRUE(copy.Owner().IsActive());
    EXPECT_EQ(copy.Position(), Vec3(20, 0, 500));
    // The marker's own scale is left alone, so the copy has to show the template's factor of two
    // unchanged.
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_TRUE(marker.placeholder->HasSpawnedInstances());
    // The copy's own, its lid's, and the nested placeholder's, but not what that one holds.
    std::vector<std::string> collected;
    for (const auto& trackObject : marker.placeholder->ChildTrackObjects()) {
        collected.push_back(trackObject->Owner().Name());
    }
    EXPECT_THAT(collected, ElementsAre("Crate", "Lid", "Nested"));

    marker.lifecycle->Despawn();
    EXPECT_THAT(marker.Children(), IsEmpty());
    EXPECT_FALSE(copy.Owner().IsActive());
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_THAT(marker.placeholder->ChildTrackObjects(), IsEmpty());
    // Comparing addresses shows that the pool hands out the very copy that was just given back,
    // and not a new one.
    EXPECT_EQ(PoolManager::Spawn(crate).Get(), &copy);
}

TEST(Placeholder, ActivatesOnlyTheSpawnedTrackObjectsThatAreSwitchedOn) {
    TestScene scene;
    DeviceStandIn::Install();
    Marker marker(MakeCrate());
    marker.object.SetActive(true);
    marker.lifecycle->Spawn();
    Transform& copy = marker.object.Node().Child(0);
    // The lid goes off after the spawn but before Activate, so the result depends on the state at
    // activation time and not on the state when the copy was made.
    copy.Find("Lid")->Owner().SetActive(false);

    marker.lifecycle->Activate();
    EXPECT_TRUE(copy.Owner().Get<TrackObject>()->Active());
    EXPECT_FALSE(copy.Find("Lid")->Owner().Get<TrackObject>()->Active());
    EXPECT_TRUE(copy.Find("Nested")->Owner().Get<TrackObject>()->Active());
    // Inside belongs to the nested placeholder, so the outer one does not collect it and Activate
    // never reaches it.
    EXPECT_FALSE(copy.Find("Nested/Inside")->Owner().Get<TrackObject>()->Active());

    marker.lifecycle->Deactivate();
    EXPECT_FALSE(copy.Owner().Get<TrackObject>()->Active());
    EXPECT_FALSE(copy.Find("Nested")->Owner().Get<TrackObject>()->Active());
}

TEST(SelectionPlaceholderLifecycle, SpawnsOnSelectionAndEmptiesWhenItsChunkLetsGo) {
    TestScene scene;
    DeviceStandIn::Install();
    Marker<SelectionPlaceholderLifecycle> marker(MakeCrate(), true);
    marker.object.SetActive(true);
    const auto selector = marker.object.Get<Selector>();
    const auto trackObject = marker.object.Get<TrackObject>();

    std::vector<Ref<SceneObject>> chosen;
    std::vector<Ref<Selector>> subSelectors;
    // The selection itself fills the placeholder, as no Spawn is called here. Both vectors are
    // there for the selector to fill, and this test does not look at them.
    selector->PerformSelection(chosen, subSelectors);
    ASSERT_THAT(marker.Children(), ElementsAre("Crate"));
    Transform& copy = marker.object.Node().Child(0);

    // The marker's own track object stands in for the chunk: activating it has to pass on to the
    // track objects in the spawned copy.
    trackObject->Activate();
    EXPECT_TRUE(copy.Owner().Get<TrackObject>()->Active());
    // Deactivating does two things, which are checked apart: the copy's track object is switched
    // off, and the copy itself leaves the marker.
    trackObject->Deactivate();
    EXPECT_FALSE(copy.Owner().Get<TrackObject>()->Active());
    EXPECT_THAT(marker.Children(), IsEmpty());
}

TEST(SelectionPlaceholderLifecycle, SpawnsOnStartUnlessKeptOutOfTheIntro) {
    // Only the last row stays empty. The ban on spawning has no effect outside the intro (first
    // row), and being in the intro does not matter without the ban (second row), so both flags
    // must be set together.
    const struct {
        bool locatedInIntro;
        bool dontSpawnInIntro;
        bool spawns;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& [locatedInIntro, dontSpawnInIntro, spawns] : cases) {
        // Every case gets its own scene, so a copy spawned for one row cannot be counted in the
        // next.
        TestScene scene;
        DeviceStandIn::Install();
        DeviceStandIn::Install();
        // The outer copy holds a placeholder of its own, which fills only if the outer one does.
        SceneObject& outer = Scene::CreateTemplate("Outer");
        SceneObject& inner = outer.AddChild("Inner");
        inner.Add<Placeholder>();
        inner.Add<PlaceholderPrefabProvider>()->SetPrefab(MakeCrate());
        inner.Add<Selector>();
        inner.Add<TrackObject>();
        inner.Add<SelectionPlaceholderLifecycle>();

        Marker<SelectionPlaceholderLifecycle> marker(outer.Node(), true);
        // The flags are written while the marker is still off, because the spawn on start reads
        // them once the object is running.
        Author(*marker.lifecycle, {{"_spawnOnceOnStart", true},
                                   {"_locatedInIntro", locatedInIntro},
                                   {"_dontSpawnInIntro", dontSpawnInIntro}});
        marker.object.SetActive(true);
        // One step has to be enough for both levels, the outer copy and the crate inside it.
        scene.Step();
        EXPECT_EQ(marker.placeholder->HasSpawnedInstances(), spawns) << locatedInIntro << dontSpawnInIntro;
        if (spawns) {
            // The path leads through the spawned copy to its inner placeholder, whose one child is
            // the crate.
            EXPECT_EQ(marker.object.Node().Find("Outer/Inner")->ChildCount(), 1);
        }
    }
}

TEST(Placeholder, AMovingTrainPlaceholderWithoutATrainLogsAndKeepsTheCopy) {
    TestScene scene;
    DeviceStandIn::Install();
    CapturedConsole console;
    // The crate contains no moving train, which is what this kind of placeholder looks for in its
    // copy. The failed search is reported once, and the copy stays where it is.
    Marker<PlaceholderLifecycle, MovingTrainPlaceholder> marker(MakeCrate());
    marker.object.SetActive(true);
    marker.lifecycle->Spawn();
    EXPECT_THAT(marker.Children(), ElementsAre("Crate"));
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                ElementsAre("Utils could not find moving train in children of /Marker"));
}

// Each object is set up wrongly in one way and adds one error, so the expected texts follow the
// order of the CheckContent calls. Bare has no lifecycle, Twice has two, Unprovided has no
// provider, and Empty has a provider whose template was never set, which is reported as a null at
// index 0.
TEST(Placeholder, ChecksHowItsTemplateSetItUp) {
    TestScene scene;
    DeviceStandIn::Install();
    CapturedConsole console;
    SceneObject& bare = Scene::Create("Bare");
    bare.Add<Placeholder>()->CheckContent();
    SceneObject& twice = Scene::Create("Twice");
    twice.Add<PlaceholderLifecycle>();
    // The derived lifecycle counts as a PlaceholderLifecycle as well, which makes this the second
    // one on the object.
    twice.Add<SpawnOnceOnStartPlaceholderLifecycle>();
    twice.Add<Placeholder>()->CheckContent();
    Scene::Create("Unprovided").Add<ModelSelectionPlaceholderLifecycle>()->CheckContent();
    SceneObject& empty = Scene::Create("Empty");
    empty.Add<PlaceholderPrefabProvider>();
    empty.Add<ModelSelectionPlaceholderLifecycle>()->CheckContent();

    EXPECT_THAT(
        console.Texts(ConsoleKind::Error),
        ElementsAre("No lifecycle2 for placeholder /Bare", "'Twice' has two PlaceholderLifecycle components at /Twice",
                    "ModelSelectionPlaceholderLifecycle: Missing a PlaceholderPrefabProvider at /Unprovided",
                    "ModelSelectionPlaceholderLifecycle: NULL prefabs at index 0 in PlaceholderPrefabProvider "
                    "at /Empty"));
}

/// A placeholder that picks among templates.
struct Picker {
    Ref<MultiplePlaceholderPrefabProvider> provider;

    // The weights may be fewer than the templates: a template past their end gets weight 1. With
    // three templates and the single weight {3}, the list would carry 3, 1 and 1.
    Picker(std::vector<Ref<Transform>> prefabs, ValueMap flags = {}, std::vector<float> weights = {}) {
        SceneObject& object = Scene::Create("Picker");
        // The list and the flags are written while the object is off, so the provider is switched
        // on with its final settings.
        object.SetActive(false);
        provider = object.Add<MultiplePlaceholderPrefabProvider>();
        std::vector<GenericSpawnInfo> list;
        for (std::size_t index = 0; index < prefabs.size(); ++index) {
            list.push_back({.Target = prefabs[index]->Owner(), .Weight = index < weights.size() ? weights[index] : 1});
        }
        SetField(*provider, "_prefabList", list);
        Author(*provider, flags);
        object.SetActive(true);
    }

    // Makes a new choice on each call and returns the names of what the provider would spawn now,
    // in the provider's order. An empty result means that nothing was allowed.
    std::vector<std::string> Evaluate() {
        provider->Evaluate();
        std::vector<std::string> names;
        for (const auto& prefab : provider->PrefabsToSpawn()) {
            names.push_back(prefab->Owner().Name());
        }
        return names;
    }
};

// The mark sits on the template and not on a provider, so it holds for every provider that lists
// this template.
Ref<Transform> NonRepeatable(const std::string& name) {
    const Ref<Transform> prefab = MakeCrate(name);
    Author(*prefab->Owner().Add<SpawnSettings>(), {{"DontRepeatInMultiplePlaceholders", true}});
    return prefab;
}

// The last pick is remembered across providers. Station is taken by the first, so the first gets
// nothing on its second try and the second has to take Depot. That makes Depot the last pick,
// which frees Station for the first one again, and the last call falls back to Depot once more.
TEST(MultiplePlaceholderPrefabProvider, ProvidersSharingANonRepeatableTemplateNeverRepeatTheLastPick) {
    TestScene scene;
    DeviceStandIn::Install();
    const Ref<Transform> station = NonRepeatable("Station");
    const Ref<Transform> depot = MakeCrate("Depot");
    Picker alone({station});
    // No random seed is needed: whenever this provider is asked, Station was the last pick, so
    // Depot is the only choice left.
    Picker shared({station, depot});

    EXPECT_THAT(alone.Evaluate(), ElementsAre("Station"));
    EXPECT_THAT(alone.Evaluate(), IsEmpty());
    EXPECT_THAT(shared.Evaluate(), ElementsAre("Depot"));
    EXPECT_THAT(alone.Evaluate(), ElementsAre("Station"));
    EXPECT_THAT(shared.Evaluate(), ElementsAre("Depot"));
}

TEST(MultiplePlaceholderPrefabProvider, SpawnsAllOrNothing) {
    TestScene scene;
    DeviceStandIn::Install();
    const Ref<Transform> station = NonRepeatable("Platform");
    const Ref<Transform> depot = MakeCrate("Shed");
    // With this flag the provider returns its whole list, in list order, instead of one template.
    Picker all({station, depot}, {{"_spawnAll", true}});
    Picker alone({station});

    EXPECT_THAT(all.Evaluate(), ElementsAre("Platform", "Shed"));
    // Its last pick was the shed, so the lone one may take the platform, which then rules it out for both.
    EXPECT_THAT(alone.Evaluate(), ElementsAre("Platform"));
    EXPECT_THAT(all.Evaluate(), ElementsAre("Platform", "Shed"));
    EXPECT_THAT(alone.Evaluate(), IsEmpty());
}

TEST(MultiplePlaceholderPrefabProvider, PicksByWeight) {
    TestScene scene;
    DeviceStandIn::Install();
    // Makes the draws the same in every run, so the counts below cannot fail by chance now and
    // then.
    Entropy::Fix(3);
    const Ref<Transform> heavy = MakeCrate("Heavy");
    const Ref<Transform> light = MakeCrate("Light");
    const Ref<Transform> never = MakeCrate("Never");
    // The weights add up to 4, so over 4000 draws Heavy is expected 4000 * 3/4 = 3000 times and
    // Light 4000 * 1/4 = 1000 times. A weight of zero rules a template out completely.
    Picker picker({heavy, light, never}, {{"_spawnWeighted", true}}, {3, 1, 0});
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        const auto picked = picker.Evaluate();
        // Has to stop the test at once, since picked[0] must not be read from an empty result.
        ASSERT_EQ(picked.size(), 1u);
        ++counts[picked[0]];
    }
    EXPECT_NEAR(counts["Heavy"], 3000, 150);
    EXPECT_NEAR(counts["Light"], 1000, 150);
    // Looking up a name that was never counted inserts it with zero, so the check also works when
    // there is no entry.
    EXPECT_EQ(counts["Never"], 0);
}

// The house and the porch inside it each carry this lifecycle, so the porch can fill itself only
// after the house has been spawned.
TEST(SpawnOnceOnStartPlaceholderLifecycle, FillsItselfAndThePlaceholdersInsideOnce) {
    TestScene scene;
    DeviceStandIn::Install();
    SceneObject& house = Scene::CreateTemplate("House");
    SceneObject& porch = house.AddChild("Porch");
    porch.Add<Placeholder>();
    porch.Add<PlaceholderPrefabProvider>()->SetPrefab(MakeCrate());
    porch.Add<SpawnOnceOnStartPlaceholderLifecycle>();

    Marker<SpawnOnceOnStartPlaceholderLifecycle> marker(house.Node());
    marker.object.SetActive(true);
    // Several steps leave room for both levels to start, and would also show a lifecycle that
    // spawns again on a later step as a second House.
    scene.Step(3);
    ASSERT_THAT(marker.Children(), ElementsAre("House"));
    EXPECT_EQ(marker.object.Node().Find("House/Porch")->ChildCount(), 1);
    // An explicit call after the automatic spawn must not add another copy either.
    marker.lifecycle->Spawn();
    EXPECT_THAT(marker.Children(), ElementsAre("House"));
}

TEST(TrackEventPlaceholderLifecycle, HoldsItsContentWhileTheEventRuns) {
    TestScene scene;
    DeviceStandIn::Install();
    SceneObject& event = Scene::Create("Event");
    event.SetActive(false);
    const auto trackObject = event.Add<TrackObject>();
    const auto trackEvent = event.Add<MovingObjectTrackEvent>();
    Marker<TrackEventPlaceholderLifecycle> marker(MakeCrate());
    // Set before the marker is switched on, so the lifecycle knows its event from the start.
    SetField(*marker.lifecycle, "_trackEvent", Ref<TrackEvent>(trackEvent));
    event.SetActive(true);
    marker.object.SetActive(true);
    scene.Step();

    // The event's track object is activated here, not one on the marker, which has none. The crate
    // can therefore arrive only by way of the event.
    trackObject->Activate();
    EXPECT_THAT(marker.Children(), ElementsAre("Crate"));
    trackObject->Deactivate();
    EXPECT_THAT(marker.Children(), IsEmpty());
}

/// A scenery model whose two pieces may be merged into one mesh.
Ref<Transform> MakeBench() {
    SceneObject& bench = Scene::CreateTemplate("Bench");
    bench.Add<CombineableMeshGroup>();
    bench.Add<TrackObject>();
    // Both pieces share this one material.
    const Ref<Material> paint = Asset::Create<Material>();
    // The second piece stands 5 further along x, so the two triangles do not cover each other.
    for (const float x : {0.0f, 5.0f}) {
        SceneObject& piece = bench.AddChild("Piece");
        piece.Node().SetLocalPosition({x, 0, 0});
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles(std::vector<VertexIndex>{0, 1, 2});
        const auto renderer = piece.Add<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials({paint});
        piece.Add<CombineableMesh>();
    }
    return bench.Node();
}

TEST(ModelSelectionPlaceholderLifecycle, ShowsOneMergedMeshPerModelGroup) {
    // The merge runs either within the selection or later through the work queue. Both ways have
    // to end in the same state.
    for (const bool instantly : {true, false}) {
        TestScene scene;
        DeviceStandIn::Install();
        const Ref<Transform> bench = MakeBench();
        const auto place = [&] {
            auto marker = std::make_unique<Marker<ModelSelectionPlaceholderLifecycle>>(bench, true);
            // Has to be set before the marker is switched on and selected, since it decides which
            // way the merge takes.
            Author(*marker->lifecycle, {{"_combineModelsInstantly", instantly}});
            marker->object.SetActive(true);
            return marker;
        };
        const auto select = [](Marker<ModelSelectionPlaceholderLifecycle>& marker) {
            std::vector<Ref<SceneObject>> chosen;
            std::vector<Ref<Selector>> subSelectors;
            marker.object.Get<Selector>()->PerformSelection(chosen, subSelectors);
            EXPECT_THAT(subSelectors, IsEmpty());
        };

        const auto first = place();
        const auto second = place();
        // Both markers are selected before the queue does any work. In queued mode the second one
        // thus arrives while the first merge is still open, and in instant mode it arrives when
        // the result is already there.
        select(*first);
        select(*second);
        if (!instantly) {
            // The copy stays until the queue has merged its meshes.
            EXPECT_EQ(first->Children().size(), 1u);
            // A single call begins the merge without ending it, so the lifecycle still reports
            // that it is busy. WorkUntilDone then finishes it.
            WorkLoadQueue::Instance()->Work();
            EXPECT_TRUE(first->lifecycle->IsCombiningMeshes());
            WorkLoadQueue::Instance()->WorkUntilDone();
            EXPECT_FALSE(first->lifecycle->IsCombiningMeshes());
        }
        // The merged mesh is shown by a renderer on the marker object itself, which is why the
        // marker can do without children.
        const auto shown = first->object.Get<MeshRenderer>();
        ASSERT_TRUE(first->lifecycle->UsingCombinedMesh()) << instantly;
        EXPECT_THAT(first->Children(), IsEmpty());
        // Two pieces of three vertices each give six.
        EXPECT_EQ(shown->SharedMesh()->VertexCount(), 6);
        EXPECT_EQ(shown->SharedMesh()->Name(), "Marker_combined");
        // The second one waited, or found the result, and spawned nothing.
        EXPECT_THAT(second->Children(), IsEmpty());
        EXPECT_TRUE(second->lifecycle->UsingCombinedMesh());
        // Compares the references, not the contents: both markers show one and the same mesh.
        EXPECT_EQ(second->object.Get<MeshRenderer>()->SharedMesh(), shown->SharedMesh());

        // Despawning only switches the renderer off; the component stays on the marker.
        first->lifecycle->Despawn();
        EXPECT_FALSE(first->lifecycle->UsingCombinedMesh());
        EXPECT_FALSE(shown->Enabled());
    }
}

TEST(ModelSelectionPlaceholderLifecycle, KeepsItsMergedMeshWhenTheMergeEndsAfterItsChunkCameIntoPlay) {
    TestScene scene;
    DeviceStandIn::Install();
    Marker<ModelSelectionPlaceholderLifecycle> marker(MakeBench(), true);
    marker.object.SetActive(true);
    std::vector<Ref<SceneObject>> chosen;
    std::vector<Ref<Selector>> subSelectors;
    marker.object.Get<Selector>()->PerformSelection(chosen, subSelectors);
    const Ref<TrackObject> own = marker.object.Get<TrackObject>();
    // The chunk comes into play while the merge is still waiting in the queue, so the copy is
    // replaced by the merged mesh when everything is already active. The swap must not switch off
    // the marker's own track object or its renderer.
    own->Activate();

    WorkLoadQueue::Instance()->WorkUntilDone();
    EXPECT_TRUE(own->Active());
    EXPECT_TRUE(marker.lifecycle->UsingCombinedMesh());
    EXPECT_TRUE(marker.object.Get<MeshRenderer>()->Enabled());
    EXPECT_THAT(marker.Children(), IsEmpty());
}

TEST(MultiplePlaceholderPrefabProvider, DropsWhatTheDeviceIsTooSlowFor) {
    // The device information and the display size are shared by the whole process, so the slow
    // device set up here is kept away from the other tests.
    InFreshProcess([] {
        TestScene scene;
        DeviceStandIn::Install();
        Display::SetSize(768, 1024);
        DeviceInfo::Instance().SetDeviceInfoForUnknownIpad();
        // Makes sure that the setup really gives a low level; otherwise an empty result below
        // would prove nothing.
        ASSERT_EQ(DeviceInfo::Instance().performanceLevel(), DeviceInfo::PerformanceLevel::Low);

        SceneObject& object = Scene::Create("Picker");
        object.SetActive(false);
        const auto provider = object.Add<MultiplePlaceholderPrefabProvider>();
        // Picker has no way to pass a minimum performance, so the list is built by hand. Medium
        // and High are both above Low, so no entry is left.
        std::vector<GenericSpawnInfo> list = {
            {.Target = MakeCrate("Fancy")->Owner(), .MinDevicePerformance = DeviceInfo::PerformanceLevel::Medium},
            {.Target = MakeCrate("Finest")->Owner(), .MinDevicePerformance = DeviceInfo::PerformanceLevel::High}};
        SetField(*provider, "_prefabList", list);
        object.SetActive(true);
        provider->Evaluate();
        EXPECT_THAT(provider->PrefabsToSpawn(), IsEmpty());
        EXPECT_EQ(provider->PrefabCount(), 0);
    });
}

}  // namespace
}  // namespace zemlin
