#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. All but `Real` are constant within a frame.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float LONGEST_FRAME = 0.1f;

    /// The scaled length of this frame; `FIXED_STEP` during a fixed step.
    static float Delta();
    static float UnscaledDelta();
    static float Scaled();
    static float Unscaled();
    static float SinceSceneLoad();
    /// Since start-up, read live.
    static float Real();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);
};

}  // namespace engine
