#pragma once

#include <limits>
#include <string>

#include "debug/benchmark/BenchmarkMetric.h"

namespace zemlin {

/// The frames of one sampling period.
struct FPSReportEntry {
    FPSReportEntry(float avgFPS, float minFrameTime, float maxFrameTime)
        : AvgFPS(avgFPS), MinFrameTime(minFrameTime), MaxFrameTime(maxFrameTime) {}

    /// The rate, as reports show it.
    std::string ToString() const;

    float AvgFPS;        ///< Frames a second.
    float MinFrameTime;  ///< Seconds.
    float MaxFrameTime;  ///< Seconds.
};

/// The mean frame rate of each sampling period.
class FPSMetric : public BenchmarkMetric<FPSReportEntry> {
public:
    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;
    void Sample() override;
    /// The rates, then their mean, smallest and largest.
    std::vector<std::string> Serialize() const override;

private:
    void ResetPeriod();

    int _currentFrames = 0;
    float _totalFrameTime = 0;  ///< Seconds.
    float _minFrameTime = std::numeric_limits<float>::max();
    float _maxFrameTime = 0;
};

}  // namespace zemlin
