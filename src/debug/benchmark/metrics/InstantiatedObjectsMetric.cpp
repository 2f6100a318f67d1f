/*
 * Counts the objects that pools create, by listening to the pool manager's event instead of
 * looking at each frame. The handler adds to a count and, if asked to, a string of names; Sample
 * moves both into lists and starts them afresh. Initialize subscribes and Cleanup unsubscribes, so
 * the two must be called in pairs.
 */
#include "debug/benchmark/metrics/InstantiatedObjectsMetric.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/PoolManager.h"

namespace zemlin {

void InstantiatedObjectsMetric::Initialize(int initialSampleCount) {
    BenchmarkMetric::Initialize(initialSampleCount);
    PoolManager::OnObjectInstantiated.Add(this, &InstantiatedObjectsMetric::PoolManager_OnObjectInstantiated);
}

void InstantiatedObjectsMetric::Cleanup() {
    BenchmarkMetric::Cleanup();
    _instantiatedObjectsCount = 0;
    _instantiatedObjectsString.clear();
    _stringEntries.clear();
    PoolManager::OnObjectInstantiated.Remove(this, &InstantiatedObjectsMetric::PoolManager_OnObjectInstantiated);
}

void InstantiatedObjectsMetric::PoolManager_OnObjectInstantiated(Transform& instance) {
    ++_instantiatedObjectsCount;
    if (_reportObjectNames) {
        _instantiatedObjectsString += instance.Name() + ",";
    }
}

void InstantiatedObjectsMetric::Sample() {
    _samples.push_back(std::exchange(_instantiatedObjectsCount, 0));
    if (_reportObjectNames && !_instantiatedObjectsString.empty()) {
        // The frame number is that of the sample, not of the creation. Two objects named A and B
        // sampled at frame 120 give "{FRAME=120: A,B,}". Periods without new objects add no entry,
        // so this list can be shorter than the counts.
        _stringEntries.push_back("{FRAME=" + std::to_string(Time::Frame()) + ": " + _instantiatedObjectsString + "}");
        _instantiatedObjectsString.clear();
    }
}

std::vector<std::string> InstantiatedObjectsMetric::Serialize() const {
    std::vector<std::string> cells = BenchmarkMetric::Serialize();
    if (_reportObjectNames) {
        std::string names;
        for (std::size_t index = 0; index < _stringEntries.size(); ++index) {
            // The separator goes before each entry but the first, so none trails at the end.
            names += (index > 0 ? std::string(1, Benchmark::SeparatorCharacter()) : "") + _stringEntries[index];
        }
        cells.push_back(names);
    }
    return cells;
}

}  // namespace zemlin
