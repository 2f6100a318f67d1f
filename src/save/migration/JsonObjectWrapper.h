#pragma once

#include <string>
#include <string_view>

#include "storage/mapper/JsonObject.h"

namespace zemlin {

/// A JSON object that remembers the last key read from any of its kind, so that a failure can say where it was.
class JsonObjectWrapper {
public:
    static inline std::string lastLoadedKey;

    explicit JsonObjectWrapper(const Value& json) : _object(json) {}

    /// The key's value, or `defaultValue` when the key is missing. A value of another kind throws.
    template <class T>
    T Get(std::string_view key, T defaultValue = T()) const {
        lastLoadedKey = key;
        return _object.HasKey(key) ? _object.Get<T>(key) : std::move(defaultValue);
    }

    const Value& operator[](std::string_view key) const {
        lastLoadedKey = key;
        return _object[key];
    }

private:
    JsonObject _object;
};

}  // namespace zemlin
