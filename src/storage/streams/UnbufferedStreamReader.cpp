#include "storage/streams/UnbufferedStreamReader.h"

#include <array>
#include <bit>
#include <climits>
#include <utility>

#include <utf8proc.h>

#include "storage/streams/Utf16.h"

namespace zemlin {
namespace {

constexpr int REPLACEMENT = 0xFFFD;
constexpr int LONGEST_UTF8 = 4;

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
    std::array<std::uint8_t, LONGEST_UTF8> bytes = {static_cast<std::uint8_t>(first)};
    for (int i = 1; i < length; ++i) {
        const int next = NextUnit();
        if (LeadingOnes(next) != 1) {
            PutBack(next);
            return REPLACEMENT;
        }
        bytes[i] = static_cast<std::uint8_t>(next);
    }
    utf8proc_int32_t character = 0;
    return utf8proc_iterate(bytes.data(), length, &character) > 0 ? character : REPLACEMENT;
}

int UnbufferedStreamReader::DecodeUtf16() {
    const int first = NextUnit();
    if (!utf16::IsHigh(first)) {
        return utf16::IsLow(first) ? REPLACEMENT : first;
    }
    const int second = NextUnit();
    if (!utf16::IsLow(second)) {
        PutBack(second);
        return REPLACEMENT;
    }
    return utf16::FIRST_PAIRED + ((first & utf16::UNIT_MASK) << utf16::BITS_PER_UNIT) + (second & utf16::UNIT_MASK);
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
