#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/text/Format.h"
#include "foundation/random/SemiRandomlyOrderedList.h"
#include "foundation/random/WeightRandomizedContainer.h"

namespace zemlin {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int Weight() const = 0;
};

/// `T` is a `Ref` or a `Shared`.
template <class T>
class WeightedObject : public IWeighted {
public:
    static void Describe(TypeBuilder<WeightedObject>& type) {
        type.Field("_weight", &WeightedObject::_weight).Field("_object", &WeightedObject::_object);
    }

    WeightedObject() = default;
    WeightedObject(T object, int weight) : _weight(weight), _object(std::move(object)) {}

    int Weight() const override { return _weight; }
    const T& Object() const { return _object; }

private:
    int _weight = 1;
    T _object;
};

/// Weighted objects to pick from, through a bag that holds each as often as its weight, or by a fresh weighted draw.
/// Slots may be empty; `Entries` leaves those out.
template <class TWeighted, class T>
class WeightRandomizedOrderedContainter {
public:
    using Slot = Shared<TWeighted>;

    static void Describe(TypeBuilder<WeightRandomizedOrderedContainter>& type) {
        type.Field("_weightedObjects", &WeightRandomizedOrderedContainter::_weightedObjects)
            .Field("Name", &WeightRandomizedOrderedContainter::Name);
    }

    bool IsEmpty() const { return std::ranges::count(_weightedObjects, Slot()) == Count(); }
    /// Empty slots too.
    int Count() const { return static_cast<int>(_weightedObjects.size()); }
    Slot& operator[](int index) { return _weightedObjects.at(index); }

    std::vector<Slot> Entries() const {
        std::vector<Slot> entries = _weightedObjects;
        std::erase(entries, nullptr);
        return entries;
    }

    /// A bag that has been built does not get it.
    void Add(Slot item) { _weightedObjects.push_back(std::move(item)); }

    void Clear() {
        _weightedObjects.clear();
        _weightedRandomizedObjects.Clear();
        _randomlyOrderedObjects.Clear();
    }

    template <class Test>
    Slot Find(const Test& predicate) const {
        const auto found =
            std::ranges::find_if(_weightedObjects, [&](const Slot& entry) { return entry && predicate(*entry); });
        return found != _weightedObjects.end() ? *found : nullptr;
    }

    /// Without one, everything can be picked.
    void SetPickEvaluator(Delegate<bool(const T&)> evaluator) { _pickEvaluator = std::move(evaluator); }

    void BuildRandomlyOrderedList(QuexRandom& random) {
        for (const Slot& entry : Entries()) {
            for (int copy = 0; entry->Object() && copy < entry->Weight(); ++copy) {
                _randomlyOrderedObjects.Add(entry->Object());
            }
        }
        _randomlyOrderedObjects.Reset(random);
    }

    /// When nothing that waits can be picked, falls back on what was handed out, without taking it.
    T PickSemiRandomlyOrdered(QuexRandom& random) {
        if (_randomlyOrderedObjects.IsEmpty() && !IsEmpty()) {
            BuildRandomlyOrderedList(random);
        }
        return _randomlyOrderedObjects.GetNextMatchingOrReused(random,
                                                               [this](const T& object) { return CanPick(object); });
    }

    T PickRandomPrefab(QuexRandom& random) {
        _weightedRandomizedObjects.Clear();
        for (const Slot& entry : _weightedObjects) {
            if (entry && CanPick(entry->Object())) {
                _weightedRandomizedObjects.Add(entry->Object(), entry->Weight());
            }
        }
        return _weightedRandomizedObjects.GetRandom(random);
    }

    std::string ToString() const {
        return Format("[WeightRandomizedContainter: Name={1}, Empty={0}]", IsEmpty(), Name);
    }

    std::string Name;

private:
    bool CanPick(const T& object) const { return !_pickEvaluator || _pickEvaluator(object); }

    std::vector<Slot> _weightedObjects;
    WeightRandomizedContainer<T> _weightedRandomizedObjects;
    SemiRandomlyOrderedList<T> _randomlyOrderedObjects;
    Delegate<bool(const T&)> _pickEvaluator;
};

}  // namespace zemlin
