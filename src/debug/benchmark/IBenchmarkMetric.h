#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One measure of a benchmark: fed every frame, asked to record a value whenever a sampler fires, and turned into the
/// cells of a report at the end.
class IBenchmarkMetric : public Object {
public:
    /// Makes room for that many samples, so that a run appends without growing.
    virtual void Initialize(int initialSampleCount) = 0;
    virtual void Cleanup() = 0;
    /// With the frame's unscaled time, in seconds.
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual void Sample() = 0;
    /// The report cells; the first is the series of samples.
    virtual std::vector<std::string> Serialize() const = 0;
};

}  // namespace zemlin
