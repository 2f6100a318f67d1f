/*
 * Collects frame times between samples and turns each period into an entry with its mean rate and
 * its frame time bounds. Update accumulates, Sample stores the entry and resets the period, and
 * Serialize reports on the rates alone, leaving the stored frame times out.
 */
#include "debug/benchmark/metrics/FPSMetric.h"

#include <algorithm>

#include "engine/runtime/text/Numbers.h"

namespace zemlin {

std::string FPSReportEntry::ToString() const {
    return FormatNumber(AvgFPS, "0.00");
}

void FPSMetric::Cleanup() {
    BenchmarkMetric::Cleanup();
    ResetPeriod();
}

void FPSMetric::ResetPeriod() {
    _currentFrames = 0;
    _totalFrameTime = 0;
    _minFrameTime = std::numeric_limits<float>::max();
    _maxFrameTime = 0;
}

void FPSMetric::Update(float unscaledDeltaTime) {
    _totalFrameTime += unscaledDeltaTime;
    _minFrameTime = std::min(_minFrameTime, unscaledDeltaTime);
    _maxFrameTime = std::max(_maxFrameTime, unscaledDeltaTime);
    ++_currentFrames;
}

void FPSMetric::Sample() {
    // Frames divided by the time they took, not a mean of each frame's own rate: 30 frames in 0.5
    // seconds give 60, however uneven they were.
    _samples.emplace_back(1 / (_totalFrameTime / static_cast<float>(_currentFrames)), _minFrameTime, _maxFrameTime);
    ResetPeriod();
}

std::vector<std::string> FPSMetric::Serialize() const {
    std::vector<float> rates;
    float sum = 0;
    float smallest = std::numeric_limits<float>::max();
    float largest = 0;
    for (const FPSReportEntry& entry : _samples) {
        rates.push_back(entry.AvgFPS);
        // Each period weighs the same in the overall mean, whatever its number of frames: periods
        // at 60 and 30 give 45.
        sum += entry.AvgFPS;
        smallest = std::min(smallest, entry.AvgFPS);
        largest = std::max(largest, entry.AvgFPS);
    }
    // The chart's axis runs from 0 to 60 whatever was measured.
    const char separator = Benchmark::SeparatorCharacter();
    // The two axis values are added to the text only, so they do not affect the mean, smallest or
    // largest.
    const std::string series = JoinFormatted(rates, "0.00") + separator + "0" + separator + "60";
    if (rates.empty()) {
        return {series, "", "", ""};  // No mean of nothing, and no bounds that a search starts from.
    }
    return {series, FormatNumber(sum / static_cast<float>(rates.size()), "0.00"), FormatNumber(smallest, "0.00"),
            FormatNumber(largest, "0.00")};
}

}  // namespace zemlin
