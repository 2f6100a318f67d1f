/*
 * Sets up a benchmark made of one uninterrupted run, with metrics that are all sampled at the same
 * interval of run time. The duration and interval given to the constructor shape the single step
 * and the sampler, and they also give the expected sample count and the minutes named in the
 * confirmation message.
 */
#include "debug/benchmark/game/ZemlinRunningBenchmark.h"

#include <cmath>

#include "debug/automation/samplers/IntervalSampler.h"
#include "debug/automation/steps/StartGameAndWaitStep.h"
#include "debug/benchmark/metrics/DeltaFrameTimeMetric.h"
#include "debug/benchmark/metrics/FPSMetric.h"
#include "debug/benchmark/metrics/FrameTimeAboveMetric.h"
#include "debug/benchmark/metrics/GCCallsMetric.h"
#include "debug/benchmark/metrics/InstantiatedObjectsMetric.h"
#include "debug/benchmark/metrics/TemperatureMetric.h"

namespace zemlin {

namespace {

constexpr float SECONDS_PER_MINUTE = 60;

/// Frames slower than 30, 15, 7.5 and 3.75 a second.
constexpr float SLOW_FRAME_THRESHOLDS[] = {1.0f / 30, 1.0f / 15, 2.0f / 15, 4.0f / 15};

std::vector<Shared<IBenchmarkMetric>> RunningMetrics() {
    std::vector<Shared<IBenchmarkMetric>> metrics = {MakeShared<FPSMetric>(), MakeShared<DeltaFrameTimeMetric>()};
    // A frame counts in every metric whose threshold it exceeds, so the counts overlap: one of 0.1
    // seconds is above 1/30 and 1/15 but not 2/15, and adds to the first two.
    for (const float threshold : SLOW_FRAME_THRESHOLDS) {
        metrics.push_back(MakeShared<FrameTimeAboveMetric>(threshold));
    }
    metrics.push_back(MakeShared<GCCallsMetric>());
    metrics.push_back(MakeShared<InstantiatedObjectsMetric>(true));
    metrics.push_back(MakeShared<TemperatureMetric>());
    return metrics;
}

}  // namespace

ZemlinRunningBenchmark::ZemlinRunningBenchmark(float durationSeconds, float sampleInterval)
    : ZemlinBenchmark({MakeShared<StartGameAndWaitStep>(durationSeconds)}, RunningMetrics(),
                      {MakeShared<InGameIntervalSampler>(sampleInterval)}),
      _durationSeconds(durationSeconds),
      _sampleInterval(sampleInterval) {
    // Rounded because a float quotient may land just below a whole number, which the cast alone
    // would cut down by one. The defaults give 600 / 0.5 = 1200.
    _initialSampleCount = static_cast<int>(std::round(_durationSeconds / _sampleInterval));
}

std::string ZemlinRunningBenchmark::ConfirmationMessage() const {
    // To the nearest minute: 7200 seconds give 120, and 90 seconds give 2.
    const int minutes = static_cast<int>(std::round(_durationSeconds / SECONDS_PER_MINUTE));
    return "This benchmark will run for " + std::to_string(minutes) +
           " minutes. Please ensure that the device is connected to a charger during this test.";
}

}  // namespace zemlin
