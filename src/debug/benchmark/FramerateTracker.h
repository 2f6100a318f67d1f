#pragma once

namespace zemlin {

/// Times frames while it tracks: their rate, and the longest frame of a recent window, split into slots.
class FramerateTracker {
public:
    /// `maxFrameTimeSampleRange` in seconds, over `maxFrametimeSampleCount` slots.
    FramerateTracker(float maxFrameTimeSampleRange, int maxFrametimeSampleCount);

    void StartTracking();
    void EndTracking();
    void Reset();
    /// Frames a second since tracking began.
    float GetFramerate() const;
    /// Seconds.
    float MaxFrameTime() const;
};

}  // namespace zemlin
