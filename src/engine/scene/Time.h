#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. All but `Real` are constant within a frame.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// Seconds of a frame that the scaled clock takes in at most, before the scale, so that a hitch moves the game
    /// on no further than a tenth of a second would: five fixed steps at normal speed. Unscaled time is real time.
    static constexpr float LONGEST_FRAME = 0.1f;

    /// The scaled length of this frame; `FIXED_STEP` during a fixed step.
    static float Delta();
    static float UnscaledDelta();
    static float Scaled();
    static float Unscaled();
    /// Scaled.
    static float SinceSceneLoad();
    /// Since start-up, read live.
    static float Real();
    /// 0 until the first frame.
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect with the next frame. A negative scale counts as 0.
    static void SetScale(float scale);
};

}  // namespace engine
