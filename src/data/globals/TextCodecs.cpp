/*
 * Reads and writes the comma, semicolon and dash text of the legacy maps. For an enum map, reading
 * cuts the text into pieces, looks each name up in an EnumTable and collects the member's int with
 * its value; the header's templates then cast those ints back to the enum and fill the map.
 * Writing goes the other way, with Append adding one entry at a time to the same string. Nothing
 * is kept between calls.
 */
#include "data/globals/TextCodecs.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"

namespace zemlin {

namespace {

/// A last piece without a partner is dropped.
std::vector<std::pair<std::string, std::string>> SplitIntoPairs(std::string_view text) {
    const std::vector<std::string> pieces = Text::Split(text, ',');
    std::vector<std::pair<std::string, std::string>> pairs;
    // Written as index + 1 because size() - 1 would wrap around for an empty vector. "a,1,b" has
    // three pieces: index 0 makes a pair, and index 2 ends the loop because 3 < 3 is false.
    for (std::size_t index = 0; index + 1 < pieces.size(); index += 2) {
        pairs.emplace_back(pieces[index], pieces[index + 1]);
    }
    return pairs;
}

/// By its exact name: the table's own parser would also take a number, or blanks around the name.
std::optional<int> FindMember(const EnumTable& members, std::string_view name) {
    const auto found = std::ranges::find(members.Entries(), name, &EnumTable::Entry::name);
    return found == members.Entries().end() ? std::nullopt : std::optional(found->value);
}

std::optional<int> ReadInt(std::string_view text) {
    const std::optional<int> number = TryParseNumber<int>(text);
    if (!number) {
        Globals::LogError("Source string could not parse int");
    }
    return number;
}

std::optional<bool> ReadBool(std::string_view text) {
    const std::optional<bool> flag = TryParseBool(text);
    if (!flag) {
        Globals::LogError("Source string could not parse bool");
    }
    return flag;
}

// An unknown name is dropped before its value is parsed, so it logs nothing; a known name with a
// bad value is logged and dropped. With members a and b, "a,1,zz,x,b,q" gives one entry for a and
// one log line, for q. Repeated names stay as separate entries here, and the last one wins in
// Rekeyed.
template <class T>
auto ReadPairs(std::string_view text, const EnumTable& members, std::optional<T> (*readValue)(std::string_view)) {
    std::vector<std::pair<int, T>> entries;
    for (const auto& [name, valueText] : SplitIntoPairs(text)) {
        const std::optional<int> member = FindMember(members, name);
        if (const std::optional<T> value = member ? readValue(valueText) : std::nullopt) {
            entries.emplace_back(*member, *value);
        }
    }
    return entries;
}

// The comma goes in front of every pair but the first, which is recognised by the text still being
// empty.
void AppendPair(std::string& text, std::string_view name, std::string_view value) {
    text.append(text.empty() ? "" : ",").append(name).append(",").append(value);
}

}  // namespace

TextCodecs::TextMap TextCodecs::convertStringToStringStringDictionary(std::string_view text) {
    TextMap map;
    for (const auto& [key, value] : SplitIntoPairs(text)) {
        // A repeated key keeps its last value.
        map[key] = value;
    }
    return map;
}

std::string TextCodecs::convertStringStringDictionaryToString(const TextMap& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        // A comma inside a key or value would shift the pairs after it on reading.
        AppendPair(text, key, value);
    }
    return text;
}

std::vector<int> TextCodecs::convertAllStringToInt(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    for (const std::string& text : texts) {
        numbers.push_back(ParseNumber<int>(text));
    }
    return numbers;
}

std::vector<bool> TextCodecs::convertAllStringToBool(const std::vector<std::string>& texts) {
    std::vector<bool> flags;
    for (const std::string& text : texts) {
        // Unlike ReadBool, a bad text ends the whole conversion: skipping it would shift the later
        // flags away from their inputs.
        const std::optional<bool> flag = TryParseBool(text);
        if (!flag) {
            throw FormatError(Format("'{0}' is neither true nor false.", text));
        }
        flags.push_back(*flag);
    }
    return flags;
}

std::vector<std::string> TextCodecs::convertAllIntToString(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) {
        texts.push_back(FormatNumber(number));
    }
    return texts;
}

std::vector<std::string> TextCodecs::convertAllBoolToString(const std::vector<bool>& flags) {
    std::vector<std::string> texts;
    for (const bool flag : flags) {
        texts.push_back(ToText(flag));
    }
    return texts;
}

TextCodecs::Entries<int> TextCodecs::ReadInts(std::string_view text, const EnumTable& members) {
    return ReadPairs(text, members, &ReadInt);
}

TextCodecs::Entries<bool> TextCodecs::ReadBools(std::string_view text, const EnumTable& members) {
    return ReadPairs(text, members, &ReadBool);
}

TextCodecs::Entries<std::vector<int>> TextCodecs::ReadLists(std::string_view text, const EnumTable& members) {
    Entries<std::vector<int>> entries;
    for (const std::string& piece : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(piece, '-');
        // The minus sign is also the separator, so "a--1" splits into three parts and the whole
        // entry is skipped.
        const std::optional<int> member = parts.size() == 2 ? FindMember(members, parts[0]) : std::nullopt;
        if (!member) {
            continue;
        }
        std::vector<int> numbers;
        for (const std::string& number : Text::Split(parts[1], ',')) {
            // A number that does not parse is logged and becomes 0, so the ones after it keep
            // their index: "a-1,x,3" gives 1, 0, 3.
            numbers.push_back(ReadInt(number).value_or(0));
        }
        entries.emplace_back(*member, std::move(numbers));
    }
    return entries;
}

void TextCodecs::Append(std::string& text, std::string_view name, int number) {
    AppendPair(text, name, FormatNumber(number));
}

// Without this overload a bool would be promoted to int and written as a number.
void TextCodecs::Append(std::string& text, std::string_view name, bool flag) {
    AppendPair(text, name, ToText(flag));
}

void TextCodecs::Append(std::string& text, std::string_view name, const std::vector<int>& numbers) {
    // An empty list would read back as a single 0.
    if (!numbers.empty()) {
        text.append(text.empty() ? "" : ";").append(name).append("-");
        text.append(Text::Join(convertAllIntToString(numbers), ","));
    }
}

}  // namespace zemlin
