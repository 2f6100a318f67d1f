/*
 * Reads and writes bracketed property text, reads parenthesised sets, and offers helpers for
 * hexadecimal text, enum names and matching. ParseProperties takes one pair at a time from
 * GetNextKeyValuePair and resumes at the end that it reports, so malformed text merely stops the
 * walk and the pairs read so far are kept. NonEscapedIndexOf decides which brackets count.
 */
#include "foundation/text/StringUtility.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/DisplayText.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

}  // namespace

StringUtility::Properties StringUtility::ParseProperties(std::string_view text) {
    Properties properties;
    // Each end lies beyond its start, so the loop always finishes. A repeated key overwrites the
    // earlier value.
    for (auto pair = GetNextKeyValuePair(text, 0); pair; pair = GetNextKeyValuePair(text, pair->end)) {
        properties[pair->key] = pair->value;
    }
    return properties;
}

std::optional<StringUtility::KeyValuePair> StringUtility::GetNextKeyValuePair(std::string_view text,
                                                                              std::size_t start) {
    const std::size_t open = NonEscapedIndexOf(text, start, '[');
    // The test for a missing bracket must come first, because npos + 1 wraps to 0 and would search
    // from the beginning.
    const std::size_t close = open == NOWHERE ? NOWHERE : NonEscapedIndexOf(text, open + 1, ']');
    if (close == NOWHERE) {
        return std::nullopt;
    }
    // npos is the largest size, so min turns it into the text's length and the last value runs to
    // the end. In "[a] 1 [b] 2" the brackets are at 0 and 2 and end is 6, which gives key "a" and
    // value "1" once trimmed.
    const std::size_t end = std::min(NonEscapedIndexOf(text, close + 1, '['), text.size());
    return KeyValuePair{Text::Trim(text.substr(open + 1, close - open - 1)),
                        Text::Trim(text.substr(close + 1, end - close - 1)), end};
}

std::size_t StringUtility::NonEscapedIndexOf(std::string_view text, std::size_t start, char character) {
    const std::size_t index = text.find(character, start);
    // The test for index > 0 guards the look at the character before. That character may lie
    // before start and still counts.
    return index != NOWHERE && index > 0 && text[index - 1] == '\\' ? NOWHERE : index;
}

std::string StringUtility::FormatProperties(const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        if (key.empty() || value.empty()) {
            continue;
        }
        if (key.find_first_of("[]") != NOWHERE) {
            // This only reports; the pair is written all the same.
            QuexDebug::LogError("Property data should not contain '[' and ']' characters");
        }
        text += Format("[{0}]\n{1}\n\n", key, value);
    }
    return text;
}

std::vector<std::vector<std::string>> StringUtility::ParseSets(std::string_view text) {
    // "(a;b);(c;d)" splits into "(a;b" and "c;d)", so only the outermost parentheses remain to be
    // taken off. With a single set, front and back are the same piece and lose one each.
    std::vector<std::string> pieces = Text::Split(text, ");(", EmptyPieces::Drop);
    if (!pieces.empty() && pieces.front().starts_with('(')) {
        pieces.front().erase(0, 1);
    }
    if (!pieces.empty() && pieces.back().ends_with(')')) {
        pieces.back().pop_back();
    }
    std::vector<std::vector<std::string>> sets;
    for (const std::string& piece : pieces) {
        // Empty elements are kept here, so "a;;b" yields three.
        sets.push_back(Text::Split(piece, ';'));
    }
    return sets;
}

std::string StringUtility::ToHexString(ByteView bytes, bool lowerCase) {
    return EncodeHex(bytes, lowerCase ? HexCase::Lower : HexCase::Upper);
}

Bytes StringUtility::FromHexString(std::string_view text) {
    if (auto bytes = TryDecodeHex(text)) {
        return std::move(*bytes);
    }
    throw ArgumentError("The text is not made of pairs of hexadecimal digits.", "text");
}

int StringUtility::ParseHexDigit(char digit) {
    if (const auto value = HexDigitValue(digit)) {
        return *value;
    }
    throw ArgumentError("The character is no hexadecimal digit.", "digit");
}

void StringUtility::ValidateEnumValueString(const EnumTable& members, std::string_view text, bool mayBeNullOrEmpty,
                                            std::string_view variableName) {
    // A failure is only logged, so the caller carries on with the text it has. The names are
    // gathered only then.
    if ((text.empty() && mayBeNullOrEmpty) || members.TryParse(text, true)) {
        return;
    }
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& member : members.Entries()) {
        names.push_back(member.name);
    }
    QuexDebug::LogErrorFormat("{0} must be one of: {1}", variableName, ArrayToString(names));
}

// Each enumerator returns from its case, so the final false is reached only by a value outside the
// enumeration. An empty pattern fits any text in the exact BeginsWith and EndsWith.
bool StringUtility::Match(std::string_view text, std::string_view pattern, MatchType matchType, bool ignoreCase) {
    switch (matchType) {
        case MatchType::Is:
            return ignoreCase ? Text::EqualsIgnoringCase(text, pattern) : text == pattern;
        case MatchType::EndsWith:
            return ignoreCase ? Text::EndsWithIgnoringCase(text, pattern) : text.ends_with(pattern);
        case MatchType::BeginsWith:
            return ignoreCase ? Text::StartsWithIgnoringCase(text, pattern) : text.starts_with(pattern);
        case MatchType::Contains:
            return ignoreCase ? Text::ContainsIgnoringCase(text, pattern) : Text::Contains(text, pattern);
    }
    return false;
}

std::vector<std::string> StringUtility::SplitStringOnNewlines(std::string_view text) {
    // Unifying first makes "\r\n" count as one break: "a\r\n\r\nb" gives "a", an empty line and
    // "b".
    return Text::Split(UnifyNewlines(text), '\n');
}

}  // namespace zemlin
