/*
 * Counts the frames over a threshold and stores the count at each sample.
 */
#include "debug/benchmark/metrics/FrameTimeAboveMetric.h"

namespace zemlin {

void FrameTimeAboveMetric::Cleanup() {
    BenchmarkMetric::Cleanup();
    _numberOfOccurences = 0;
}

void FrameTimeAboveMetric::Update(float unscaledDeltaTime) {
    if (unscaledDeltaTime > _frameTimeThreshold) {
        ++_numberOfOccurences;
    }
}

void FrameTimeAboveMetric::Sample() {
    // Stores the count and zeroes it for the next period in one step.
    _samples.push_back(std::exchange(_numberOfOccurences, 0));
}

}  // namespace zemlin
