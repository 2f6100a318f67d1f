/*
 * Declares stateless helpers that take checksums of bytes, of text and, for CRC-32, of streams.
 */
#pragma once

#include "storage/streams/Stream.h"
#include "storage/streams/TextEncoding.h"

namespace zemlin {

class Checksum {
public:
    static Bytes ComputeSHA1(ByteView bytes);
    static Bytes ComputeMD5(ByteView bytes);
    static Bytes ComputeSHA256(ByteView bytes);

    // The encoding decides which bytes are hashed, so both sides of a comparison must use the same
    // one.
    static Bytes ComputeSHA1(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
    static Bytes ComputeMD5(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
    static Bytes ComputeSHA256(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

    /// Signed, as records store it.
    static std::int32_t ComputeCrc32(ByteView bytes);
    // Covers only the `length` bytes that start at `offset`.
    static std::int32_t ComputeCrc32(ByteView bytes, int offset, int length);
    /// Reads the stream to its end.
    static std::int32_t ComputeCrc32(Stream& stream);
};

}  // namespace zemlin
