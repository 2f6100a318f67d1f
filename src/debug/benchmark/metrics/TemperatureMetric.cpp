/*
 * Records the battery temperature at each sample and reports the series with its average and
 * bounds. Support is decided by a debug switch and the platform, and both Sample and Serialize ask
 * for it. The statistics are not kept during the run but built from the samples when the report is
 * made.
 */
#include "debug/benchmark/metrics/TemperatureMetric.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "engine/runtime/text/Numbers.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

void TemperatureMetric::TemperatureStats::AddTemperature(float temperature) {
    totalSumOfAllTemperatures += temperature;
    // An empty string marks the first reading, which takes no separator before it.
    if (!temperaturesArrayString.empty()) {
        temperaturesArrayString += Benchmark::SeparatorCharacter();
    }
    temperaturesArrayString += FormatNumber(temperature, "0.00");
}

bool TemperatureMetric::IsSupported() {
    return !Globals::DEBUG_TEMPERATURE_METRIC_DISABLED &&
           std::ranges::find(SUPPORTED_PLATFORMS, PlatformManager::Get()) != std::end(SUPPORTED_PLATFORMS);
}

void TemperatureMetric::Sample() {
    if (IsSupported()) {
        _samples.push_back(DeviceUtility::GetBatteryTemperature());
    }
}

std::vector<std::string> TemperatureMetric::Serialize() const {
    // Asked again here, so if the switch is turned on after sampling, this one cell replaces the
    // recorded readings.
    if (!IsSupported()) {
        return {"not supported"};
    }
    TemperatureStats stats;
    for (const float sample : _samples) {
        stats.AddTemperature(sample);
        // AddTemperature handles the sum and the text but not the bounds, so they are updated
        // here.
        stats.minTemperature = std::min(stats.minTemperature, sample);
        stats.maxTemperature = std::max(stats.maxTemperature, sample);
    }
    // The chart's axis runs from 0 to 90 degrees.
    const char separator = Benchmark::SeparatorCharacter();
    const std::string series = stats.temperaturesArrayString + separator + "0" + separator + "90";
    if (_samples.empty()) {
        return {series, "", "", ""};  // No average of nothing, and no bounds that a search starts from.
    }
    // The statistics gather a sum without counting the readings, so the count is passed in; the
    // return above keeps it from being zero.
    return {series, FormatNumber(stats.CalculateAverageTemperature(static_cast<int>(_samples.size())), "0.00"),
            FormatNumber(stats.minTemperature, "0.00"), FormatNumber(stats.maxTemperature, "0.00")};
}

}  // namespace zemlin
