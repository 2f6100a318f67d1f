/*
 * Stores a value and raises an event when a new one differs from it; the boolean form derives its
 * value from a list of contributor ids, so Add and Remove report only the first arrival and the
 * last departure.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A value that tells its listeners when it changes.
template <class T>
class Variable {
public:
    explicit Variable(T initialValue = {}) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        // The new value is stored before the comparison and the event, so a listener that reads
        // Value already sees it.
        const T previous = std::exchange(_value, std::move(value));
        if (previous != _value) {
            NotifyOnChange();
        }
    }

    /// Changed or not.
    void FireOnChange() const { NotifyOnChange(); }
    void NotifyOnChange() const { OnChange.Raise(_value); }

    Event<T> OnChange;

private:
    T _value;
};

/// True while anybody contributes to it. Contributors are told apart by identity, and count once.
class VariableBool : private Variable<bool> {
public:
    using Variable::FireOnChange;
    using Variable::NotifyOnChange;
    using Variable::OnChange;
    using Variable::Value;

    void Add(const Object* contributor) {
        if (std::ranges::count(_contributors, contributor->Id()) == 0) {
            _contributors.push_back(contributor->Id());
        }
        SetValue(true);
    }

    void Remove(const Object* contributor) {
        std::erase(_contributors, contributor->Id());
        SetValue(!_contributors.empty());
    }

    void Clear() {
        _contributors.clear();
        SetValue(false);
    }

private:
    std::vector<InstanceId> _contributors;
};

struct ValueChangedEventArgs {
    float NewValue = 0;
    float OldValue = 0;
    // Worked out once, at construction: {5, 3} gives 2, and later writes to the other two fields
    // leave it as it was.
    float DeltaValue = NewValue - OldValue;
};

}  // namespace zemlin
