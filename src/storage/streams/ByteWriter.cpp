/*
 * Writes the length of a text in a loop that ends at the first remainder below 128, then the text
 * itself.
 */
#include "storage/streams/ByteWriter.h"

namespace zemlin {

void ByteWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 gives 0xAC, then 0x02; the cast drops the higher bits.
    for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS_PER_BYTE) {
        _stream.WriteByte(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
    }
    _stream.WriteByte(static_cast<std::uint8_t>(length));
    _stream.Write(AsBytes(text));
}

}  // namespace zemlin
