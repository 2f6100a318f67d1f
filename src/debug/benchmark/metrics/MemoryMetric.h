#pragma once

#include "debug/benchmark/BenchmarkMetric.h"

namespace zemlin {

/// The memory that the device says the game uses, at each sample.
class MemoryMetric : public BenchmarkMetric<int> {
public:
    void Update(float) override {}
    void Sample() override;
    /// The readings, then the smallest and the largest.
    std::vector<std::string> Serialize() const override;
};

}  // namespace zemlin
