/*
 * Stores, at each sample, how far a running collection count has moved since the previous one.
 */
#include "debug/benchmark/metrics/GCCallsMetric.h"

namespace zemlin {

void GCCallsMetric::Initialize(int initialSampleCount) {
    BenchmarkMetric::Initialize(initialSampleCount);
    // The baseline, so that the first sample leaves out earlier collections.
    _previousGCCalls = CollectionCount();
}

void GCCallsMetric::Sample() {
    const int calls = CollectionCount();
    _samples.push_back(calls - _previousGCCalls);
    _previousGCCalls = calls;
}

}  // namespace zemlin
