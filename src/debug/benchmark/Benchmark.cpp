/*
 * Wraps the step executor with measuring: Initialize prepares processor, metrics and samplers,
 * Update feeds them while the steps play, and Terminate reports before it empties them.
 */
#include "debug/benchmark/Benchmark.h"

namespace zemlin {

void Benchmark::Initialize() {
    AutomationStepExecutor::Initialize();
    InitializeBenchmark(InitialSampleCount());
}

void Benchmark::InitializeBenchmark(int initialSampleCount) {
    // An existing processor is kept, so CreateProcessor is called only when there is none.
    if (!Processor) {
        Processor = CreateProcessor();
    }
    for (const Shared<IBenchmarkMetric>& metric : _metrics) {
        metric->Initialize(initialSampleCount);
    }
    for (const Shared<IMetricSampler>& sampler : _samplers) {
        sampler->Initialize();
    }
}

void Benchmark::Update(float unscaledDeltaTime) {
    if (IsDone()) {
        return;
    }
    // IsDone was checked before the steps moved, so the frame in which the last step finishes is
    // still measured.
    AutomationStepExecutor::Update(unscaledDeltaTime);
    for (const Shared<IBenchmarkMetric>& metric : _metrics) {
        metric->Update(unscaledDeltaTime);
    }
    bool sampleDue = false;
    for (const Shared<IMetricSampler>& sampler : _samplers) {
        // Every sampler keeps its own clock, so each is asked even after one has fired.
        sampleDue = sampler->Update(unscaledDeltaTime) || sampleDue;
    }
    if (sampleDue) {
        // By now each metric has taken in this frame's time, so the sample includes it.
        for (const Shared<IBenchmarkMetric>& metric : _metrics) {
            metric->Sample();
        }
    }
}

void Benchmark::Terminate() {
    // Processing comes before the cleanup below, which empties the metrics. Without metrics or
    // samplers there is nothing to report.
    if (!_metrics.empty() && !_samplers.empty() && Processor) {
        Processor->Process(*this);
    }
    Processor = nullptr;
    for (const Shared<IBenchmarkMetric>& metric : _metrics) {
        metric->Cleanup();
    }
    for (const Shared<IMetricSampler>& sampler : _samplers) {
        sampler->Cleanup();
    }
    AutomationStepExecutor::Terminate();
}

}  // namespace zemlin
