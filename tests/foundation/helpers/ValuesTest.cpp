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
    squeezed.Add(&roll);
    squeezed.Add(&roll);
    squeezed.Add(&board);
    squeezed.Remove(&roll);
    EXPECT_TRUE(squeezed.Value());
    squeezed.Remove(&board);
    EXPECT_THAT(changes.Raises(), ElementsAre(std::tuple(true), std::tuple(false)));
}

TEST(GatedValue, StandsInTheGateOfItsValue) {
    GatedValue fuel(0, 100, 0, {60, 30});
    const std::pair<float, Gate> cases[] = {
        {0, Gate::Empty}, {10, Gate::Low}, {30, Gate::Med}, {60, Gate::High}, {150, Gate::Full}};
    for (const auto& [value, gate] : cases) {
        fuel.SetValue(value);
        EXPECT_EQ(fuel.Gate(), gate) << value;
    }
    EXPECT_EQ(fuel.Value(), 100);
    EXPECT_THROW(fuel.SetGateValues({1, 2, 3}), ArgumentError);
}

TEST(NumericToggle, RemembersItsOriginal) {
    NumericIntToggle toggle;
    toggle.SetValue(5);
    EXPECT_FALSE(toggle.IsOriginalValue());
    toggle.Reset();
    EXPECT_EQ(toggle.Value(), -1);
}

TEST(Score, MultipliesByTheStepFromBeforeAndCoolsDown) {
    TestScene scene;
    Score score(0, MakeShared<ScoreMultiplier>(0, std::vector{1.0f, 2.0f, 3.0f}, 10.0f));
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
    for (int curve = 0; curve <= static_cast<int>(BounceEaseInOut) + 1; ++curve) {
        EXPECT_NEAR(Easings::Interpolate(0, static_cast<Easings::Functions>(curve)), 0, 1e-5) << curve;
        EXPECT_NEAR(Easings::Interpolate(1, static_cast<Easings::Functions>(curve)), 1, 1e-5) << curve;
    }
    const std::tuple<Easings::Functions, float, float> cases[] = {
        {BounceEaseOut, 0.5f, 0.71875f},      {QuarticEaseInOut, 0.75f, 0.96875f}, {CubicEaseInOut, 0.25f, 0.0625f},
        {ExponentialEaseInOut, 0.6f, 0.875f}, {BackEaseIn, 0.5f, -0.375f},         {CircularEaseInOut, 0.7f, 0.9f}};
    for (const auto& [curve, progress, value] : cases) {
        EXPECT_NEAR(Easings::Interpolate(progress, curve), value, 1e-5) << EnumName(curve);
    }
}

TEST(Motion, TweensEndExactlyAndFollowersIgnoreNonsense) {
    TestScene scene(10);
    std::vector<float> values;
    scene.Add<Component>()->StartRoutine(
        pTween::To(0.25f, 10, 20, Unowned([&](float value) { values.push_back(value); })));
    scene.Step(5);
    EXPECT_THAT(values, ElementsAre(10, testing::FloatEq(14), testing::FloatEq(18), 20));

    SmoothDampVector3B follower({}, {0, 0.2f, 0.2f});
    follower.Target = {8, 8, NAN};
    follower.Update();
    EXPECT_EQ(follower.Value.x, 8);
    EXPECT_TRUE(follower.Value.y > 0 && follower.Value.y < 8);
    EXPECT_EQ(follower.Value.z, 0);
}

TEST(Ranges, TreatTheirBoundsAsTheyShould) {
    EXPECT_FALSE((FloatRange{0, 50}).IsValueWithinRange(0));
    EXPECT_TRUE((FloatRange{0, 50}).IsValueWithinRange(50));
    EXPECT_TRUE(MathUtil::AreRangesOverlapping(0, 10, 10, 20));
    EXPECT_FALSE(MathUtil::AreRangesOverlapping(0, 10, 10.5f, 20));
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
    EXPECT_FALSE(AddRangeDistinct(list, {2, 7}));
    AddSorted(list, 5);
    AddSorted(list, 0);
    SwitchPlaces(list, 0, 4);
    EXPECT_THAT(list, ElementsAre(0, 2, 5, 7));

    IntMask letters;
    letters.Set(35, true);
    EXPECT_EQ(letters, 8);

    SerializableDictionary<int, std::string> names;
    FromValue(TypedPointer::To(names), ValueMap{{"_keys", ValueList{3, 1}}, {"_values", ValueList{"c", "a"}}});
    EXPECT_EQ(names.at(1), "a");
    EXPECT_THROW(FromValue(TypedPointer::To(names), ValueMap{{"_keys", ValueList{3}}, {"_values", ValueList()}}),
                 FormatError);
}

}  // namespace
}  // namespace zemlin
