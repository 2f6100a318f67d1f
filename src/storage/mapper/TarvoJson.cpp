#include "storage/mapper/TarvoJson.h"

#include <charconv>

#include "engine/runtime/text/Unicode.h"
#include "storage/mapper/ConversionHelper.h"
#include "storage/mapper/JsonWriter.h"
#include "storage/mapper/Nesting.h"
#include "storage/streams/CharacterReader.h"

namespace zemlin {

namespace {

constexpr std::u32string_view WHITE_SPACE = U" \t\n\r";
constexpr std::u32string_view WORD_BREAK = U" \t\n\r{}[],:\"";

constexpr JsonLayout COMPACT{};
constexpr JsonLayout INDENTED{.indentation = "  ", .spaceAfterColon = true};

/// None unless the whole text is one number that fits.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

class TarvoJson::Parser {
public:
    static Value Parse(CharacterReader& json, bool ignoreCase) { return Parser(json, ignoreCase).ParseValue(); }

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD
    };

    Parser(CharacterReader& json, bool ignoreCase) : _json(json), _ignoreCase(ignoreCase) {}

    Value ParseValue() { return ParseByToken(NextToken()); }

    Value ParseByToken(TOKEN token) {
        switch (token) {
            case TOKEN::CURLY_OPEN:
                return ParseObject();
            case TOKEN::SQUARED_OPEN:
                return ParseArray();
            case TOKEN::STRING:
                return ParseString();
            case TOKEN::NUMBER:
                return ParseNumber();
            case TOKEN::TRUE:
                return true;
            case TOKEN::FALSE:
                return false;
            default:
                return {};
        }
    }

    Value ParseObject() {
        const NestingLevel level(_depth);
        ValueMap map = ValueMap::WithKeyCase(_ignoreCase);
        NextChar();
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            if (token == TOKEN::NONE) {
                return {};
            }
            if (token == TOKEN::COMMA) {
                continue;
            }
            const std::string name = ParseString();
            if (NextToken() != TOKEN::COLON) {
                return {};
            }
            NextChar();
            map.Set(name, ParseValue());
        }
        return map;
    }

    Value ParseArray() {
        const NestingLevel level(_depth);
        ValueList list;
        NextChar();
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            // Nothing in an array would ever consume a colon.
            if (token == TOKEN::NONE || token == TOKEN::COLON) {
                return {};
            }
            if (token != TOKEN::COMMA) {
                list.push_back(ParseByToken(token));
            }
        }
        return list;
    }

    /// Takes any first character for the opening quote.
    std::string ParseString() {
        std::string text;
        std::u16string escaped;  // A run of escapes is decoded as one, since two may make a surrogate pair.
        NextChar();
        while (!AtEnd()) {
            const char32_t character = NextChar();
            if (character == '"') {
                break;
            }
            if (character != '\\') {
                text += Unicode::FromUtf16(std::exchange(escaped, {}));
                Unicode::Append(text, character);
            } else if (!AtEnd()) {
                ParseEscape(escaped);
            }
        }
        return text + Unicode::FromUtf16(escaped);
    }

    /// An unknown escape stands for nothing.
    void ParseEscape(std::u16string& units) {
        constexpr std::u32string_view LETTERS = U"\"\\/bfnrt";
        constexpr std::u16string_view MEANINGS = u"\"\\/\b\f\n\r\t";
        const char32_t letter = NextChar();
        if (letter == 'u') {
            units += ParseCodeUnit();
        } else if (const std::size_t known = LETTERS.find(letter); known != LETTERS.npos) {
            units += MEANINGS[known];
        }
    }

    char16_t ParseCodeUnit() {
        std::string digits;
        for (int i = 0; i < 4; ++i) {
            Unicode::Append(digits, NextChar());
        }
        const auto code = ParseWhole<std::uint16_t>(digits, 16);
        if (!code) {
            throw FormatError("'" + digits + "' is not a hexadecimal character code.");
        }
        return *code;
    }

    Value ParseNumber() {
        const std::string word = NextWord();
        if (word.find('.') != word.npos) {
            return ParseWhole<double>(word).value_or(0.0);
        }
        // The writer gives 1E+20 no decimal point.
        if (word.find_first_of("eE") != word.npos) {
            if (const auto number = ParseWhole<double>(word)) {
                return *number;
            }
        }
        return ParseWhole<std::int64_t>(word).value_or(0);
    }

    /// Consumes commas, closing brackets and words. Whatever starts a value or follows a name stays for its reader.
    TOKEN NextToken() {
        if (AtEnd()) {
            return TOKEN::NONE;
        }
        EatWhitespace();
        const char32_t character = PeekChar();
        switch (character) {
            case '"':
                return TOKEN::STRING;
            case ':':
                return TOKEN::COLON;
            case '[':
                return TOKEN::SQUARED_OPEN;
            case '{':
                return TOKEN::CURLY_OPEN;
            case ',':
                return Consume(TOKEN::COMMA);
            case ']':
                return Consume(TOKEN::SQUARED_CLOSE);
            case '}':
                return Consume(TOKEN::CURLY_CLOSE);
            default:
                return character == '-' || (character >= '0' && character <= '9') ? TOKEN::NUMBER : TokenOf(NextWord());
        }
    }

    TOKEN Consume(TOKEN token) {
        NextChar();
        return token;
    }

    static TOKEN TokenOf(std::string_view word) {
        if (word == "true") {
            return TOKEN::TRUE;
        }
        if (word == "false") {
            return TOKEN::FALSE;
        }
        return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
    }

    std::string NextWord() {
        std::string word;
        while (!AtEnd() && !NextIsOneOf(WORD_BREAK)) {
            Unicode::Append(word, NextChar());
        }
        return word;
    }

    void EatWhitespace() {
        while (!AtEnd() && NextIsOneOf(WHITE_SPACE)) {
            NextChar();
        }
    }

    bool NextIsOneOf(std::u32string_view characters) { return characters.find(PeekChar()) != characters.npos; }
    bool AtEnd() { return _json.Peek() < 0; }
    char32_t PeekChar() { return Present(_json.Peek()); }
    char32_t NextChar() { return Present(_json.Read()); }

    static char32_t Present(int character) {
        if (character < 0) {
            throw FormatError("The JSON text ends early.");
        }
        return static_cast<char32_t>(character);
    }

    CharacterReader& _json;
    bool _ignoreCase;
    int _depth = 0;
};

Value TarvoJson::Deserialize(CharacterReader& reader, bool ignoreCase) {
    return Parser::Parse(reader, ignoreCase);
}

Value TarvoJson::Deserialize(std::string_view text, bool ignoreCase) {
    TextCursor reader(text);
    return Deserialize(reader, ignoreCase);
}

void TarvoJson::Serialize(TypedPointer object, std::string& writer, const TarvoSerializerMapping* mapping,
                          bool indent) {
    writer += Serialize(object, mapping, indent);
}

std::string TarvoJson::Serialize(TypedPointer object, const TarvoSerializerMapping* mapping, bool indent) {
    return Serialize(ConversionHelper::ToTree(object, mapping), indent);
}

std::string TarvoJson::Serialize(const Value& tree, bool indent) {
    std::string text;
    JsonWriter(text, indent ? INDENTED : COMPACT).Write(tree);
    return text;
}

}  // namespace zemlin
