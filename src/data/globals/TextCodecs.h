#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The text forms in which legacy saves hold their maps, used as members of `Globals`. Pairs are "a,1,b,2" and lists
/// are "a-1,2;b-3". Nothing is escaped, so a list can't hold a negative number.
///
/// The map readers never fail: they skip an unknown name, and log a value that does not parse.
class TextCodecs {
public:
    using TextMap = OrderedMap<std::string, std::string>;

    static TextMap convertStringToStringStringDictionary(std::string_view text);
    static std::string convertStringStringDictionaryToString(const TextMap& map);

    template <DescribedEnum E>
    static OrderedMap<E, int> convertStringToEnumIntDictionary(std::string_view text) {
        return Rekeyed<E>(ReadInts(text, EnumTableOf(E())));
    }
    template <DescribedEnum E>
    static OrderedMap<E, bool> convertStringToEnumBoolDictionary(std::string_view text) {
        return Rekeyed<E>(ReadBools(text, EnumTableOf(E())));
    }
    template <DescribedEnum E>
    static OrderedMap<E, std::vector<int>> convertStringToEnumIntArrayDictionary(std::string_view text) {
        return Rekeyed<E>(ReadLists(text, EnumTableOf(E())));
    }

    template <DescribedEnum E>
    static std::string convertEnumIntDictionaryToString(const OrderedMap<E, int>& map) {
        return Write(map);
    }
    template <DescribedEnum E>
    static std::string convertEnumBoolDictionaryToString(const OrderedMap<E, bool>& map) {
        return Write(map);
    }
    template <DescribedEnum E>
    static std::string convertEnumIntArrayDictionaryToString(const OrderedMap<E, std::vector<int>>& map) {
        return Write(map);
    }

    // Both throw at the first text that does not parse.
    static std::vector<int> convertAllStringToInt(const std::vector<std::string>& texts);
    static std::vector<bool> convertAllStringToBool(const std::vector<std::string>& texts);

    static std::vector<std::string> convertAllIntToString(const std::vector<int>& numbers);
    static std::vector<std::string> convertAllBoolToString(const std::vector<bool>& flags);

private:
    template <class T>
    using Entries = std::vector<std::pair<int, T>>;

    static Entries<int> ReadInts(std::string_view text, const EnumTable& members);
    static Entries<bool> ReadBools(std::string_view text, const EnumTable& members);
    static Entries<std::vector<int>> ReadLists(std::string_view text, const EnumTable& members);

    static void Append(std::string& text, std::string_view name, int number);
    static void Append(std::string& text, std::string_view name, bool flag);
    static void Append(std::string& text, std::string_view name, const std::vector<int>& numbers);

    template <class E, class T>
    static OrderedMap<E, T> Rekeyed(const Entries<T>& entries) {
        OrderedMap<E, T> map;
        for (const auto& [member, value] : entries) {
            map[static_cast<E>(member)] = value;
        }
        return map;
    }

    template <class E, class T>
    static std::string Write(const OrderedMap<E, T>& map) {
        std::string text;
        for (const auto& [member, value] : map) {
            Append(text, EnumName(member), value);
        }
        return text;
    }
};

}  // namespace zemlin
