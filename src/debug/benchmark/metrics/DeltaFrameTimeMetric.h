#pragma once

#include <limits>

#include "debug/benchmark/BenchmarkMetric.h"

namespace zemlin {

/// How unevenly the frames of each sampling period came: the longest frame time minus the shortest, in seconds.
class DeltaFrameTimeMetric : public BenchmarkMetric<float> {
public:
    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;
    void Sample() override;
    /// The spreads in milliseconds, then the smallest and the largest.
    std::vector<std::string> Serialize() const override;

private:
    void ResetPeriod();

    float _minFrameTime = std::numeric_limits<float>::max();
    float _maxFrameTime = 0;
};

}  // namespace zemlin
