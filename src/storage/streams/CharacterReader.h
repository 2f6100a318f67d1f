#pragma once

#include <string_view>

namespace zemlin {

/// A source of text, one character at a time.
class CharacterReader {
public:
    virtual ~CharacterReader() = default;

    /// The next code point, or `Stream::END`.
    virtual int Read() = 0;
    /// What `Read` will answer.
    virtual int Peek() = 0;
};

/// Reads UTF-8 text that lies in memory, and that outlives the cursor.
class TextCursor final : public CharacterReader {
public:
    explicit TextCursor(std::string_view text) : _rest(text) {}

    int Read() override;
    int Peek() override { return TextCursor(_rest).Read(); }

private:
    std::string_view _rest;
};

}  // namespace zemlin
