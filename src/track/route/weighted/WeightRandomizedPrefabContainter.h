#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Format.h"
#include "foundation/random/SemiRandomlyOrderedList.h"
#include "foundation/random/WeightRandomizedContainer.h"

namespace zemlin {

/// An authored list of weighted templates that route building draws from, by the run's seeded generator.
///
/// The usual draw goes through a bag that holds each template as often as its weight, so that over a run every template
/// comes up in proportion to its weight, as far as the pick rule lets it. The bag is filled at the first draw after it
/// was made or cleared: entries added or weights changed later reach it only after `Clear`. Slots in the list may be
/// empty.
template <class TEntry, class TPrefab>
class WeightRandomizedPrefabContainter {
public:
    using Slot = Shared<TEntry>;
    using Prefab = Ref<TPrefab>;

    static void Describe(TypeBuilder<WeightRandomizedPrefabContainter>& type) {
        type.Field("_weightedPrefabs", &WeightRandomizedPrefabContainter::_weightedPrefabs);
    }

    /// Empty slots are no entries.
    bool IsEmpty() const {
        return std::ranges::none_of(_weightedPrefabs, [](const Slot& entry) { return !!entry; });
    }
    /// Empty slots too.
    int Count() const { return static_cast<int>(_weightedPrefabs.size()); }
    Slot& operator[](int index) { return _weightedPrefabs.at(index); }
    const Slot& operator[](int index) const { return _weightedPrefabs.at(index); }

    /// In list order, without the empty slots.
    std::vector<Slot> Entries() const {
        std::vector<Slot> entries = _weightedPrefabs;
        std::erase(entries, Slot());
        return entries;
    }

    int GetTotalWeight() const {
        int total = 0;
        for (const Slot& entry : Entries()) {
            total += entry->Weight;
        }
        return total;
    }

    void Add(Slot entry) { _weightedPrefabs.push_back(std::move(entry)); }
    bool Contains(const Slot& entry) const {
        return std::ranges::find(_weightedPrefabs, entry) != _weightedPrefabs.end();
    }
    bool Contains(const Prefab& prefab) const {
        return std::ranges::any_of(_weightedPrefabs,
                                   [&](const Slot& entry) { return entry && entry->Prefab == prefab; });
    }

    void Clear() {
        _weightedPrefabs.clear();
        _weightedRandomizedPrefabs.Clear();
        _randomlyOrderedPrefabs.Clear();
    }

    /// Drops the empty slots and the entries whose template is missing.
    void RemoveEmptyEntries() {
        for (int index = Count() - 1; index >= 0; --index) {
            if (!_weightedPrefabs[index] || !_weightedPrefabs[index]->Prefab) {
                _weightedPrefabs.erase(_weightedPrefabs.begin() + index);
            }
        }
    }

    /// Without one, every template may be picked.
    void SetPickEvaluator(Delegate<bool(const Prefab&)> evaluator) { _pickEvaluator = std::move(evaluator); }

    void BuildRandomlyOrderedPrefabList(QuexRandom& random) {
        for (const Slot& entry : Entries()) {
            for (int copy = 0; entry->Prefab && copy < entry->Weight; ++copy) {
                _randomlyOrderedPrefabs.Add(entry->Prefab);
            }
        }
        _randomlyOrderedPrefabs.Reset(random);
    }

    /// The first template in the bag that the pick rule accepts. When it accepts none of those, one that was drawn
    /// already, without drawing it again; null when it accepts nothing at all.
    Prefab PickSemiRandomlyOrderedPrefab(QuexRandom& random) {
        if (_randomlyOrderedPrefabs.IsEmpty() && !IsEmpty()) {
            BuildRandomlyOrderedPrefabList(random);
        }
        return _randomlyOrderedPrefabs.GetNextMatchingOrReused(
            random, [this](const Prefab& prefab) { return CanPick(prefab); });
    }

    /// A fresh weighted draw among the templates that the pick rule accepts.
    Prefab PickRandomPrefab(QuexRandom& random) {
        _weightedRandomizedPrefabs.Clear();
        for (const Slot& entry : Entries()) {
            if (CanPick(entry->Prefab)) {
                _weightedRandomizedPrefabs.Add(entry->Prefab, entry->Weight);
            }
        }
        return _weightedRandomizedPrefabs.GetRandom(random);
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string ToString() const { return Format("[WeightRandomizedPrefabs: Name={1}, Empty={0}]", IsEmpty(), _name); }

private:
    bool CanPick(const Prefab& prefab) const { return !_pickEvaluator || _pickEvaluator(prefab); }

    std::vector<Slot> _weightedPrefabs;
    WeightRandomizedContainer<Prefab> _weightedRandomizedPrefabs;
    SemiRandomlyOrderedList<Prefab> _randomlyOrderedPrefabs;
    Delegate<bool(const Prefab&)> _pickEvaluator;
    std::string _name;
};

}  // namespace zemlin
