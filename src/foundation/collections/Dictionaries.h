#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/text/Format.h"
#include "foundation/collections/CollectionExtensions.h"

namespace zemlin {

/// A view of a map that others may go on changing. Changing it through the view does not compile.
template <class Key, class T>
using ReadOnlyDictionary = Shared<const OrderedMap<Key, T>>;

/// A map that content gives as a list of keys and a list of values, so that a key can be of any type.
template <class Key, class T>
class SerializableDictionary : public OrderedMap<Key, T> {
public:
    static constexpr const char* ErrorMsgFormat =
        "There are {0} keys and {1} values after deserialization. Make surethat both key and value types are "
        "serializable.";

    static void Describe(TypeBuilder<SerializableDictionary>& type) {
        type.Property("_keys", &SerializableDictionary::Keys, &SerializableDictionary::LoadKeys)
            .Property("_values", &SerializableDictionary::Values, &SerializableDictionary::LoadValues);
    }

private:
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        std::ranges::transform(*this, std::back_inserter(keys), &std::pair<Key, T>::first);
        return keys;
    }

    std::vector<T> Values() const {
        std::vector<T> values;
        std::ranges::transform(*this, std::back_inserter(values), &std::pair<Key, T>::second);
        return values;
    }

    void LoadKeys(std::vector<Key> keys) { _loadedKeys = std::move(keys); }

    void LoadValues(std::vector<T> values) {
        this->clear();
        if (_loadedKeys.size() != values.size()) {
            throw FormatError(Format(ErrorMsgFormat, _loadedKeys.size(), values.size()));
        }
        for (std::size_t index = 0; index < values.size(); ++index) {
            if (!this->emplace(_loadedKeys[index], std::move(values[index])).second) {
                throw ArgumentError("A key is given twice.", "_keys");
            }
        }
    }

    std::vector<Key> _loadedKeys;
};

}  // namespace zemlin
