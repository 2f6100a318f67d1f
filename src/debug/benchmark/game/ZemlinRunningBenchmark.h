#pragma once

#include <string>

#include "debug/benchmark/game/ZemlinBenchmark.h"

namespace zemlin {

/// One long run with nothing to hit or collect, measuring frame rates, uneven and slow frames, the objects that pools
/// make, and the device's temperature.
class ZemlinRunningBenchmark : public ZemlinBenchmark {
public:
    static constexpr float DefaultDurationSeconds = 600.0f;
    static constexpr float DefaultSampleInterval = 0.5f;  ///< Seconds of run time between samples.

    explicit ZemlinRunningBenchmark(float durationSeconds = DefaultDurationSeconds,
                                    float sampleInterval = DefaultSampleInterval);

    /// Over ten minutes, the device should be on its charger.
    bool RequiresConfirmation() const override { return _durationSeconds > DefaultDurationSeconds; }
    std::string ConfirmationMessage() const override;

private:
    float _durationSeconds;
    float _sampleInterval;
};

}  // namespace zemlin
