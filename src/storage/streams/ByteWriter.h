#pragma once

#include <bit>
#include <string_view>
#include <type_traits>

#include "storage/streams/Stream.h"

namespace zemlin {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

/// Writes the game's binary records. Numbers are little-endian. A text is its UTF-8 bytes after their count, which
/// takes seven bits a byte, the lowest first.
class ByteWriter {
public:
    static constexpr int LENGTH_BITS_PER_BYTE = 7;
    static constexpr std::uint8_t LENGTH_CONTINUES = 0x80;

    explicit ByteWriter(Stream& stream) : _stream(stream) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    void Write(T value) {
        _stream.Write({reinterpret_cast<const std::uint8_t*>(&value), sizeof(value)});
    }

    /// Without their count.
    void WriteBytes(ByteView bytes) { _stream.Write(bytes); }
    void WriteText(std::string_view text);

private:
    Stream& _stream;
};

}  // namespace zemlin
