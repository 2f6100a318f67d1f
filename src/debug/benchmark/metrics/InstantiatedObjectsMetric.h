#pragma once

#include <string>

#include "debug/benchmark/BenchmarkMetric.h"

namespace engine {
class Transform;
}

namespace zemlin {

/// How many objects the pools had to make in each sampling period, and optionally which.
class InstantiatedObjectsMetric : public BenchmarkMetric<int> {
public:
    explicit InstantiatedObjectsMetric(bool reportObjectNames) : _reportObjectNames(reportObjectNames) {}

    void Initialize(int initialSampleCount) override;
    void Cleanup() override;
    void Update(float) override {}
    void Sample() override;
    /// The counts, and with names reported, the names made in each frame that made any.
    std::vector<std::string> Serialize() const override;

private:
    void PoolManager_OnObjectInstantiated(Transform& instance);

    int _instantiatedObjectsCount = 0;
    bool _reportObjectNames;
    std::string _instantiatedObjectsString;  ///< Names since the last sample, each followed by a comma.
    std::vector<std::string> _stringEntries;
};

}  // namespace zemlin
