#pragma once

#include <limits>
#include <string>

#include "debug/benchmark/BenchmarkMetric.h"
#include "engine/platform/SystemFacts.h"

namespace zemlin {

/// The battery's temperature at each sample, in the device's degrees. Only Android reports one.
class TemperatureMetric : public BenchmarkMetric<float> {
public:
    static constexpr PlatformKind SUPPORTED_PLATFORMS[] = {PlatformKind::Android};

    /// The statistics of the samples, gathered when the report is made.
    struct TemperatureStats {
        float minTemperature = std::numeric_limits<float>::max();
        float maxTemperature = std::numeric_limits<float>::lowest();
        float totalSumOfAllTemperatures = 0;
        std::string temperaturesArrayString;

        void AddTemperature(float temperature);
        float CalculateAverageTemperature(int count) const {
            return totalSumOfAllTemperatures / static_cast<float>(count);
        }
    };

    static bool IsSupported();

    void Update(float) override {}
    void Sample() override;
    /// The readings, then their average, smallest and largest; or "not supported".
    std::vector<std::string> Serialize() const override;
};

}  // namespace zemlin
