#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/text/Format.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

enum class MatchType { Is, EndsWith, BeginsWith, Contains };

/// The two text formats of the older servers, and some helpers. Property text is "[key] value [key] value"; a set list
/// is "(a;b);(c;d)".
class StringUtility {
public:
    using Properties = OrderedMap<std::string, std::string>;

    struct KeyValuePair {
        std::string key;
        std::string value;
        std::size_t end = 0;  ///< Where the next pair starts.
    };

    /// Never fails: malformed text ends the reading. What stands before the first key is ignored.
    static Properties ParseProperties(std::string_view text);
    static std::optional<KeyValuePair> GetNextKeyValuePair(std::string_view text, std::size_t start);
    /// The first such character; `npos` also if that one follows a backslash, without looking further.
    static std::size_t NonEscapedIndexOf(std::string_view text, std::size_t start, char character);
    /// Leaves out empty keys and values, and escapes nothing.
    static std::string FormatProperties(const Properties& properties);

    static std::vector<std::vector<std::string>> ParseSets(std::string_view text);

    static std::string ToHexString(ByteView bytes, bool lowerCase = false);
    // Both throw `ArgumentError`.
    static Bytes FromHexString(std::string_view text);
    static int ParseHexDigit(char digit);

    template <class Elements>
    static std::string ArrayToString(const Elements& elements, std::string_view separator = ", ") {
        std::string text;
        std::string_view before;
        for (const auto& element : elements) {
            text.append(std::exchange(before, separator)).append(ToText(element));
        }
        return text;
    }

    /// Logs an error unless the text names a member, in any case.
    static void ValidateEnumValueString(const EnumTable& members, std::string_view text, bool mayBeNullOrEmpty,
                                        std::string_view variableName);

    static bool Match(std::string_view text, std::string_view pattern, MatchType matchType, bool ignoreCase);

    /// At any kind of line break, keeping empty lines.
    static std::vector<std::string> SplitStringOnNewlines(std::string_view text);
};

}  // namespace zemlin
