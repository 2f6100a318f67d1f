#include <cmath>
#include <functional>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/Limiter.h"

namespace engine {
namespace {

constexpr int RATE = 44100;

/// Seconds of stereo, the same on both sides unless `right` differs.
std::vector<float> Signal(double seconds, const std::function<float(double)>& left,
                          const std::function<float(double)>& right = {}) {
    std::vector<float> values;
    for (int sample = 0; sample < seconds * RATE; ++sample) {
        const double time = static_cast<double>(sample) / RATE;
        values.push_back(left(time));
        values.push_back(right ? right(time) : left(time));
    }
    return values;
}

/// The largest change from one sample of the left side to the next.
float Steepest(const std::vector<float>& stereo) {
    float steepest = 0;
    for (std::size_t index = 2; index < stereo.size(); index += 2) {
        steepest = std::max(steepest, std::abs(stereo[index] - stereo[index - 2]));
    }
    return steepest;
}

float Sine(double hertz, double height, double time) {
    return static_cast<float>(height * std::sin(2 * std::numbers::pi * hertz * time));
}

TEST(Limiter, PassesAQuietMixUnchangedOnlyLater) {
    const std::vector<float> quiet =
        Signal(0.5, [](double t) { return Sine(440, 0.8, t); }, [](double t) { return Sine(97, 0.3, t); });
    std::vector<float> heard = quiet;
    Limiter limiter(RATE);
    limiter.Process(heard);
    for (std::size_t index = 0; index < 2 * Limiter::LOOKAHEAD; ++index) {
        ASSERT_EQ(heard[index], 0) << index;
    }
    for (std::size_t index = 2 * Limiter::LOOKAHEAD; index < heard.size(); ++index) {
        ASSERT_EQ(heard[index], quiet[index - 2 * Limiter::LOOKAHEAD]) << index;
    }
    EXPECT_EQ(limiter.DeepestGain(), 1);
}

// Loud sums of every shape: none gets past the ceiling, none is bent by a sudden step in gain, and a quiet sound
// afterwards is heard at its own height again.
TEST(Limiter, KeepsLoudSumsUnderTheCeilingSmoothlyAndLetsGo) {
    const struct {
        const char* name;
        std::function<float(double)> loud;
    } cases[] = {
        {"a sine three times full scale", [](double t) { return Sine(220, 3, t); }},
        {"a click out of silence", [](double t) { return t > 0.1 && t < 0.1001 ? 5.0f : 0.0f; }},
        {"a square wave", [](double t) { return std::fmod(t * 150, 1) < 0.5 ? 1.4f : -1.4f; }},
        {"a crash on a bed", [](double t) { return Sine(60, 0.5, t) + (t > 0.2 ? Sine(3000, 0.9, t) : 0); }},
    };
    for (const auto& [name, loud] : cases) {
        std::vector<float> heard = Signal(0.5, loud);
        const std::vector<float> after = Signal(1.5, [](double t) { return Sine(330, 0.5, t); });
        heard.insert(heard.end(), after.begin(), after.end());
        const float steepestGiven = Steepest(heard);
        Limiter limiter(RATE);
        limiter.Process(heard);

        float peak = 0;
        for (const float value : heard) {
            peak = std::max(peak, std::abs(value));
        }
        EXPECT_LE(peak, Limiter::CEILING) << name;
        EXPECT_LT(limiter.DeepestGain(), 1) << name;
        // A gain that steps from one sample to the next shows as a jump far steeper than any in the sound itself.
        EXPECT_LE(Steepest(heard), steepestGiven + 0.12f) << name;
        float late = 0;
        for (std::size_t index = heard.size() - RATE / 2; index < heard.size(); ++index) {
            late = std::max(late, std::abs(heard[index]));
        }
        EXPECT_NEAR(late, 0.5f, 0.01f) << name << " is let go within a second";
    }
}

}  // namespace
}  // namespace engine
