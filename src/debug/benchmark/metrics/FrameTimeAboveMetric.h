#pragma once

#include "debug/benchmark/BenchmarkMetric.h"

namespace zemlin {

/// How many frames of each sampling period took longer than the threshold.
class FrameTimeAboveMetric : public BenchmarkMetric<int> {
public:
    /// Seconds; a frame of exactly this long is not counted.
    explicit FrameTimeAboveMetric(float frameTimeThreshold) : _frameTimeThreshold(frameTimeThreshold) {}

    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;
    void Sample() override;

    float FrameTimeThreshold() const { return _frameTimeThreshold; }

private:
    float _frameTimeThreshold;
    int _numberOfOccurences = 0;
};

}  // namespace zemlin
