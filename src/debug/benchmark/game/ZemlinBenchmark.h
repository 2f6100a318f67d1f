#pragma once

#include "debug/benchmark/Benchmark.h"
#include "engine/scene/Routine.h"

namespace zemlin {

/// A benchmark that plays the real game: while it runs, the runner passes through obstacles and pickups on the
/// benchmark route and the screen never sleeps; afterwards the game goes back to the front screen as it was.
class ZemlinBenchmark : public Benchmark {
public:
    using Benchmark::Benchmark;

    void Initialize() override;
    void Terminate() override;
    int InitialSampleCount() const override { return _initialSampleCount; }

protected:
    /// The container's selected benchmark names the worksheet.
    Shared<IBenchmarkProcessor> CreateProcessor() override;

    int _initialSampleCount = 0;

private:
    static Routine ReturnToHomeScreen();

    int _originalScreenTimeout = 0;
};

}  // namespace zemlin
