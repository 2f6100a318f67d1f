#pragma once

#include <array>

#include "foundation/random/QuexRandom.h"

namespace zemlin {

/// A shuffled bag. What it hands out comes back reshuffled, but only behind the few entries that are still waiting, so
/// nothing repeats at once. Where it has nothing to give, it gives a default `T`.
template <class T>
class SemiRandomlyOrderedList {
public:
    bool IsEmpty() const { return TotalEntries() == 0; }
    int TotalEntries() const { return static_cast<int>(_readyEntries.size() + _usedEntries.size()); }

    std::vector<T>& ReadyEntries() { return _readyEntries; }
    std::vector<T>& UsedEntries() { return _usedEntries; }
    std::vector<T>& AllEntries() { return _allEntries; }

    void Build(const std::vector<T>& sourceList, QuexRandom& random) {
        for (const T& entry : sourceList) {
            Add(entry);
        }
        Reset(random);
    }

    /// Without shuffling.
    void Add(const T& entry) {
        _readyEntries.push_back(entry);
        _allEntries.push_back(entry);
    }

    void Clear() { *this = {}; }

    void Reset(QuexRandom& random) {
        Regenerate(random);
        random.Shuffle(_readyEntries);
    }

    T GetNext(QuexRandom& random) { return _readyEntries.empty() ? T() : Consume(_readyEntries.front(), random); }

    /// Each distinct entry is tested once, however often it is in the bag.
    template <class Test>
    T GetNextMatching(QuexRandom& random, const Test& matchSelector) {
        for (auto entry = _readyEntries.begin(); entry != _readyEntries.end(); ++entry) {
            const bool wasTested = std::find(_readyEntries.begin(), entry, *entry) != entry;
            if (!wasTested && matchSelector(*entry)) {
                return Consume(*entry, random);
            }
        }
        return T();
    }

    /// Failing `GetNextMatching`, a match among the entries handed out already, from a fresh shuffle of them. It
    /// stays handed out, so a strict test still gets something that it accepts.
    template <class Test>
    T GetNextMatchingOrReused(QuexRandom& random, const Test& matchSelector) {
        if (T next = GetNextMatching(random, matchSelector)) {
            return next;
        }
        random.Shuffle(_usedEntries);
        const auto found = std::ranges::find_if(_usedEntries, matchSelector);
        return found != _usedEntries.end() ? *found : T();
    }

    T Consume(T entry, QuexRandom& random) {
        if (const auto waiting = std::ranges::find(_readyEntries, entry); waiting != _readyEntries.end()) {
            _readyEntries.erase(waiting);
        }
        _usedEntries.push_back(entry);
        RegenerateIfNeeded(random);
        return entry;
    }

    void RegenerateIfNeeded(QuexRandom& random) {
        const std::size_t ready = _readyEntries.size();
        const std::size_t used = _usedEntries.size();
        if ((ready <= 3 && used >= 4) || (ready <= 2 && used >= 3) || ready <= 1) {
            Regenerate(random);
        }
    }

    void Regenerate(QuexRandom& random) {
        random.Shuffle(_usedEntries);
        _readyEntries.insert(_readyEntries.end(), _usedEntries.begin(), _usedEntries.end());
        _usedEntries.clear();
    }

    /// A development check: how often each of four entries comes in 10,000 hand-outs.
    static std::array<int, 4> TestUniformity() {
        constexpr int HAND_OUTS = 10000;
        QuexRandom random(MakeShared<MTRandomGen>(1337, 0));
        SemiRandomlyOrderedList<int> bag;
        bag.Build({0, 1, 2, 3}, random);
        std::array<int, 4> counts{};
        for (int handOut = 0; handOut < HAND_OUTS; ++handOut) {
            ++counts[bag.GetNext(random)];
        }
        return counts;
    }

private:
    std::vector<T> _readyEntries;
    std::vector<T> _usedEntries;
    std::vector<T> _allEntries;
};

}  // namespace zemlin
