/*
 * Small helpers for sequences, vectors and maps that work on the caller's container and keep no
 * state of their own. Some build on others: AddRangeDistinct calls AddDistinct, which calls
 * ContainsValue, so one equality test is handed all the way down. Both forms of Shuffle leave the
 * reordering to ShuffleWith and differ in where the random numbers come from.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Random.h"
#include "foundation/random/QuexRandom.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

template <class Sequence, class T, class Equal = std::equal_to<>>
bool ContainsValue(const Sequence& source, const T& value, Equal equal = {}) {
    return std::ranges::any_of(source, [&](const auto& element) { return equal(element, value); });
}

template <class Collection>
bool ValidIndex(const Collection& collection, int index) {
    // With three elements 0 to 2 are valid; an empty collection has no valid index.
    return index >= 0 && index < std::ssize(collection);
}

/// Answers whether it was added.
template <class T, class Equal = std::equal_to<>>
bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& value, Equal equal = {}) {
    // This searches the whole list for each value, so adding many values to a long list gets slow.
    if (ContainsValue(list, value, equal)) {
        return false;
    }
    list.push_back(value);
    return true;
}

/// Answers whether all were added.
template <class T, class Equal = std::equal_to<>>
bool AddRangeDistinct(std::vector<T>& list, const std::vector<T>& values, Equal equal = {}) {
    bool addedAll = true;
    for (const T& value : values) {
        // `&=` does not stop at the first duplicate, so later values are still added: {1, 2} with
        // {2, 3} becomes {1, 2, 3} and the answer is false.
        addedAll &= AddDistinct(list, value, equal);
    }
    return addedAll;
}

/// Into an ascending list; behind equal elements only at its end.
template <class T>
void AddSorted(std::vector<T>& list, const std::type_identity_t<T>& item) {
    // Adding 2 to {1, 2, 3} puts it before the 2 already there, while adding 3 puts it behind the
    // last. The binary search relies on the list being sorted already.
    const bool goesLast = list.empty() || !(item < list.back());
    list.insert(goesLast ? list.end() : std::lower_bound(list.begin(), list.end(), item), item);
}

/// Of elements that have a `Clone()`.
template <class T>
std::vector<Shared<T>> Clone(const std::vector<Shared<T>>& list) {
    std::vector<Shared<T>> clones;
    for (const Shared<T>& element : list) {
        clones.push_back(element->Clone());
    }
    return clones;
}

template <class Sequence>
auto GetRandomElement(const Sequence& elements) {
    if (std::empty(elements)) {
        throw ArgumentRangeError("There is no element to pick.", "elements");
    }
    // The element is returned as a copy, not as a reference into the sequence.
    return *std::next(std::begin(elements), TRandom::Range(0, static_cast<int>(std::size(elements))));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    ShuffleWith(list, [](int count) { return TRandom::Range(0, count); });
}

/// One seed gives one order, on every device.
template <class T>
void Shuffle(std::vector<T>& list, int seed) {
    RandomStream stream(static_cast<std::uint32_t>(seed));
    ShuffleWith(list, [&](int count) { return stream.Between(0, count); });
}

/// Does nothing if either lies beyond the end; throws if either is negative.
template <class T>
void SwitchPlaces(std::vector<T>& list, int i, int j) {
    // This test comes before the one for negatives, so in a list of three, -1 with 9 returns
    // quietly, while -1 with 1 throws.
    if (i >= std::ssize(list) || j >= std::ssize(list)) {
        return;
    }
    if (i < 0 || j < 0) {
        throw ArgumentRangeError("An index cannot be negative.", i < 0 ? "i" : "j");
    }
    std::iter_swap(list.begin() + i, list.begin() + j);
}

template <class Map>
void AddOrSet(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// Throws for a repeated key.
template <class Key, class T>
OrderedMap<Key, T> ToDictionary(const std::vector<std::pair<Key, T>>& pairs) {
    OrderedMap<Key, T> map(pairs.begin(), pairs.end());
    // The map keeps one entry for each key, so a repeat shows as a smaller size: three pairs with
    // two different keys leave two entries.
    if (map.size() != pairs.size()) {
        throw ArgumentError("A key is given twice.", "pairs");
    }
    return map;
}

template <class Map>
auto ToKeyValueList(const Map& map) {
    return std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>>(map.begin(), map.end());
}

/// The test is given each pair of key and value.
template <class Map, class Test>
void RemoveWhere(Map& map, const Test& predicate) {
    // The loop runs over a copy of the pairs, so erasing from the map cannot upset it.
    for (const auto& pair : ToKeyValueList(map)) {
        if (predicate(pair)) {
            map.erase(pair.first);
        }
    }
}

/// Null unless the key is there and its value tests true.
template <class Map>
const typename Map::mapped_type* TryGetValueNotNull(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    // The value itself is tested as true or false, so a stored null or zero counts as missing. The
    // pointer leads into the map and holds only while that entry stays in place.
    return found != map.end() && found->second ? &found->second : nullptr;
}

template <class Map>
const std::string* TryGetValueNotNullOrEmpty(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() && !found->second.empty() ? &found->second : nullptr;
}

}  // namespace zemlin
