/*
 * Implements reading, writing and resizing over one block of bytes, with a single position that
 * reads and writes share.
 */
#include "storage/streams/BufferStream.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace zemlin {
namespace {

std::size_t NotNegative(std::int64_t value, const char* parameter) {
    if (value < 0) {
        throw ArgumentRangeError("Value cannot be negative.", parameter);
    }
    return static_cast<std::size_t>(value);
}

}  // namespace

Bytes BufferStream::TakeContents() {
    // Otherwise the next write would leave a gap of zeros before its data.
    _position = 0;
    return std::exchange(_bytes, {});
}

void BufferStream::SetLength(std::int64_t length) {
    _bytes.resize(NotNegative(length, "length"));
    _position = std::min(_position, _bytes.size());
}

void BufferStream::SetPosition(std::int64_t position) {
    _position = NotNegative(position, "position");
}

std::size_t BufferStream::Read(std::span<std::uint8_t> buffer) {
    // The position may lie past the end, where subspan is not allowed. Clamped, the rest is empty
    // and the read answers 0.
    const ByteView rest = ByteView(_bytes).subspan(std::min(_position, _bytes.size()));
    const std::size_t count = std::min(buffer.size(), rest.size());
    std::copy_n(rest.begin(), count, buffer.begin());
    _position += count;
    return count;
}

void BufferStream::Write(ByteView bytes) {
    // Five bytes with the position at 3 become 7 after a write of 4. A write that stays inside the
    // data keeps the size.
    _bytes.resize(std::max(_bytes.size(), _position + bytes.size()));
    std::ranges::copy(bytes, _bytes.data() + _position);
    _position += bytes.size();
}

}  // namespace zemlin
