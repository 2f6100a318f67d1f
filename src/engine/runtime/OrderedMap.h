#pragma once

#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace engine {

// Containers that keep insertion order: for whatever is stored or enumerated. Change a value through `map[key]`,
// `map.at(key)` or an iterator's `value()`.

template <class Key, class T, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedMap =
    tsl::ordered_map<Key, T, Hash, Equal, std::allocator<std::pair<Key, T>>, std::vector<std::pair<Key, T>>>;

template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, Equal, std::allocator<Key>, std::vector<Key>>;

}  // namespace engine
