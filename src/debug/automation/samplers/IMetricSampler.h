#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Tells a benchmark when to take a sample.
class IMetricSampler : public Object {
public:
    virtual void Initialize() = 0;
    virtual void Cleanup() = 0;
    /// True when a sample is due in this frame.
    virtual bool Update(float unscaledDeltaTime) = 0;
};

}  // namespace zemlin
