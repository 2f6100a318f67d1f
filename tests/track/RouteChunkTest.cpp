/*
 * Authors chunk templates, lays copies of them in a default route and checks what each chunk reads
 * from its template, what it generates and how it is switched on, off and taken down.
 * ChunkTemplate collects the forced environments first, and Place then makes the copy that the
 * test works on. Generation is watched from outside: BuildAndRecord listens to the chunk's static
 * segment event, and GroundsAsked filters the captured error texts, so the console has to be
 * captured before the build. A block is 90 long throughout, which ties block numbers to z
 * positions.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "presentation/scenery/SnapObject.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/environment/Environment.h"
#include "track/environment/EnvironmentBase.h"
#include "track/environment/EnvironmentBaseInfo.h"
#include "track/objects/TrackObject.h"
#include "track/route/DefaultRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteChunk.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds the nested value for an environment kind; the density is "Default" unless a caller names
// one.
ValueMap Kind(const char* type, const char* density = "Default") {
    return ValueMap{{"_type", type}, {"_density", density}};
}

/// A chunk template of that many blocks, with environments forced from their z.
struct ChunkTemplate {
    SceneObject& root = Scene::CreateTemplate("Chunk");

    explicit ChunkTemplate(int blocks, ValueMap fields = {}) {
        // Written last, so the block count argument wins over a count in the given fields.
        fields.Set("_blockCount", blocks);
        Author(*root.Add<RouteChunk>(), fields);
    }
    // The type also serves as the child's name. The z is local to the template: Force("Tube", 90,
    // 2) covers blocks 1 and 2, wherever the chunk is placed later.
    void Force(const char* type, float z, int blocks) {
        SceneObject& child = Scene::Create(type);
        child.Node().SetParent(root.Node(), Keep::LocalPlacement);
        child.Node().SetLocalPosition({0, 0, z});
        Author(*child.Add<Environment>(), ValueMap{{"_environmentKind", Kind(type)}, {"_blockCount", blocks}});
    }
    // Always spans two blocks, starting with the one that contains z.
    void ForceBase(const char* type, int tracks, float z) {
        SceneObject& child = Scene::Create("Base");
        child.Node().SetParent(root.Node(), Keep::LocalPlacement);
        child.Node().SetLocalPosition({0, 0, z});
        Author(*child.Add<EnvironmentBase>(), ValueMap{{"_type", type}, {"_numTracks", tracks}, {"_blockCount", 2}});
    }
    /// Laid in a default route, as a builder lays it.
    Ref<RouteChunk> Place(Vec3 position = Vec3(0)) {
        // The route is made on the first call and then shared, so chunks placed from one template
        // are neighbours in the same route.
        if (!route) {
            route = Scene::Create("Route").Add<DefaultRoute>();
        }
        // Places a copy, so Force and ForceBase have to be called before this.
        const auto chunk = Instantiate(Ref<SceneObject>(root), route->Node())->Get<RouteChunk>();
        chunk->Node().SetPosition(position);
        return chunk;
    }

    Ref<DefaultRoute> route;
};

TEST(RouteChunk, ReadsBlockConstraintsFromItsForcedEnvironments) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(6);
    authored.Force("Tube", 90, 2);
    authored.Force("Station", 270, 2);
    authored.ForceBase("Empty", 3, 0);
    // 359.5 still lies in block 3, which runs from 270 to 360, so this base covers blocks 3 and 4
    // and is not rounded up to block 4.
    authored.ForceBase("Tracks", 1, 359.5f);
    // The offset of 900 shows that the blocks are found from local positions.
    const auto chunk = authored.Place({0, 0, 900});

    const struct {
        EnvironmentKind kind;
        EnvironmentBaseKind base;
    } expected[] = {{EnvironmentKind::None(), EnvironmentBaseKind::Empty},
                    {EnvironmentKind::Tube, EnvironmentBaseKind::Empty},
                    {EnvironmentKind::Tube, EnvironmentBaseKind::None},
                    {EnvironmentKind::Station, EnvironmentBaseKind::Tracks1},
                    {EnvironmentKind::Station, EnvironmentBaseKind::Tracks1},
                    {EnvironmentKind::None(), EnvironmentBaseKind::None}};
    ASSERT_EQ(chunk->BlockConstraints().size(), 6u);
    for (int block = 0; block < 6; ++block) {
        EXPECT_EQ(chunk->GetEnvironmentConstraintFromIndex(block),
                  RouteChunk::ChunkBlockConstraint(expected[block].kind, expected[block].base))
            << "block " << block;
    }
    // A run ends where the environment changes, whatever the base does: blocks 1 and 2 differ in
    // base but form one Tube run that ends at 2. After block 5 nothing changes any more, and the
    // answer is -1.
    const struct {
        int block, end;
    } runs[] = {{0, 0}, {1, 2}, {2, 2}, {3, 4}, {5, -1}};
    for (const auto& [block, end] : runs) {
        EXPECT_EQ(chunk->GetCurrentEnvironmentEndBlock(block), end) << block;
    }

    CapturedConsole console;
    // An index outside 0 to 5 is reported as an error and answered with None or -1, without
    // stopping the caller.
    EXPECT_EQ(chunk->GetEnvironmentConstraintFromIndex(6), RouteChunk::ChunkBlockConstraint::None);
    EXPECT_EQ(chunk->GetCurrentEnvironmentEndBlock(-1), -1);
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                ElementsAre("Block index 6 out of bounds, block constraint count 6",
                            "Block index -1 out of bounds, block constraint count 6"));
}

TEST(RouteChunk, StandsOnAGroundWiderThanTheTrack) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(4, ValueMap{{"_reportedName", "Depot"}});
    const auto chunk = authored.Place({0, 0, 1800});

    const Ref<Transform> generated = chunk->Node().Find("GeneratedEnvironment");
    ASSERT_TRUE(generated);
    EXPECT_EQ(chunk->EnvironmentTransform(), generated);
    EXPECT_EQ(generated->Owner().Tag(), "Ground");
    const auto ground = generated->Owner().Get<BoxCollider>();
    ASSERT_TRUE(ground);
    // The ground reaches 5 further out than the track, whose edge is at -30. It is 20 thick around
    // y = -9.4, so it spans -19.4 to 0.6, and four blocks of 90 take it from 1800 to 2160.
    EXPECT_EQ(ground->WorldBounds().Min(), Vec3(-35, -19.4f, 1800));
    EXPECT_EQ(ground->WorldBounds().Max().z, 2160);
    EXPECT_FLOAT_EQ(ground->WorldBounds().Max().y, RouteChunk::GetBaseColliderOffsetY());
    EXPECT_EQ(RouteChunk::GetBaseColliderOffsetY(), -9.4f + 20.0f / 2);

    const Bounds track = chunk->TrackBounds();
    EXPECT_EQ(track.Min(), Vec3(-30, 0, 1800));
    EXPECT_EQ(track.Max(), Vec3(30, 90, 2160));
    EXPECT_EQ(chunk->GamePositionEnd().z, 2160);
    EXPECT_EQ(RouteChunk::GetParentRouteChunk(*generated), chunk);
    // The text shows the object's name, Chunk, and not the reported name, Depot.
    EXPECT_EQ(chunk->ToString(), "[RouteChunk: name=Chunk routeType=None, length=360, z=1800]");
}

TEST(RouteChunk, FindsTheBlockOfALocalPosition) {
    // A position exactly on a border belongs to the block that starts there, so 90 gives 1.
    // Positions before the chunk count as block 0.
    const struct {
        float z;
        int block;
    } rows[] = {{-5, 0}, {0, 0}, {89.9f, 0}, {90, 1}, {179.9f, 1}, {180, 2}};
    for (const auto& [z, block] : rows) {
        EXPECT_EQ(RouteChunk::GetBlockIndexFromLocalPosition({0, 0, z}), block) << z;
    }
}

struct Segment {
    EnvironmentKind kind;
    int z;
};

// Builds the chunk and returns the segments it announced, in the order of their spawning.
std::vector<Segment> BuildAndRecord(RouteChunk& chunk, EnvironmentKind desired, EnvironmentKind previous) {
    std::vector<Segment> segments;
    const auto record =
        Unowned([&segments](EnvironmentKind kind, int z, Route& /*route*/) { segments.push_back({kind, z}); });
    RouteChunk::OnEnvironmentSegmentSpawned.Add(record);
    chunk.Build(desired, previous);
    // The event is static and the listener refers to the local vector, so it has to be removed
    // before this function returns.
    RouteChunk::OnEnvironmentSegmentSpawned.Remove(record);
    return segments;
}

// Keeps only the messages about a ground that was asked for, so that other errors of the build do
// not disturb the count.
std::vector<std::string> GroundsAsked(const CapturedConsole& console) {
    std::vector<std::string> grounds;
    for (const std::string& text : console.Texts(ConsoleKind::Error)) {
        if (text.starts_with("Env Base at block ")) {
            grounds.push_back(text);
        }
    }
    return grounds;
}

TEST(RouteChunk, LaysOneSegmentAndOneGroundForTwoBlocksOfFillers) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(2, ValueMap{{"_generateEnvironment", true}});
    // The half in 540.5 shows that a segment reports its z as a whole number, cut down to 540.
    const auto chunk = authored.Place({0, 0, 540.5f});

    CapturedConsole console;
    const auto segments = BuildAndRecord(*chunk, EnvironmentKind::FillersLow, EnvironmentKind::FillersLow);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].kind, EnvironmentKind::FillersLow);
    EXPECT_EQ(segments[0].z, 540);
    // The theme of this scene has no ground models, so each ground asked for is reported.
    const auto grounds = GroundsAsked(console);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_THAT(grounds[0], HasSubstr("block 0,"));
    EXPECT_THAT(grounds[0], HasSubstr(EnvironmentBaseInfo(EnvironmentBaseKind::Tracks3, 2).ToString()));
    EXPECT_TRUE(chunk->IsBuilt());
}

TEST(RouteChunk, LaysNoGroundUnderAnEpicSetPiece) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(12, ValueMap{{"_generateEnvironment", true}});
    // The forced piece covers all 12 blocks and takes precedence over the desired FillersLow.
    authored.Force("Epic", 0, 12);
    const auto chunk = authored.Place();

    CapturedConsole console;
    const auto segments = BuildAndRecord(*chunk, EnvironmentKind::FillersLow, EnvironmentKind::FillersLow);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments[0].kind, EnvironmentKind::Epic);
    EXPECT_THAT(GroundsAsked(console), IsEmpty());
}

TEST(RouteChunk, GeneratesNothingWhenBothSwitchesAreOff) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(2, ValueMap{{"_generateEnvironment", false}, {"_generateEnvironmentBase", false}});
    const auto chunk = authored.Place();
    CapturedConsole console;
    EXPECT_THAT(BuildAndRecord(*chunk, EnvironmentKind::FillersLow, EnvironmentKind::None()), IsEmpty());
    EXPECT_THAT(GroundsAsked(console), IsEmpty());
    // A chunk counts as built even if there was nothing to generate.
    EXPECT_TRUE(chunk->IsBuilt());
}

TEST(RouteChunk, HidesLogicOnceAndPutsItBackAtTheNextBuild) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(4, ValueMap{{"_generateEnvironmentBase", false}});
    const auto addLogic = [&](const char* name, Transform& parent, float z) -> Transform& {
        SceneObject& logic = Scene::Create(name);
        logic.Node().SetParent(parent, Keep::LocalPlacement);
        logic.Node().SetLocalPosition({20, 0, z});
        // This component is what marks the object as logic to be hidden.
        logic.Add<SnapObject>();
        return logic.Node();
    };
    // Near sits one level deeper than Far, so the search for logic has to go beyond the direct
    // children.
    SceneObject& group = Scene::Create("Group");
    group.Node().SetParent(authored.root.Node(), Keep::LocalPlacement);
    addLogic("Near", group.Node(), 30);
    addLogic("Far", authored.root.Node(), 300);
    const auto chunk = authored.Place({0, 0, 1000});
    const Ref<Transform> near = chunk->Node().Find("Group/Near");
    const Ref<Transform> far = chunk->Node().Find("Far");

    // The limit is a world position: with the chunk at 1000, Near stands at 1030 and is hidden,
    // while Far at 1300 is not. Hiding lowers an object by 1000, and a second call must not lower
    // it to -2000.
    chunk->HideLogic(1100);
    chunk->HideLogic(1100);
    EXPECT_EQ(near->LocalPosition(), Vec3(20, -1000, 30)) << "moved once";
    EXPECT_EQ(far->LocalPosition(), Vec3(20, 0, 300)) << "beyond the limit";

    chunk->Build(EnvironmentKind::None(), EnvironmentKind::None());
    EXPECT_EQ(near->LocalPosition(), Vec3(20, 0, 30));
}

TEST(RouteChunk, SwitchesItsTrackObjectsOnOneAStep) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(2);
    for (const char* name : {"Train", "Parked", "Barrier"}) {
        SceneObject& object = Scene::Create(name);
        object.Node().SetParent(authored.root.Node(), Keep::LocalPlacement);
        object.Add<TrackObject>();
        // Parked is switched off in the template already, so its copy arrives switched off too.
        object.SetActive(std::string_view(name) != "Parked");
    }
    const auto chunk = authored.Place();

    Routine activate = chunk->ActivateTrackObjectsASync();
    int steps = 0;
    // Each step handles one object, so two of the three give two steps.
    while (activate.Step()) {
        ++steps;
    }
    EXPECT_EQ(steps, 2) << "the switched-off object is passed over without a step";

    int deactivated = 0;
    chunk->OnDeactivate.Add(Unowned([&deactivated] { ++deactivated; }));
    Routine deactivate = chunk->DeactivateTrackObjects();
    steps = 0;
    while (deactivate.Step()) {
        ++steps;
    }
    EXPECT_EQ(steps, 2);
    // The event is raised once for the whole chunk, not once per object.
    EXPECT_EQ(deactivated, 1);
}

TEST(RouteChunk, LetsGoOfItsNeighboursWhenDestructed) {
    TestScene scene;
    scene.Add<GamePositionRoot>();
    ChunkTemplate authored(2);
    const auto first = authored.Place();
    const auto middle = authored.Place({0, 0, 180});
    const auto last = authored.Place({0, 0, 360});
    // The links are set by hand in both directions, since placing the chunks is not relied on to
    // join them.
    first->Next = middle;
    middle->Previous = first;
    middle->Next = last;
    last->Previous = middle;

    Routine destruct = middle->Destruct();
    // Runs the routine through to its end. The neighbours have to drop their links as well, or
    // they would still point to the chunk that was taken down.
    destruct.Finish();
    EXPECT_FALSE(first->Next);
    EXPECT_FALSE(last->Previous);
    EXPECT_FALSE(middle->Next);
    EXPECT_FALSE(middle->IsBuilt());
}

}  // namespace
}  // namespace zemlin
