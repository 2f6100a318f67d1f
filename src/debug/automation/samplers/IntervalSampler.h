#pragma once

#include "debug/automation/samplers/IMetricSampler.h"

namespace zemlin {

/// Asks for a sample every so many seconds of frame time, at most one a frame; what is left over counts towards the
/// next.
class IntervalSampler : public IMetricSampler {
public:
    explicit IntervalSampler(float sampleInterval) : _sampleInterval(sampleInterval) {}

    void Initialize() override {}
    void Cleanup() override { _timeSinceLastSample = 0; }
    bool Update(float unscaledDeltaTime) override;

private:
    float _sampleInterval;  ///< Seconds.
    float _timeSinceLastSample = 0;
};

/// An `IntervalSampler` whose clock runs only during a run, and starts over after each.
class InGameIntervalSampler : public IntervalSampler {
public:
    using IntervalSampler::IntervalSampler;

    bool Update(float unscaledDeltaTime) override;
};

}  // namespace zemlin
