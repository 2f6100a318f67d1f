#pragma once

#include <algorithm>
#include <vector>

#include "debug/benchmark/Benchmark.h"
#include "debug/benchmark/IBenchmarkMetric.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

/// A metric that keeps its samples as a list of `T`.
template <class T>
class BenchmarkMetric : public IBenchmarkMetric {
public:
    void Initialize(int initialSampleCount) override {
        _samples.clear();
        _samples.reserve(static_cast<std::size_t>(std::max(initialSampleCount, 0)));
    }
    void Cleanup() override { _samples.clear(); }

    /// One cell: every sample's text, with the benchmark's separator between them.
    std::vector<std::string> Serialize() const override { return {JoinSamples()}; }

    const std::vector<T>& Samples() const { return _samples; }

protected:
    std::string JoinSamples() const {
        std::string joined;
        for (std::size_t index = 0; index < _samples.size(); ++index) {
            if (index > 0) {
                joined += Benchmark::SeparatorCharacter();
            }
            joined += ToText(_samples[index]);
        }
        return joined;
    }

    std::vector<T> _samples;
};

/// The values' texts in that pattern, with the separator between them.
std::string JoinFormatted(const std::vector<float>& values, std::string_view pattern);

}  // namespace zemlin
