/*
 * Gives user data maps their rule that letter case does not matter, and reads the bytes of cloud
 * items. The map type itself does not ignore case, so lookups, changes and removals here all go
 * through FindKey; adding to a map directly could leave two spellings of one key.
 */
#include "cloud/storage/CloudItem.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Text.h"
#include "storage/streams/Stream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

namespace {

// A scan from the front, so the earliest entry wins should the map hold several spellings.
CloudUserDataMap::const_iterator FindKey(const CloudUserDataMap& map, std::string_view key) {
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (Text::EqualsIgnoringCase(entry->first, key)) {
            return entry;
        }
    }
    return map.end();
}

}  // namespace

const std::string* FindUserDataValue(const CloudUserDataMap& map, std::string_view key) {
    const auto entry = FindKey(map, key);
    return entry == map.end() ? nullptr : &entry->second;
}

// A key that is present keeps its first spelling and its place; only the value changes.
void SetUserDataValue(CloudUserDataMap& map, const std::string& key, const std::string& value) {
    const auto entry = FindKey(map, key);
    if (entry == map.end()) {
        map.emplace(key, value);
    } else {
        (map.begin() + (entry - map.cbegin())).value() = value;
    }
}

void RemoveUserDataValue(CloudUserDataMap& map, std::string_view key) {
    const auto entry = FindKey(map, key);
    if (entry != map.end()) {
        map.erase(entry);
    }
}

// For example A=1, b=2, a=3 becomes A=3, b=2.
CloudUserDataMap ToCaseInsensitive(const CloudUserDataMap& map) {
    CloudUserDataMap copy;
    for (const auto& [key, value] : map) {
        SetUserDataValue(copy, key, value);
    }
    return copy;
}

void CloudUserData::Add(const std::string& key, const std::string& value) {
    if (FindUserDataValue(_map, key)) {
        throw ArgumentError("An item with the same key has already been added: " + key, "key");
    }
    _map.emplace(key, value);
}

const std::string& CloudUserData::operator[](std::string_view key) const {
    if (const std::string* value = FindUserDataValue(_map, key)) {
        return *value;
    }
    throw KeyNotFoundError("The user data has no key " + std::string(key) + ".");
}

// An item with an empty stream gives an empty array, which differs from none.
std::optional<Bytes> CloudItemExtensions::GetBytes(const ICloudItem& item) {
    const std::unique_ptr<Stream> stream = item.GetDataStream();
    if (!stream) {
        return std::nullopt;
    }
    Bytes bytes = ReadAllBytes(*stream);
    stream->Dispose();
    return bytes;
}

std::int32_t CloudItemExtensions::WriteToStream(const ICloudItem& item, Stream& stream) {
    if (const std::unique_ptr<Stream> data = item.GetDataStream()) {
        CopyTo(*data, stream);
        data->Dispose();
    }
    // This is the whole length, not the count copied: 5 bytes appended to 10 give 15.
    return static_cast<std::int32_t>(stream.Length());
}

}  // namespace zemlin
