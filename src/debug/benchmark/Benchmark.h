#pragma once

#include <vector>

#include "debug/automation/AutomationStepExecutor.h"
#include "debug/automation/samplers/IMetricSampler.h"
#include "debug/benchmark/IBenchmark.h"
#include "debug/benchmark/IBenchmarkMetric.h"
#include "debug/benchmark/IBenchmarkProcessor.h"

namespace zemlin {

/// An automation that measures while its steps play: every frame it feeds the frame time to its metrics, and whenever
/// one of its samplers fires, each metric records a value. At the end its processor makes the report, and everything
/// is emptied, so that the benchmark can run again.
class Benchmark : public AutomationStepExecutor, public IBenchmark {
public:
    Benchmark(std::vector<Shared<IAutomationStep>> steps, std::vector<Shared<IBenchmarkMetric>> metrics,
              std::vector<Shared<IMetricSampler>> samplers)
        : AutomationStepExecutor(std::move(steps)), _metrics(std::move(metrics)), _samplers(std::move(samplers)) {}

    /// Shared by every benchmark, one at a time: made by the first that starts without one, dropped when it ends.
    static inline Shared<IBenchmarkProcessor> Processor;
    /// The processor's, or a blank while there is none.
    static char SeparatorCharacter() { return Processor ? Processor->SeparatorCharacter() : ' '; }

    const std::vector<Shared<IBenchmarkMetric>>& Metrics() const override { return _metrics; }
    const std::vector<Shared<IMetricSampler>>& Samplers() const { return _samplers; }
    virtual int InitialSampleCount() const { return 0; }

    void Initialize() override;
    void Terminate() override;
    void Update(float unscaledDeltaTime) override;

protected:
    virtual Shared<IBenchmarkProcessor> CreateProcessor() = 0;

private:
    void InitializeBenchmark(int initialSampleCount);

    std::vector<Shared<IBenchmarkMetric>> _metrics;
    std::vector<Shared<IMetricSampler>> _samplers;
};

}  // namespace zemlin
