/*
 * Turns text into a tree of values by recursive descent, and such a tree back into text. The
 * reader looks one token ahead to pick a parser, and that parser then takes its own text from the
 * first character on. A failed step returns none, each caller passes it up, and the scanner stays
 * where it stopped. DeserializeDom works out the error index and the snippet from that position
 * and keeps both per thread. For output, a subclass of JsonWriter handles the scalar kinds that
 * need their own form and leaves the rest to its base.
 */
#include "storage/json/JsonParser.h"

#include <charconv>
#include <cmath>

#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Scanner.h"
#include "engine/runtime/text/Text.h"
#include "engine/runtime/text/Unicode.h"
#include "storage/json/JsonContext.h"
#include "storage/json/JsonErrors.h"
#include "storage/mapper/JsonWriter.h"
#include "storage/mapper/Nesting.h"

namespace zemlin {

namespace {

// Bytes around an error.
constexpr std::size_t SNIPPET_BEFORE = 5;
constexpr std::size_t SNIPPET_AFTER = 15;

// Both are set when a parse returns, whether it worked or not. A parse that ends in an exception
// leaves them as they were.
thread_local int lastErrorIndex = -1;
thread_local std::string lastErrorSnippet;

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

// Tried from first to last against the start of the remaining text. No spelling begins another, so
// their order does not affect the result. The minus sign stands for the start of a number.
constexpr std::pair<std::string_view, Token> SPELLINGS[] = {
    {"{", Token::CurlyOpen}, {"}", Token::CurlyClose}, {"[", Token::SquaredOpen}, {"]", Token::SquaredClose},
    {":", Token::Colon},     {",", Token::Comma},      {"\"", Token::String},     {"-", Token::Number},
    {"true", Token::True},   {"false", Token::False},  {"null", Token::Null},
};

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// The whole text must be digits: 1F gives 31, while 1G stops at the G and is refused, as is an
// empty text. A 0x prefix is not understood here, so the caller cuts it off first.
std::uint64_t ParseHex(std::string_view digits) {
    std::uint64_t number = 0;
    const auto [end, problem] = std::from_chars(digits.begin(), digits.end(), number, 16);
    if (problem == std::errc::result_out_of_range) {
        throw OverflowError("The hexadecimal number '" + std::string(digits) + "' is too large.");
    }
    if (problem != std::errc() || end != digits.end()) {
        throw FormatError("'" + std::string(digits) + "' is no hexadecimal number.");
    }
    return number;
}

/// Each step gives none for a failure, which ends the whole parse.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    std::size_t BytesLeft() const { return _text.Rest().size(); }

    // The depth counts the brackets already open around this value, 0 at the top, so
    // MAX_NESTING_DEPTH nested brackets are read and one more fails. A closing bracket, comma or
    // colon in place of a value gives none.
    std::optional<Value> ParseValue(int depth) {
        const Token token = LookAhead();
        switch (token) {
            case Token::CurlyOpen:
                return depth < MAX_NESTING_DEPTH ? ParseObject(depth + 1) : std::nullopt;
            case Token::SquaredOpen:
                return depth < MAX_NESTING_DEPTH ? ParseArray(depth + 1) : std::nullopt;
            case Token::String:
                return ParseString();
            case Token::Number:
                return ParseNumber();
            case Token::True:
            case Token::False:
            case Token::Null:
                NextToken();
                return token == Token::Null ? Value() : Value(token == Token::True);
            default:
                return std::nullopt;
        }
    }

private:
    void EatWhitespace() {
        _text.TakeWhile([](char character) { return IsOneOf(character, " \t\n\r"); });
    }

    // Takes the token away, but of a string just the opening quote and of a number just its start.
    // Strings and numbers are therefore recognised through LookAhead and then read whole by their
    // own parsers.
    Token NextToken() {
        EatWhitespace();
        for (const auto& [spelling, token] : SPELLINGS) {
            if (_text.Skip(spelling)) {
                return token;
            }
        }
        return _text.TakeNumber(1, 1) ? Token::Number : Token::None;
    }

    // Works on a copy, so this reader does not move, not even past whitespace. The copy is cheap,
    // since the scanner is all that a reader holds.
    Token LookAhead() const { return Reader(*this).NextToken(); }

    /// From the opening bracket to the closing one, skipping any commas.
    template <class ParseItem>
    bool ParseItems(Token closer, const ParseItem& parseItem) {
        NextToken();
        // A text that ends before the closer gives Token::None here, which fails the parse instead
        // of looping on.
        for (Token token = LookAhead(); token != closer; token = LookAhead()) {
            // Commas are passed over one by one wherever an item could start, so [1,,2] and [1 2]
            // both give two items.
            if (token == Token::Comma) {
                NextToken();
            } else if (token == Token::None || !parseItem()) {
                return false;
            }
        }
        NextToken();
        return true;
    }

    std::optional<Value> ParseObject(int depth) {
        ValueMap members;
        const bool isWhole = ParseItems(Token::CurlyClose, [&] {
            const auto key = ParseString();
            // The colon is looked for after a whole key alone. A stored null is still a value, so
            // {"a": null} sets its key, while none means that something failed.
            auto value = key && NextToken() == Token::Colon ? ParseValue(depth) : std::nullopt;
            if (value) {
                members.Set(*key, std::move(*value));
            }
            return value.has_value();
        });
        return isWhole ? std::optional<Value>(std::move(members)) : std::nullopt;
    }

    std::optional<Value> ParseArray(int depth) {
        ValueList items;
        const bool isWhole = ParseItems(Token::SquaredClose, [&] {
            auto item = ParseValue(depth);
            if (item) {
                items.push_back(std::move(*item));
            }
            return item.has_value();
        });
        return isWhole ? std::optional<Value>(std::move(items)) : std::nullopt;
    }

    /// In UTF-16 units until the end, since two escapes can make one character.
    std::optional<std::string> ParseString() {
        EatWhitespace();
        _text.Take(1);  // The opening quote, whatever it is.
        std::u16string units;
        while (true) {
            units += Unicode::ToUtf16(_text.TakeUntilAny("\"\\"));
            if (_text.Skip('"')) {
                return Unicode::FromUtf16(units);
            }
            // With neither a quote nor a backslash next, the text has ended inside the string.
            if (!_text.Skip('\\') || !ParseEscape(units)) {
                return std::nullopt;
            }
        }
    }

    /// An unknown escape is dropped.
    bool ParseEscape(std::u16string& units) {
        // The two lists match by position: n is at index 5 in the first, and so is the line feed
        // in the second. An entry added to one needs its partner at the same place in the other.
        constexpr std::string_view ESCAPES = "\"\\/bfnrt";
        constexpr std::u16string_view MEANINGS = u"\"\\/\b\f\n\r\t";
        constexpr std::size_t UNIT_DIGITS = 4;
        std::string_view rest = _text.Rest();
        if (rest.empty()) {
            return false;
        }
        const std::size_t known = ESCAPES.find(rest.front());
        // Takes a whole character rather than a byte, so an unknown escape of several bytes leaves
        // no broken remainder. The lookup above must come first, because this call shortens the
        // rest.
        const char32_t escape = Unicode::TakeFirst(rest);
        _text = Scanner(rest);
        if (known != std::string_view::npos) {
            units += MEANINGS[known];
        } else if (escape == 'u') {
            const std::string_view digits = _text.Take(UNIT_DIGITS);
            if (digits.size() < UNIT_DIGITS) {
                return false;
            }
            // Four digits are at most FFFF, so the cast loses nothing. The escapes D83D and DE00
            // add two units, which become the single character U+1F600 when the string ends.
            units += static_cast<char16_t>(ParseHex(Text::Trimmed(digits)));
        }
        return true;
    }

    Value ParseNumber() {
        constexpr std::size_t INT32_DIGITS = 8;
        EatWhitespace();
        // Takes the longest run of characters that a decimal or hexadecimal number may hold.
        // Whether they form a number is left to the conversions below.
        const std::string_view token =
            _text.TakeWhile([](char character) { return IsOneOf(character, "0123456789+-.abcdefABCDEFxX"); });
        if (token.size() > 2 && (token.starts_with("0x") || token.starts_with("0X"))) {
            const std::uint64_t bits = ParseHex(token.substr(2));
            // The count of digits picks the width, not the size of the number: 0xFFFFFFFF has
            // eight and gives the 32-bit -1, while 0x0FFFFFFFF has nine and gives the 64-bit
            // 4294967295.
            return token.size() - 2 <= INT32_DIGITS ? Value(static_cast<std::int32_t>(bits))
                                                    : Value(static_cast<std::int64_t>(bits));
        }
        // Has to come after the hexadecimal case, since 0x1E holds an E as well.
        const bool isReal = token.find_first_of(".eE") != std::string_view::npos;
        return isReal ? Value(engine::ParseNumber<double>(token)) : Value(engine::ParseNumber<std::int64_t>(token));
    }

    Scanner _text;
};

class Writer : public JsonWriter {
public:
    using JsonWriter::JsonWriter;

private:
    // A date or a GUID gives false, which makes SerializeDom return none. Bytes become a list of
    // numbers, and a decimal becomes a string, so it is also read back as a string.
    bool WriteScalar(const Value& value) override {
        switch (value.Kind()) {
            case ValueKind::Date:
            case ValueKind::Guid:
                return false;
            case ValueKind::Bytes:
                return Write(ValueList(value.AsBytes().begin(), value.AsBytes().end()));
            case ValueKind::Decimal:
                WriteString(value.AsDecimal().ToString());
                return true;
            case ValueKind::UInt64:
            case ValueKind::Float:
            case ValueKind::Double:
                SerializeNumber(value.AsDouble());
                return true;
            default:
                return JsonWriter::WriteScalar(value);
        }
    }

    void SerializeNumber(double number) {
        if (!std::isfinite(number)) {
            throw JsonSerializationException(std::isnan(number) ? "Cannot serialize NaN to JSON."
                                                                : "Cannot serialize infinity to JSON.");
        }
        // Uses 15 digits if they read back as the same number, otherwise 17, which are enough for
        // any double. So 0.1 stays 0.1, but the sum of 0.1 and 0.2 would turn into 0.3 and is
        // written as 0.30000000000000004.
        const std::string brief = FormatNumber(number, "G15");
        WriteRaw(TryParseNumber<double>(brief) == number ? brief : FormatNumber(number, "G17"));
    }
};

}  // namespace

Value JsonParser::DeserializeDom(std::string_view text) {
    Reader reader(text);
    std::optional<Value> tree = reader.ParseValue(0);
    const std::size_t position = text.size() - reader.BytesLeft();
    // The minimum keeps the unsigned subtraction from wrapping near the start: position 3 gives 0,
    // position 12 gives 7.
    const std::size_t snippetStart = position - std::min(position, SNIPPET_BEFORE);
    // The reader stops before the whitespace that precedes a bad token, so for [1, ?] the index is
    // 3, the space, and not 4.
    lastErrorIndex = tree ? -1 : static_cast<int>(position);
    // Up to 5 bytes before the position, the byte at it and 15 after: for position 12 that is
    // bytes 7 to 27, or fewer if the text ends sooner.
    lastErrorSnippet = tree ? "" : text.substr(snippetStart, position + SNIPPET_AFTER + 1 - snippetStart);
    // A failure thus looks like the text null, and the last error index tells the two apart.
    return std::move(tree).value_or(nullptr);
}

std::optional<std::string> JsonParser::SerializeDom(const Value& tree, const Shared<JsonContext>& context) {
    std::string text;
    // The capacity can be changed from outside, and a negative one would turn into a huge unsigned
    // size.
    text.reserve(std::max(BuilderCapacity, 0));
    const JsonLayout layout = context && context->RemoveWhitespace
                                  ? JsonLayout()
                                  : JsonLayout{.indentation = "\t", .breakEmptyObjects = true};
    return Writer(text, layout).Write(tree) ? std::optional(std::move(text)) : std::nullopt;
}

int JsonParser::GetLastErrorIndex() {
    return lastErrorIndex;
}

std::string JsonParser::GetLastErrorSnippet() {
    // The snippet is cut by bytes and may begin or end in the middle of a character, so it is
    // repaired on the way out.
    return Unicode::Repaired(lastErrorSnippet);
}

}  // namespace zemlin
