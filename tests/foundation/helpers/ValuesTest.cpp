/*
 * Pins down the behaviour of small value types and helpers: flags with several contributors, gated
 * numbers, scores, easing curves, tweens, ranges, collections and searches through parents. The
 * tests share no fixture. Those that need passing time, recorded events or scene objects make a
 * TestScene first and move it on with Run or Step. The expected results are literals rather than a
 * second copy of the formulas, so a changed rounding rule, bound or order shows up as a failure.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/collections/Dictionaries.h"
#include "foundation/collections/IntMask.h"
#include "foundation/math/MathUtil.h"
#include "foundation/math/Range.h"
#include "foundation/math/WeightList.h"
#include "foundation/motion/Easings.h"
#include "foundation/motion/SmoothDampers.h"
#include "foundation/motion/pTween.h"
#include "foundation/text/Utils.h"
#include "foundation/values/GatedValue.h"
#include "foundation/values/NumericToggle.h"
#include "foundation/values/Score.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

TEST(VariableBool, IsTrueWhileAnybodyContributes) {
    TestScene scene;
    VariableBool squeezed;
    const auto changes = scene.Record(squeezed.OnChange);
    const Object roll;
    const Object board;
    squeezed.Clear();
    // Contributors count once, however often they are added: the single Remove of roll undoes both
    // Adds, and the flag stays true because of board. The recorded changes show that the Clear of
    // an empty flag, the repeated Add and the first Remove raise nothing.
    squeezed.Add(&roll);
    squeezed.Add(&roll);
    squeezed.Add(&board);
    squeezed.Remove(&roll);
    EXPECT_TRUE(squeezed.Value());
    squeezed.Remove(&board);
    EXPECT_THAT(changes.Raises(), ElementsAre(std::tuple(true), std::tuple(false)));
}

TEST(GatedValue, StandsInTheGateOfItsValue) {
    // The gate values run from high to low, and a gate begins at its own value: exactly 30 is
    // already Med and exactly 60 is High, while 10 is Low. The ends of the range have gates of
    // their own, Empty at 0 and Full at 100.
    GatedValue fuel(0, 100, 0, {60, 30});
    const std::pair<float, Gate> cases[] = {
        {0, Gate::Empty}, {10, Gate::Low}, {30, Gate::Med}, {60, Gate::High}, {150, Gate::Full}};
    for (const auto& [value, gate] : cases) {
        fuel.SetValue(value);
        EXPECT_EQ(fuel.Gate(), gate) << value;
    }
    // The last case set 150, which was clamped to the maximum of 100.
    EXPECT_EQ(fuel.Value(), 100);
    // The gate list must match the Gate values in number, so a list of three is refused.
    EXPECT_THROW(fuel.SetGateValues({1, 2, 3}), ArgumentError);
}

TEST(NumericToggle, RemembersItsOriginal) {
    NumericIntToggle toggle;
    toggle.SetValue(5);
    EXPECT_FALSE(toggle.IsOriginalValue());
    toggle.Reset();
    // A default toggle has -1 as its original, and Reset returns to that rather than to 0.
    EXPECT_EQ(toggle.Value(), -1);
}

TEST(Score, MultipliesByTheStepFromBeforeAndCoolsDown) {
    TestScene scene;
    Score score(0, MakeShared<ScoreMultiplier>(0, std::vector{1.0f, 2.0f, 3.0f}, 10.0f));
    // ValueChangeBy returns the new total. Adding 4 and then 6 gives 10, both at a factor of 1,
    // although the second addition reaches the next step. The following 10 points count double, so
    // the total is 10 + 10 * 2 = 30.
    score.ValueChangeBy(4);
    EXPECT_EQ(score.ValueChangeBy(6), 10);
    EXPECT_EQ(score.ValueChangeBy(10), 30);
    scene.Run(3.1s);
    EXPECT_EQ(score.ScoreMultiplier()->Value(), 2);
    score.Reset();
    EXPECT_EQ(score.ScoreMultiplier()->Value(), 1);
}

TEST(Easings, EveryCurveRunsFromZeroToOne) {
    using enum Easings::Functions;
    // The loop goes one value past BounceEaseInOut on purpose, so that value must also map 0 to 0
    // and 1 to 1.
    for (int curve = 0; curve <= static_cast<int>(BounceEaseInOut) + 1; ++curve) {
        EXPECT_NEAR(Easings::Interpolate(0, static_cast<Easings::Functions>(curve)), 0, 1e-5) << curve;
        EXPECT_NEAR(Easings::Interpolate(1, static_cast<Easings::Functions>(curve)), 1, 1e-5) << curve;
    }
}

// The inputs 0.2 and 0.55 lie on either side of 0.5, where the InOut curves change formula.
// QuadraticEaseInOut gives 2 * 0.2² = 0.08 and 1 - 2 * 0.45² = 0.595. Elastic and Back curves may
// leave the range from 0 to 1 on the way, so their results must not be clamped.
TEST(Easings, EveryCurveFollowsItsFormulaInBothHalves) {
    using enum Easings::Functions;
    const struct {
        Easings::Functions curve;
        double early;
        double late;
    } cases[] = {
        {QuadraticEaseIn, 0.04000, 0.30250},      {QuadraticEaseOut, 0.36000, 0.79750},
        {QuadraticEaseInOut, 0.08000, 0.59500},   {CubicEaseIn, 0.00800, 0.16638},
        {CubicEaseOut, 0.48800, 0.90887},         {CubicEaseInOut, 0.03200, 0.63550},
        {QuarticEaseIn, 0.00160, 0.09151},        {QuarticEaseOut, 0.59040, 0.95899},
        {QuarticEaseInOut, 0.01280, 0.67195},     {QuinticEaseIn, 0.00032, 0.05033},
        {QuinticEaseOut, 0.67232, 0.98155},       {QuinticEaseInOut, 0.00512, 0.70476},
        {SineEaseIn, 0.04894, 0.35055},           {SineEaseOut, 0.30902, 0.76041},
        {SineEaseInOut, 0.09549, 0.57822},        {CircularEaseIn, 0.02020, 0.16484},
        {CircularEaseOut, 0.60000, 0.89303},      {CircularEaseInOut, 0.04174, 0.71794},
        {ExponentialEaseIn, 0.00391, 0.04419},    {ExponentialEaseOut, 0.75000, 0.97790},
        {ExponentialEaseInOut, 0.00781, 0.75000}, {ElasticEaseIn, -0.00316, -0.04297},
        {ElasticEaseOut, 1.14695, 0.99484},       {ElasticEaseInOut, 0.00743, 1.11350},
        {BackEaseIn, -0.10956, -0.37685},         {BackEaseOut, 0.95823, 1.35333},
        {BackEaseInOut, -0.15821, 0.77456},       {BounceEaseIn, 0.08776, 0.21731},
        {BounceEaseOut, 0.30250, 0.70019},        {BounceEaseInOut, 0.13650, 0.53781},
    };
    for (const auto& [curve, early, late] : cases) {
        EXPECT_NEAR(Easings::Interpolate(0.2f, curve), early, 2e-5) << EnumName(curve);
        EXPECT_NEAR(Easings::Interpolate(0.55f, curve), late, 2e-5) << EnumName(curve);
    }
    EXPECT_NEAR(Easings::BounceEaseOut(0.5f), 0.71875, 1e-5);
    EXPECT_NEAR(Easings::BounceEaseOut(0.95f), 0.973, 1e-5);
}

TEST(Motion, TweensEndExactlyAndFollowersIgnoreNonsense) {
    // At 10 frames a second, a tween of 0.25 seconds is sampled at 0, 0.1, 0.2 and 0.3 seconds.
    // That gives 10, 14, 18 and then exactly 20, because the last sample is held at the end value.
    // The fifth step adds no further value.
    TestScene scene(10);
    std::vector<float> values;
    scene.Add<Component>()->StartRoutine(
        pTween::To(0.25f, 10, 20, Unowned([&](float value) { values.push_back(value); })));
    scene.Step(5);
    EXPECT_THAT(values, ElementsAre(10, testing::FloatEq(14), testing::FloatEq(18), 20));

    // The axes are damped separately. A smoothing time of 0 makes x jump to its target, y is still
    // on its way after one update, and the NaN target leaves z at 0 instead of spoiling it for
    // good.
    SmoothDampVector3B follower({}, {0, 0.2f, 0.2f});
    follower.Target = {8, 8, NAN};
    follower.Update();
    EXPECT_EQ(follower.Value.x, 8);
    EXPECT_TRUE(follower.Value.y > 0 && follower.Value.y < 8);
    EXPECT_EQ(follower.Value.z, 0);
}

TEST(Ranges, TreatTheirBoundsAsTheyShould) {
    // The lower bound is exclusive and the upper one inclusive, whereas two ranges that merely
    // touch, here at 10, do count as overlapping.
    EXPECT_FALSE((FloatRange{0, 50}).IsValueWithinRange(0));
    EXPECT_TRUE((FloatRange{0, 50}).IsValueWithinRange(50));
    EXPECT_TRUE(MathUtil::AreRangesOverlapping(0, 10, 10, 20));
    EXPECT_FALSE(MathUtil::AreRangesOverlapping(0, 10, 10.5f, 20));
    // Snapping cuts towards zero: -7.9 / 2 is -3.95, which becomes -3 and so -6. Rounding to the
    // nearest step would give -8.
    EXPECT_EQ(MathUtil::SnapValueStep(-7.9f, 2), -6);
    EXPECT_EQ(pMath::Bell(0.25f), 0.5f);
}

TEST(WeightList, FollowsALayoutsChildren) {
    TestScene scene;
    SceneObject& layout = Scene::Create("Layout");
    SceneObject& gone = layout.AddChild("Gone");
    SceneObject& kept = layout.AddChild("Kept");
    WeightList weights;
    weights.SyncList(layout.Node());
    DestroyNow(gone);
    weights.SyncList(layout.Node());
    ASSERT_EQ(weights.Entries().size(), 1u);
    EXPECT_EQ(weights.Entries()[0].Transform, &kept.Node());
}

TEST(Collections, KeepOrderAndDistinctness) {
    std::vector list{2};
    // False reports that some element was already there, yet the 7 is still added. The sorted
    // insertions then make 0, 2, 5, 7, and index 4 is just past the end, so SwitchPlaces leaves
    // the list as it is.
    EXPECT_FALSE(AddRangeDistinct(list, {2, 7}));
    AddSorted(list, 5);
    AddSorted(list, 0);
    SwitchPlaces(list, 0, 4);
    EXPECT_THAT(list, ElementsAre(0, 2, 5, 7));

    IntMask letters;
    // The index wraps at 32 bits: 35 becomes bit 3, whose value is 8.
    letters.Set(35, true);
    EXPECT_EQ(letters, 8);

    SerializableDictionary<int, std::string> names;
    // Keys and values are stored as two parallel lists matched by position, so lists of unequal
    // length are rejected.
    FromValue(TypedPointer::To(names), ValueMap{{"_keys", ValueList{3, 1}}, {"_values", ValueList{"c", "a"}}});
    EXPECT_EQ(names.at(1), "a");
    EXPECT_THROW(FromValue(TypedPointer::To(names), ValueMap{{"_keys", ValueList{3}}, {"_values", ValueList()}}),
                 FormatError);
}

TEST(Dictionaries, AreBuiltFilteredAndViewed) {
    using Pairs = std::vector<std::pair<int, std::string>>;
    EXPECT_THROW(ToDictionary(Pairs{{1, "a"}, {1, "b"}}), ArgumentError);

    const auto names = MakeShared<OrderedMap<int, std::string>>(ToDictionary(Pairs{{3, "c"}, {2, "b"}, {1, ""}}));
    // The view shares the map rather than copying it, so it shows the two changes made below.
    // Setting key 3 again keeps its place in front, which shows that the order is that of
    // insertion and not of the keys.
    const ReadOnlyDictionary<int, std::string> view = names;
    AddOrSet(*names, 3, "C");
    RemoveWhere(*names, [](const auto& pair) { return pair.second == "b"; });
    EXPECT_EQ(ToKeyValueList(*view), Pairs({{3, "C"}, {1, ""}}));
    EXPECT_TRUE(TryGetValueNotNullOrEmpty(*view, 3));
    EXPECT_FALSE(TryGetValueNotNullOrEmpty(*view, 1));
    EXPECT_FALSE(TryGetValueNotNull(OrderedMap<int, Shared<int>>{{1, nullptr}}, 1));
}

TEST(Utils, SearchesUpFromATransformButFromAComponentsParent) {
    struct Marker : Component {};
    TestScene scene;
    SceneObject& parent = Scene::Create("Parent");
    const Ref<Marker> outer = parent.Add<Marker>();
    const Ref<Marker> inner = parent.AddChild("Child").Add<Marker>();
    const Transform& node = inner->Node();
    // Given a transform, the search includes its own object and finds inner. Given a component, it
    // begins at the parent, so inner finds outer and not itself.
    EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(node), inner);
    EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(*inner), outer);
    EXPECT_FALSE(Utils::FindInParents<Marker>(*inner, [](Marker&) { return false; }));
    EXPECT_EQ(Utils::GetLongNameList({outer, inner}), "/Parent, /Parent/Child");
}

}  // namespace
}  // namespace zemlin
