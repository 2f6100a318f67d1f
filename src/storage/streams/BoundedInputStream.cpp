/*
 * Limits how much can be read from a borrowed stream, which must outlive this one and is not
 * closed by it.
 */
#include "storage/streams/BoundedInputStream.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace zemlin {
namespace {

constexpr const char* READ_ONLY = "Writing not supported.";

}  // namespace

// A negative length counts as zero, which puts the end at the very start.
BoundedInputStream::BoundedInputStream(Stream& inner, int length) : _inner(inner), _length(std::max(length, 0)) {
    if (!inner.CanRead()) {
        throw ArgumentError("Stream is not readable.", "stream");
    }
}

void BoundedInputStream::SetLength(std::int64_t) {
    throw NotSupportedError(READ_ONLY);
}

std::size_t BoundedInputStream::Read(std::span<std::uint8_t> buffer) {
    // With a length of 10 and 8 bytes read, a buffer of 4 is cut to 2. The count never passes the
    // length, so the difference can't go negative and become a huge size.
    const std::size_t count =
        _inner.Read(buffer.first(std::min<std::size_t>(buffer.size(), _length - _numberOfBytesRead)));
    _numberOfBytesRead += static_cast<int>(count);
    return count;
}

void BoundedInputStream::Write(ByteView) {
    throw NotSupportedError(READ_ONLY);
}

}  // namespace zemlin
