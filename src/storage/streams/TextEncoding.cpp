#include "storage/streams/TextEncoding.h"

#include "engine/runtime/text/Unicode.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

constexpr char32_t LAST_ASCII = 0x7F;

}  // namespace

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    BufferStream output;
    ByteWriter writer(output);
    switch (encoding) {
        case TextEncoding::Utf8:
            return ToBytes(text);
        case TextEncoding::Utf16:
            for (const char16_t unit : Unicode::ToUtf16(text)) {
                writer.Write(unit);
            }
            break;
        case TextEncoding::Ascii:
            for (const char32_t character : Unicode::ToUtf32(text)) {
                writer.Write<std::uint8_t>(character <= LAST_ASCII ? character : '?');
            }
            break;
    }
    return output.TakeContents();
}

}  // namespace zemlin
