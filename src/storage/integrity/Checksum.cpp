/*
 * Computes digests and CRC-32 values of bytes, text and streams. Text is encoded first and then
 * takes the path for bytes, so the same text can give different digests under different encodings.
 */
#include "storage/integrity/Checksum.h"

#include <array>

#include "engine/platform/codecs/Digest.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {

Bytes Checksum::ComputeSHA1(ByteView bytes) {
    return Digest::Of(DigestKind::Sha1, bytes);
}

Bytes Checksum::ComputeMD5(ByteView bytes) {
    return Digest::Of(DigestKind::Md5, bytes);
}

Bytes Checksum::ComputeSHA256(ByteView bytes) {
    return Digest::Of(DigestKind::Sha256, bytes);
}

Bytes Checksum::ComputeSHA1(std::string_view text, TextEncoding encoding) {
    return ComputeSHA1(EncodeText(text, encoding));
}

Bytes Checksum::ComputeMD5(std::string_view text, TextEncoding encoding) {
    return ComputeMD5(EncodeText(text, encoding));
}

Bytes Checksum::ComputeSHA256(std::string_view text, TextEncoding encoding) {
    return ComputeSHA256(EncodeText(text, encoding));
}

std::int32_t Checksum::ComputeCrc32(ByteView bytes) {
    // The cast keeps the 32 bits, so 0xFFFFFFFF comes out as -1.
    return static_cast<std::int32_t>(Crc32(bytes));
}

std::int32_t Checksum::ComputeCrc32(ByteView bytes, int offset, int length) {
    return ComputeCrc32(CheckedRange(bytes, offset, length, "length"));
}

std::int32_t Checksum::ComputeCrc32(Stream& stream) {
    std::array<std::uint8_t, 4096> chunk{};
    std::uint32_t crc = 0;
    while (const std::size_t count = stream.Read(chunk)) {
        // Each piece continues from the CRC of those before, so the stream never has to fit in
        // memory. Only the first `count` bytes are fresh, and an empty stream gives 0.
        crc = Crc32(std::span(chunk).first(count), crc);
    }
    return static_cast<std::int32_t>(crc);
}

}  // namespace zemlin
