/*
 * Checks the math helpers against small tables of inputs and hand-computed results. Rotations are
 * tested as round trips: angles become a quaternion, which turns a known axis and is then read
 * back as angles and rebuilt from two directions. Curves are sampled inside and outside their
 * range of keys.
 */
#include <gtest/gtest.h>

#include "engine/math/HermiteCurve.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the range of int
    // stop at its limit, and NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, 2147483647}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    for (const float frameTime : {0.001f, 0.1f, 1.0f}) {
        float value = 0;
        // At this speed a step of 0.1 alone would cover 50, five times the way to the target, so
        // the damping has to stop at 10.
        float velocity = 500;
        for (float time = 0; time < 3; time += frameTime) {
            value = SmoothDamp(value, 10, velocity, 0.3f, frameTime);
            ASSERT_LE(value, 10);
        }
        EXPECT_NEAR(value, 10, 0.001);
    }
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // The case {90, 90, 0} pins the order: x first takes up to forward, then y takes forward to
    // right. With y first, up would end as forward.
    const struct {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, axis::FORWARD, axis::RIGHT}, {{90, 0, 0}, axis::FORWARD, axis::DOWN},
        {{0, 0, 90}, axis::RIGHT, axis::UP},      {{90, 90, 0}, axis::UP, axis::RIGHT},
        {{0, 90, 90}, axis::RIGHT, axis::UP},     {{330, 180, 0}, axis::FORWARD, {0, 0.5f, -0.8660254f}},
    };
    for (const auto& [euler, from, to] : cases) {
        const Quat rotation = FromEuler(euler);
        EXPECT_LT(glm::distance(rotation * from, to), 1e-5);
        // The angles must come back as given: 330 and not -30. With x at 90, turns about y and z
        // share an axis, and the whole turn has to be read as y.
        EXPECT_LT(glm::distance(ToEuler(rotation), euler), 1e-3);
        EXPECT_LT(AngleBetween(LookAlong(rotation * axis::FORWARD, rotation * axis::UP), rotation), 1e-3);
        EXPECT_LT(glm::distance(TurnBetween(from, to) * from, to), 1e-5);
    }
}

TEST(HermiteCurve, InterpolatesClampsAndWraps) {
    const struct {
        CurveWrap wrap;
        float time, value;
    } cases[] = {{CurveWrap::Clamp, 1.5f, 2.5f}, {CurveWrap::Clamp, -4, 0},     {CurveWrap::Clamp, 9, 10},
                 {CurveWrap::Loop, 3.5f, 2.5f},  {CurveWrap::Loop, 0.5f, 7.5f}, {CurveWrap::PingPong, 3.5f, 7.5f}};
    // Rises by 5 per unit of time from 1 to 3. Loop takes 3.5 back to 1.5, giving 2.5, while
    // PingPong mirrors it to 2.5, giving 7.5.
    HermiteCurve line = HermiteCurve::Linear(1, 0, 3, 10);
    for (const auto& [wrap, time, value] : cases) {
        line.wrap = wrap;
        EXPECT_FLOAT_EQ(line.Evaluate(time), value) << time;
    }

    HermiteCurve hill;
    hill.AddKey(0, 0);
    hill.AddKey(2, 0);
    // AddKey returns the index in time order, so a key between the two others gets 1. A time that
    // is already taken is refused with -1 and the old value stays.
    EXPECT_EQ(hill.AddKey(1, 1), 1);
    EXPECT_EQ(hill.AddKey(1, 5), -1);
    // The values 0 and 1 give 0.5 halfway; the other 0.125 is an eighth of the difference in
    // slopes, as with 1 at the start and 0 at the top.
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 0.625f);
}

}  // namespace
}  // namespace engine
