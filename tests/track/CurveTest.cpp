#include <gmock/gmock.h>

#include "engine/math/VectorMath.h"
#include "engine/runtime/Errors.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/curves/CurveParent.h"
#include "track/curves/CurvePoint.h"

namespace zemlin {
namespace {

constexpr float NEAR = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Curve, OnlyWidensItsBounds) {
    Curve curve;
    EXPECT_EQ(curve.MinTime(), INFINITY);
    EXPECT_EQ(curve.MaxTime(), -INFINITY);
    EXPECT_EQ(curve.MinCoords(), Vec3(INFINITY));
    EXPECT_EQ(curve.MaxCoords(), Vec3(-INFINITY));

    curve.AddKey(0.2f, {1, 5, -3});
    curve.AddKey(0.8f, {4, 2, 7}, {}, {});
    EXPECT_EQ(curve.MinTime(), 0.2f);
    EXPECT_EQ(curve.MaxTime(), 0.8f);
    EXPECT_EQ(curve.MinCoords(), Vec3(1, 2, -3));
    EXPECT_EQ(curve.MaxCoords(), Vec3(4, 5, 7));

    curve.MoveKey(1, 0.5f, {2, 3, 4});
    EXPECT_EQ(curve.MaxTime(), 0.8f);
    EXPECT_EQ(curve.MaxCoords(), Vec3(4, 5, 7));
    EXPECT_EQ(curve.Evaluate(0.5f), Vec3(2, 3, 4));
    EXPECT_EQ(curve.Evaluate(0.9f), Vec3(2, 3, 4));
    EXPECT_THROW(curve.MoveKey(2, 1, {}), ArgumentRangeError);
}

TEST(Curve, InterpolatesKeysAsCubicsAndHoldsBeyondThem) {
    // From 0 to 1 over one second, leaving with a slope of 2 and arriving flat: the Hermite basis at a half gives
    // 0.5 from the values and 0.125 * 2 from the first tangent.
    Curve curve;
    curve.AddKey(0, {0, 0, 0}, {0, 0, 0}, {0, 0, 2});
    curve.AddKey(1, {0, 0, 1}, {0, 0, 0}, {0, 0, 0});
    ExpectNear(curve.Evaluate(0.5f), {0, 0, 0.75f});
    ExpectNear(curve.Evaluate(-3), {0, 0, 0});
    ExpectNear(curve.Evaluate(5), {0, 0, 1});

    // The tangents of a longer segment count per second of it: 2 a second over 2 seconds.
    Curve longer;
    longer.AddKey(0, {0, 0, 0}, {}, {0, 0, 2});
    longer.AddKey(2, {0, 0, 1}, {}, {});
    ExpectNear(longer.Evaluate(1), {0, 0, 1});
}

TEST(Curve, ChoosesTangentsItselfWhenGivenNone) {
    // The middle key gets the mean of the slopes to its neighbours, 1 and -1; the end keys the slope to theirs.
    Curve curve;
    curve.AddKey(0, {0, 0, 0});
    curve.AddKey(1, {0, 1, 0});
    curve.AddKey(2, {0, 0, 0});
    const auto& keys = curve.curveY.Keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[0].outSlope, 1);
    EXPECT_FLOAT_EQ(keys[1].inSlope, 0);
    EXPECT_FLOAT_EQ(keys[1].outSlope, 0);
    EXPECT_FLOAT_EQ(keys[2].inSlope, -1);
    ExpectNear(curve.Evaluate(0.5f), {0, 0.625f, 0});
}

TEST(Curve, SmoothingWeighsTheKeysOwnTangentsAgainstItsNeighbours) {
    const auto smoothed = [](float weight) {
        Curve curve;
        curve.AddKey(0, {0, 0, 0}, {}, {});
        curve.AddKey(1, {0, 0, 10}, {0, 0, 40}, {0, 0, 60});
        curve.AddKey(2, {0, 0, 10}, {}, {});
        curve.SmoothTangents(1, weight);
        return curve.curveZ.Keys()[1];
    };
    // The neighbours' slopes are 10 and 0, the key's own tangents average 50.
    EXPECT_FLOAT_EQ(smoothed(0).inSlope, 5);
    EXPECT_FLOAT_EQ(smoothed(0).outSlope, 5);
    EXPECT_FLOAT_EQ(smoothed(1).outSlope, 27.5f);
    EXPECT_FLOAT_EQ(smoothed(50).inSlope, (50 * 50 + 5) / 51.0f);
    EXPECT_THROW(Curve().SmoothTangents(0, 1), ArgumentRangeError);
}

TEST(Curve, DerivativeFollowsTheSegmentThatHoldsTheTime) {
    Curve flat;
    flat.AddKey(0, {0, 0, 0}, {}, {});
    flat.AddKey(1, {0, 0, 1}, {}, {});
    ExpectNear(flat.EvaluateDerivative(0.5f), {0, 0, 1.5f});
    ExpectNear(flat.EvaluateDerivative(0), {0, 0, 0});
    ExpectNear(flat.EvaluateDerivative(1), {0, 0, 0});
    ExpectNear(flat.EvaluateDerivative(-1), {0, 0, 0});

    // Tangents count as they stand: 3u² - 4u + 1 of the first at u = 0.25 is 0.1875, and the values give
    // 6u - 6u² = 1.125 of the rise of 4.
    Curve curve;
    curve.AddKey(0, {0, 0, 0}, {}, {});
    curve.AddKey(10, {8, 0, 10}, {}, {2, 0, 0});
    curve.AddKey(14, {8, 4, 14}, {}, {});
    curve.AddKey(20, {8, 4, 20}, {}, {});
    ExpectNear(curve.EvaluateDerivative(11), {2 * 0.1875f, 4 * 1.125f, 4 * 1.125f});

    Curve single;
    single.AddKey(0, {1, 1, 1}, {5, 5, 5}, {5, 5, 5});
    ExpectNear(single.EvaluateDerivative(0), {0, 0, 0});
}

/// A curve parent with points at the given places and times, with untouched tangents unless told otherwise.
struct Arc {
    Ref<CurveParent> parent;
    std::vector<Ref<CurvePoint>> points;

    Arc(TestScene& scene, std::initializer_list<std::pair<float, Vec3>> keys, bool smooth = false)
        : parent(scene.Add<CurveParent>()) {
        for (const auto& [time, place] : keys) {
            SceneObject& point = parent->Owner().AddChild("Point");
            point.Node().SetLocalPosition(place);
            points.push_back(point.Add<CurvePoint>());
            Author(*points.back(), ValueMap{{"t", time}, {"smoothTangents", smooth}});
        }
    }
};

TEST(CurveParent, TakesTangentsFromHandlesInWorldSpace) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 0}}, {1, {0, 0, 100}}});
    const auto& z = arc.parent->CachedCurve().curveZ.Keys();
    EXPECT_FLOAT_EQ(z[0].inSlope, 50);
    EXPECT_FLOAT_EQ(z[0].outSlope, 50);
    EXPECT_FLOAT_EQ(arc.parent->CachedCurve().curveX.Keys()[0].outSlope, 0);

    // A handle up and ahead, a point turned to face +x, and a parent at twice the size.
    SceneObject& handle = arc.points[0]->Owner().AddChild("Out");
    handle.Node().SetLocalPosition({0, 1, 1});
    SetField(*arc.points[0], "customOut", handle.Add<CurvePointTangent>());
    Author(*arc.points[0], ValueMap{{"weight", 10.0f}});
    arc.points[1]->Node().SetLocalEuler({0, 90, 0});
    arc.parent->Node().SetLocalScale(Vec3(2));
    arc.parent->RecacheCurve();
    const Curve& curve = arc.parent->CachedCurve();
    EXPECT_FLOAT_EQ(curve.curveY.Keys()[0].outSlope, 20);
    EXPECT_FLOAT_EQ(curve.curveZ.Keys()[0].outSlope, 20);
    EXPECT_FLOAT_EQ(curve.curveZ.Keys()[0].inSlope, 20);
    EXPECT_NEAR(curve.curveX.Keys()[1].inSlope, 100, NEAR);
    EXPECT_NEAR(curve.curveX.Keys()[1].outSlope, 100, NEAR);
    EXPECT_NEAR(curve.curveZ.Keys()[1].outSlope, 0, NEAR);
    // Positions stay those relative to the parent.
    EXPECT_FLOAT_EQ(curve.curveZ.Keys()[1].value, 100);
}

TEST(CurveParent, SmoothsEachPointThatAsksForIt) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 0}}, {0.5f, {0, 10, 50}}, {1, {0, 0, 100}}}, true);
    const Curve& curve = arc.parent->CachedCurve();
    // Each point is smoothed as it is added, when only its earlier neighbour is there: 10 up in half a second gives
    // a slope of 20 in y, against the handles' 0, at a weight of 50; in z 100 against 50.
    EXPECT_FLOAT_EQ(curve.curveY.Keys()[1].outSlope, 20 / 51.0f);
    EXPECT_FLOAT_EQ(curve.curveZ.Keys()[1].inSlope, (50 * 50 + 100) / 51.0f);
    // The first had no neighbour at all.
    EXPECT_FLOAT_EQ(curve.curveZ.Keys()[0].outSlope, 50 * 50 / 51.0f);
}

TEST(CurveParent, FindsTheTimeForAZ) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 10}}, {0.5f, {0, 20, 20}}, {1, {0, 0, 110}}});
    arc.parent->ForceLinearZ(true);
    EXPECT_FLOAT_EQ(arc.parent->GetTimeForLocalZ(60, false), 0.5f);
    EXPECT_FLOAT_EQ(arc.parent->GetLocalPositionForTime(0.25f).z, 35);
    EXPECT_FLOAT_EQ(arc.parent->GetTimeForLocalZ(200, true), 1);
    EXPECT_FLOAT_EQ(arc.parent->GetTimeForLocalZ(-5, true), 0);
    EXPECT_FALSE(arc.parent->HasTimeForLocalZ(200));
    try {
        arc.parent->GetTimeForLocalZ(200, false);
        ADD_FAILURE() << "200 is beyond the curve.";
    } catch (const ArgumentRangeError& error) {
        EXPECT_STREQ(error.what(), "CurveParent.GetTimeForZ(200) failed. Use CurveParent.HasTimeForZ() first.");
    }

    arc.parent->Node().SetLocalPosition({0, 0, 1000});
    EXPECT_TRUE(arc.parent->HasTimeForWorldZ(1060));
    EXPECT_FALSE(arc.parent->HasTimeForWorldZ(60));
    EXPECT_FLOAT_EQ(arc.parent->GetTimeForWorldZ(1060, false), 0.5f);
    ExpectNear(arc.parent->GetWorldPositionForTime(0.5f, false), {0, 20, 1060});

    // Without linear z it searches: the tangents of 50 a second make z(0.5) = 10 + 0.125 * 50 + 0.5 * 100 - 0.125 * 50.
    Arc searched(scene, {{0, {0, 0, 10}}, {1, {0, 0, 110}}});
    EXPECT_NEAR(searched.parent->GetTimeForLocalZ(60, false), 0.5f, 2e-5f);
    EXPECT_FLOAT_EQ(searched.parent->GetTimeForLocalZ(10, false), 0);

    // A level arc has one z for all its times, and an empty one none.
    Arc level(scene, {{0, {0, 0, 50}}, {1, {0, 30, 50}}});
    level.parent->ForceLinearZ(true);
    EXPECT_FLOAT_EQ(level.parent->GetTimeForLocalZ(50, false), 0);
    Arc empty(scene, {});
    EXPECT_FALSE(empty.parent->HasTimeForLocalZ(0));
    EXPECT_FLOAT_EQ(empty.parent->GetTimeForLocalZ(0, true), 0);
}

TEST(CurveParent, RebuildsWhenMovedButNotWhenItsPointsMove) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 0}}, {1, {0, 0, 100}}});
    EXPECT_FLOAT_EQ(arc.parent->GetLocalPositionForTime(1).z, 100);
    arc.points[1]->Node().SetLocalPosition({0, 0, 200});
    EXPECT_FLOAT_EQ(arc.parent->GetLocalPositionForTime(1).z, 100);
    arc.parent->Node().SetLocalPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(arc.parent->GetLocalPositionForTime(1).z, 200);
    EXPECT_FLOAT_EQ(arc.parent->MaxTime(), 1);

    // Inactive points are left out.
    arc.points[1]->Owner().SetActive(false);
    arc.parent->RecacheCurve();
    EXPECT_EQ(arc.parent->CachedCurve().KeyCount(), 1);
}

TEST(CurveParent, LooksAlongTheCurve) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 0}}, {1, {100, 0, 0}}});
    arc.parent->ForceLinearZ(true);
    ExpectNear(arc.parent->GetRotationForTime(0.5f, 0.1f) * axis::FORWARD, {1, 0, 0});
    ExpectNear(arc.parent->GetRotationForTime(0.5f, 0) * axis::FORWARD, {0, 0, 1});
    // The handles point along z, so x rises from rest to rest: 6u - 6u² of 100 at a half.
    ExpectNear(arc.parent->GetDerivativeForTime(0.5f), {150, 0, 0});
}

TEST(CurveParent, DescribesItsKeysForDebugging) {
    TestScene scene;
    Arc arc(scene, {{0, {1, 0, 0}}, {1, {0, 0, 8}}});
    arc.parent->Node().SetLocalPosition({0, 0, 5});
    EXPECT_EQ(arc.parent->GetDebugText(),
              "GetDebugText() For Curve at world position: (0.0, 0.0, 5.0) , (0.0, 0.0, 5.0)...\n"
              "i: 0 l: (1.0, 0.0, 0.0) w: (1.0, 0.0, 5.0)\n"
              "i: 1 l: (0.0, 0.0, 8.0) w: (0.0, 0.0, 13.0)");
}

TEST(CurveParent, IsDrawnAsARowOfCopies) {
    TestScene scene;
    Arc arc(scene, {{0, {0, 0, 0}}, {0.05f, {0, 0, 4}}});
    const auto renderer = scene.Add<CurveParentRenderer>();
    SetField<Ref<ICurveParent>>(*renderer, "_curveParent", arc.parent);
    SetField(*renderer, "_curveNode", Ref<SceneObject>(Scene::CreateTemplate("Bead")));
    scene.Step();
    const Transform& beads = *renderer->Node().Find("CurveNodes");
    ASSERT_GE(beads.ChildCount(), 4);
    ExpectNear(beads.Child(1).Position(), arc.parent->GetWorldPositionForTime(0.0125f, false));
    EXPECT_GT(beads.Child(1).Position().z, 0);
}

}  // namespace
}  // namespace zemlin
