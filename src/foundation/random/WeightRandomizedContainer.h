#pragma once

#include "foundation/random/QuexRandom.h"

namespace zemlin {

/// Picks by weight. The draw includes the total, so the first entry has one chance more than its weight; the track is
/// tuned with that.
template <class T>
class WeightRandomizedContainer {
public:
    bool IsEmpty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }

    void Clear() {
        _entries.clear();
        _accumulatedWeight = 0;
    }

    /// A weight of 0 is left out.
    void Add(T object, int weight) {
        if (weight != 0) {
            _accumulatedWeight += weight;
            _entries.push_back({std::move(object), _accumulatedWeight});
        }
    }

    /// An empty one still draws, and gives a default `T`.
    T GetRandom(QuexRandom& random) const {
        const int draw = random.Range(0, _accumulatedWeight + 1);
        const auto winner = std::ranges::find_if(
            _entries, [draw](const WeightedEntry& entry) { return entry.AccumulatedWeight >= draw; });
        return winner != _entries.end() ? winner->WeightedObject : T();
    }

private:
    struct WeightedEntry {
        T WeightedObject;
        int AccumulatedWeight = 0;
    };

    std::vector<WeightedEntry> _entries;
    int _accumulatedWeight = 0;
};

}  // namespace zemlin
