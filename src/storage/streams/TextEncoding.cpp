#include "storage/streams/TextEncoding.h"

#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteWriter.h"
#include "storage/streams/UnbufferedStreamReader.h"
#include "storage/streams/Utf16.h"

namespace zemlin {
namespace {

constexpr int LAST_ASCII = 0x7F;

void WriteUtf16(ByteWriter& writer, int character) {
    if (character < utf16::FIRST_PAIRED) {
        writer.Write<std::uint16_t>(character);
        return;
    }
    const int bits = character - utf16::FIRST_PAIRED;
    writer.Write<std::uint16_t>(utf16::HIGH_BASE + (bits >> utf16::BITS_PER_UNIT));
    writer.Write<std::uint16_t>(utf16::LOW_BASE + (bits & utf16::UNIT_MASK));
}

}  // namespace

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return ToBytes(text);
    }
    BufferStream input(AsBytes(text));
    BufferStream output;
    UnbufferedStreamReader reader(input);
    ByteWriter writer(output);
    for (int character = reader.Read(); character != Stream::END; character = reader.Read()) {
        if (encoding == TextEncoding::Utf16) {
            WriteUtf16(writer, character);
        } else {
            writer.Write<std::uint8_t>(character <= LAST_ASCII ? character : '?');
        }
    }
    return output.TakeContents();
}

}  // namespace zemlin
