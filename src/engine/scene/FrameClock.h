#pragma once

#include <cstdint>

namespace engine {

/// The state behind `Time`, which only the engine changes. Totals are doubles: after two hours a float no longer
/// resolves half a millisecond.
struct FrameClock {
    static FrameClock& Get();

    void BeginFrame(double realSeconds);
    /// Answers whether another fixed step is due. From a true answer to a false one, `Time::Delta` is the step's.
    bool TakeFixedStep();

    /// Whether a sum of frame times has reached a deadline, allowing for their rounding.
    static bool HasReached(double now, double deadline) { return now >= deadline - 1e-6; }

    std::int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    double unscaled = 0;
    double sceneLoadedAt = 0;
    std::int64_t fixedSteps = 0;
    bool isInFixedStep = false;
    int captureFramerate = 0;
};

}  // namespace engine
