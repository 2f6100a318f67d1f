/*
 * Spawns one authored chunk and reads its parts by path, to show that values and references set in
 * content arrive in the live components. It goes from the arc and its renderer through the two
 * selectors to the scenery, all on the same instance. The expected numbers mirror the chunk's
 * content and change with it.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Type.h"
#include "support/TestScene.h"
#include "track/curves/CurveParent.h"
#include "track/environment/Environment.h"
#include "track/environment/EnvironmentBase.h"
#include "track/environment/EnvironmentObstacle.h"
#include "track/route/RouteChunk.h"
#include "track/selectors/Randomizer.h"
#include "track/selectors/RandomizerTargetWeighted.h"

namespace zemlin {
namespace {

template <class T>
Ref<T> Part(const Ref<RouteChunk>& chunk, std::string_view path) {
    // The path starts at the chunk's own node, and the node it names is dereferenced at once, so
    // it has to exist.
    return chunk->Node().Find(path)->Owner().Get<T>();
}

TEST(TrackContent, BakesAChunkWithItsArcSelectorsAndScenery) {
    TestScene scene;
    const auto chunk = scene.Spawn<RouteChunk>("Chunk");
    EXPECT_EQ(chunk->Length(), 360);

    const auto arc = Part<CurveParent>(chunk, "Arc");
    // Halfway along the chunk's 360.
    EXPECT_FLOAT_EQ(arc->GetTimeForWorldZ(180, false), 0.5f);
    EXPECT_FLOAT_EQ(arc->GetLocalPositionForTime(0.5f).y, 20);
    // The handle leans up at 45 degrees: 20 times (0, 1, 1).
    EXPECT_FLOAT_EQ(arc->CachedCurve().curveY.Keys()[1].outSlope, 20);
    const auto renderer = Part<CurveParentRenderer>(chunk, "Arc");
    const Ref<ICurveParent> drawn =
        *Type::Of(*renderer).FindMember("_curveParent")->Get(TypedPointer::ToObject(*renderer)).As<Ref<ICurveParent>>();
    // Compared as interface pointers, since a base part may lie at another address than the whole
    // object.
    EXPECT_EQ(drawn.Get(), static_cast<ICurveParent*>(arc.Get()));

    const auto layouts = Part<Randomizer>(chunk, "Layouts");
    EXPECT_FALSE(chunk->Node().Find("Layouts/Left")->Owner().ActiveSelf());
    std::vector<Ref<SceneObject>> chosen;
    layouts->PerformSelection(chosen);
    EXPECT_EQ(chosen.size(), 1u);

    // Emptied so that the next count covers this selector alone. Its pick is random, hence two
    // accepted names.
    chosen.clear();
    Part<RandomizerTargetWeighted>(chunk, "Props")->PerformSelection(chosen);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_THAT(chosen[0]->Name(), testing::AnyOf("Bench", "Bin"));

    const auto station = Part<Environment>(chunk, "Station");
    EXPECT_EQ(station->EnvironmentKind(), EnvironmentKind::Station);
    EXPECT_EQ(station->BlockCount(), 4);
    const auto obstacle = Part<EnvironmentObstacle>(chunk, "Station");
    EXPECT_EQ(obstacle->BlockedLanes(), TrackLane::Sides);
    EXPECT_EQ(obstacle->EnvironmentConstraint().SegmentLength, EnvironmentSegmentLength::Short);
    EXPECT_EQ(Part<EnvironmentBase>(chunk, "Ground")->BlockCount(), 2);
}

}  // namespace
}  // namespace zemlin
