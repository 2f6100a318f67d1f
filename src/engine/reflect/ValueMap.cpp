/*
 * Keeps entries in a vector in the order they were added, and finds them by a plain scan while
 * there are at most eight, or through a hash table of positions beyond that. Each change to the
 * vector's layout must be followed by an update of the table, or lookups would land on wrong
 * entries.
 */
#include <bit>

#include "engine/reflect/Value.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"

namespace engine {

namespace {

constexpr std::size_t LARGEST_WITHOUT_INDEX = 8;

bool KeysMatch(std::string_view a, std::string_view b, bool ignoreCase) {
    return a == b || (ignoreCase && Text::EqualsIgnoringCase(a, b));
}

// Keys that match must hash alike, so this follows the same case rule as `KeysMatch`.
std::size_t HashKey(std::string_view key, bool ignoreCase) {
    return ignoreCase ? Text::HashIgnoringCase(key) : std::hash<std::string_view>()(key);
}

}  // namespace

// A repeated key keeps its first place and takes the last value.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
}

ValueMap ValueMap::WithKeyCase(bool ignoreCase) {
    ValueMap map;
    map._ignoreCase = ignoreCase;
    return map;
}

const Value* ValueMap::Find(std::string_view key) const {
    const Entry* entry = FindEntry(key);
    return entry ? &entry->second : nullptr;
}

Value* ValueMap::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

Value& ValueMap::Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
        return *present = std::move(value);
    }
    return Append(key, std::move(value));
}

Value& ValueMap::Add(std::string_view key, Value value) {
    if (Contains(key)) {
        throw ArgumentError("The key '" + std::string(key) + "' is in the map already.", "key");
    }
    return Append(key, std::move(value));
}

bool ValueMap::Remove(std::string_view key) {
    const Entry* entry = FindEntry(key);
    if (!entry) {
        return false;
    }
    _entries.erase(_entries.begin() + (entry - begin()));
    // Erasing moves later entries down, which makes their stored positions stale.
    RebuildIndex();
    return true;
}

void ValueMap::Clear() {
    _entries.clear();
    _index.clear();
}

const ValueMap::Entry* ValueMap::FindEntry(std::string_view key) const {
    if (_index.empty()) {
        for (const Entry& entry : *this) {
            if (KeysMatch(entry.first, key, _ignoreCase)) {
                return &entry;
            }
        }
        return nullptr;
    }
    const std::size_t mask = _index.size() - 1;
    // The table's size is a power of two, so the mask wraps the probe round. At least half the
    // slots are empty, which guarantees an end.
    for (std::size_t slot = HashKey(key, _ignoreCase) & mask; _index[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& entry = _entries[_index[slot] - 1];
        if (KeysMatch(entry.first, key, _ignoreCase)) {
            return &entry;
        }
    }
    return nullptr;
}

Value& ValueMap::Append(std::string_view key, Value value) {
    _entries.emplace_back(std::string(key), std::move(value));
    // Keeps the table at most half full. The ninth entry creates 64 slots, which serve up to 32
    // entries; the 33rd makes it 256. Small maps also come through here, and the rebuild leaves
    // their table empty.
    if (_entries.size() * 2 > _index.size()) {
        RebuildIndex();
    } else {
        AddToIndex(_entries.size() - 1);
    }
    return _entries.back().second;
}

void ValueMap::AddToIndex(std::size_t position) {
    const std::size_t mask = _index.size() - 1;
    std::size_t slot = HashKey(_entries[position].first, _ignoreCase) & mask;
    while (_index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    _index[slot] = static_cast<std::uint32_t>(position + 1);
}

void ValueMap::RebuildIndex() {
    _index.clear();
    if (_entries.size() <= LARGEST_WITHOUT_INDEX) {
        return;
    }
    _index.resize(std::bit_ceil(_entries.size() * 4));
    for (std::size_t position = 0; position < _entries.size(); ++position) {
        AddToIndex(position);
    }
}

}  // namespace engine
