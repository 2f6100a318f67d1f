#include "storage/streams/UnbufferedStreamReader.h"

#include <bit>
#include <climits>
#include <utility>

#include "engine/runtime/text/Unicode.h"

namespace zemlin {
namespace {

constexpr int REPLACEMENT = Unicode::REPLACEMENT;
constexpr int LONGEST_UTF8 = 4;

// UTF-16 spreads a character beyond U+FFFF over a high and a low unit.
constexpr int PAIR_MASK = ~0x3FF;
constexpr int HIGH_UNIT = 0xD800;
constexpr int LOW_UNIT = 0xDC00;

int FirstCharacter(std::string_view text) {
    return static_cast<int>(Unicode::TakeFirst(text));
}

/// 0 for ASCII, 1 for a byte that continues a character, and otherwise the length of the character that it starts.
int LeadingOnes(int byte) {
    return std::countl_one(static_cast<std::uint8_t>(byte));
}

}  // namespace

int UnbufferedStreamReader::Read() {
    return _peekedCharacter ? *std::exchange(_peekedCharacter, std::nullopt) : Decode();
}

int UnbufferedStreamReader::Peek() {
    if (!_stream.CanSeek()) {
        _peekedCharacter = Read();
        return *_peekedCharacter;
    }
    const std::int64_t position = _stream.Position();
    const int character = Decode();
    _stream.SetPosition(position);
    return character;
}

int UnbufferedStreamReader::Decode() {
    if (_encoding == TextEncoding::Ascii) {
        const int byte = NextUnit();
        return byte == Stream::END || LeadingOnes(byte) == 0 ? byte : '?';
    }
    return _encoding == TextEncoding::Utf8 ? DecodeUtf8() : DecodeUtf16();
}

int UnbufferedStreamReader::DecodeUtf8() {
    const int first = NextUnit();
    const int length = LeadingOnes(first);
    if (first == Stream::END || length == 0) {
        return first;
    }
    if (length > LONGEST_UTF8) {
        return REPLACEMENT;
    }
    std::string bytes(1, static_cast<char>(first));
    for (int i = 1; i < length; ++i) {
        const int next = NextUnit();
        if (LeadingOnes(next) != 1) {
            PutBack(next);
            return REPLACEMENT;
        }
        bytes += static_cast<char>(next);
    }
    return FirstCharacter(bytes);
}

int UnbufferedStreamReader::DecodeUtf16() {
    const int first = NextUnit();
    if ((first & PAIR_MASK) != HIGH_UNIT) {
        return (first & PAIR_MASK) == LOW_UNIT ? REPLACEMENT : first;
    }
    const int second = NextUnit();
    if ((second & PAIR_MASK) != LOW_UNIT) {
        PutBack(second);
        return REPLACEMENT;
    }
    return FirstCharacter(
        Unicode::FromUtf16(std::u16string{static_cast<char16_t>(first), static_cast<char16_t>(second)}));
}

int UnbufferedStreamReader::NextUnit() {
    if (_unitPutBack) {
        return *std::exchange(_unitPutBack, std::nullopt);
    }
    int unit = 0;
    for (int i = 0; i < UnitSize(); ++i) {
        const int byte = _stream.ReadByte();
        if (byte == Stream::END) {
            return Stream::END;
        }
        unit |= byte << (i * CHAR_BIT);
    }
    return unit;
}

void UnbufferedStreamReader::PutBack(int unit) {
    if (unit == Stream::END) {
        return;
    }
    if (_stream.CanSeek()) {
        _stream.Seek(-UnitSize(), Stream::Origin::Current);
    } else {
        _unitPutBack = unit;
    }
}

}  // namespace zemlin
