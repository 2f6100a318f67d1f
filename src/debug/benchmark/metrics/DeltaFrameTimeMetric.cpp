/*
 * Tracks the shortest and longest frame between two samples and stores their difference. Update
 * narrows in on the two bounds, Sample turns them into one value and starts a new period, and
 * Serialize converts the stored seconds to milliseconds for the report.
 */
#include "debug/benchmark/metrics/DeltaFrameTimeMetric.h"

#include <algorithm>

#include "engine/runtime/text/Numbers.h"

namespace zemlin {

namespace {

constexpr float MS_PER_SECOND = 1000;

}  // namespace

void DeltaFrameTimeMetric::Cleanup() {
    BenchmarkMetric::Cleanup();
    ResetPeriod();
}

void DeltaFrameTimeMetric::ResetPeriod() {
    // The bounds start inverted, so that the first frame replaces both.
    _minFrameTime = std::numeric_limits<float>::max();
    _maxFrameTime = 0;
}

void DeltaFrameTimeMetric::Update(float unscaledDeltaTime) {
    _minFrameTime = std::min(_minFrameTime, unscaledDeltaTime);
    _maxFrameTime = std::max(_maxFrameTime, unscaledDeltaTime);
}

void DeltaFrameTimeMetric::Sample() {
    // Frames of 0.016, 0.020 and 0.050 seconds give 0.034, reported as 34.0. With no frame since
    // the last sample the difference is hugely negative, and the clamp makes it 0.
    _samples.push_back(std::max(_maxFrameTime - _minFrameTime, 0.0f));
    ResetPeriod();
}

std::vector<std::string> DeltaFrameTimeMetric::Serialize() const {
    std::vector<float> milliseconds;
    float smallest = std::numeric_limits<float>::max();
    float largest = 0;
    for (const float sample : _samples) {
        milliseconds.push_back(sample * MS_PER_SECOND);
        smallest = std::min(smallest, sample);
        largest = std::max(largest, sample);
    }
    // The chart's axis starts at zero.
    const std::string series = JoinFormatted(milliseconds, "0.0") + Benchmark::SeparatorCharacter() + "0";
    if (_samples.empty()) {
        return {series, "", ""};  // Cells left empty, rather than the bounds that a search starts from.
    }
    return {series, FormatNumber(smallest * MS_PER_SECOND, "0.0"), FormatNumber(largest * MS_PER_SECOND, "0.0")};
}

}  // namespace zemlin
