#pragma once

#include "storage/streams/Stream.h"

namespace zemlin {

inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";  ///< Of UTF-8.

/// A part of `bytes`. Throws an `ArgumentRangeError` that names "offset" or `countName` if it lies outside them.
ByteView CheckedRange(ByteView bytes, int offset, int count, const char* countName = "count");

/// Four bytes, the least significant first.
std::int32_t ReadInt32(Stream& stream);
void WriteInt32(Stream& stream, std::int32_t value);

/// Fills the buffer, or throws `EndOfStreamError`. An empty buffer is an `ArgumentRangeError`.
void ReadFully(Stream& stream, std::span<std::uint8_t> buffer);
void ReadFully(Stream& stream, std::span<std::uint8_t> buffer, int offset, int count);

/// `count` bytes, or fewer if the stream ends first. Safe for a count from outside: memory grows with what arrives.
Bytes ReadUpTo(Stream& stream, std::size_t count);

/// A stream that can seek must stand at its start.
Bytes ReadAllBytes(Stream& stream);

/// The rest of the stream as UTF-8, without a byte-order mark.
std::string ReadAllText(Stream& stream);

/// Answers the number of bytes copied.
std::int64_t CopyTo(Stream& stream, Stream& destination);

}  // namespace zemlin
