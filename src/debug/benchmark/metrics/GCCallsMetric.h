#pragma once

#include "debug/benchmark/BenchmarkMetric.h"

namespace zemlin {

/// Garbage collections in each sampling period. The game's memory is never collected, so every sample is 0; the
/// column stays so that reports keep their shape.
class GCCallsMetric : public BenchmarkMetric<int> {
public:
    void Initialize(int initialSampleCount) override;
    void Update(float) override {}
    void Sample() override;

private:
    static int CollectionCount() { return 0; }

    int _previousGCCalls = 0;
};

}  // namespace zemlin
