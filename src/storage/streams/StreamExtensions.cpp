/*
 * Helpers that read, write and copy whole pieces of data over streams whose reads may return less
 * than asked. ReadFully insists on the full count and throws if the data ends first, while
 * ReadUpTo returns what there is. The functions that read everything choose between these two.
 * None of them closes a stream.
 */
#include "storage/streams/StreamExtensions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/runtime/Errors.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"

namespace zemlin {
namespace {

constexpr std::size_t CHUNK_SIZE = 1024;
constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

}  // namespace

ByteView CheckedRange(ByteView bytes, int offset, int count, const char* countName) {
    if (offset < 0) {
        throw ArgumentRangeError("Value cannot be negative.", "offset");
    }
    // The subtraction is signed, so an offset past the end leaves a negative room that no count
    // fits. Of 10 bytes, offset 8 with count 3 is refused, while offset 10 with count 0 gives an
    // empty range.
    if (count < 0 || count > std::ssize(bytes) - offset) {
        throw ArgumentRangeError("The range does not fit the data.", countName);
    }
    return bytes.subspan(offset, count);
}

std::int32_t ReadInt32(Stream& stream) {
    return ByteReader(stream).Read<std::int32_t>();
}

void WriteInt32(Stream& stream, std::int32_t value) {
    ByteWriter(stream).Write(value);
}

void ReadFully(Stream& stream, std::span<std::uint8_t> buffer) {
    ReadFully(stream, buffer, 0, static_cast<int>(buffer.size()));
}

void ReadFully(Stream& stream, std::span<std::uint8_t> buffer, int offset, int count) {
    // This also refuses an empty buffer, even for a count of 0, so callers must check for that
    // first.
    if (offset < 0 || offset >= std::ssize(buffer)) {
        throw ArgumentRangeError("The offset lies outside the buffer.", "offset");
    }
    CheckedRange(buffer, offset, count);
    // One read may bring only part of the data, so the loop goes on with what is still missing.
    for (auto missing = buffer.subspan(offset, count); !missing.empty();) {
        const std::size_t arrived = stream.Read(missing);
        if (arrived == 0) {
            throw EndOfStreamError("The data ends early.");
        }
        missing = missing.subspan(arrived);
    }
}

Bytes ReadUpTo(Stream& stream, std::size_t count) {
    Bytes bytes;
    std::size_t filled = 0;
    while (filled < count) {
        if (filled == bytes.size()) {
            // Doubling keeps the memory in step with the data that really arrived, not with the
            // count asked for. For a count of 5000 the sizes are 1024, 2048, 4096 and 5000. The
            // buffer always has room at the read below, so an answer of 0 there means the end.
            bytes.resize(std::min(count, std::max(CHUNK_SIZE, 2 * filled)));
        }
        const std::size_t arrived = stream.Read(std::span(bytes).subspan(filled));
        if (arrived == 0) {
            break;
        }
        filled += arrived;
    }
    bytes.resize(filled);
    return bytes;
}

Bytes ReadAllBytes(Stream& stream) {
    if (!stream.CanSeek()) {
        return ReadUpTo(stream, UNLIMITED);
    }
    // Length covers the whole stream, so a seekable one must stand at its start; from further on,
    // ReadFully would run out of data and throw.
    Bytes bytes(stream.Length());
    // ReadFully would throw for an empty buffer.
    if (!bytes.empty()) {
        ReadFully(stream, bytes);
    }
    return bytes;
}

std::string ReadAllText(Stream& stream) {
    const Bytes bytes = ReadUpTo(stream, UNLIMITED);
    const std::string_view text = AsText(bytes);
    // The mark is dropped only at the very start of what was read; elsewhere it stays in the text.
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

std::int64_t CopyTo(Stream& stream, Stream& destination) {
    std::array<std::uint8_t, CHUNK_SIZE> chunk{};
    std::int64_t total = 0;
    // Copies from the current position until a read answers 0. The destination is not flushed,
    // which is left to the caller.
    while (const std::size_t count = stream.Read(chunk)) {
        destination.Write(std::span(chunk).first(count));
        total += static_cast<std::int64_t>(count);
    }
    return total;
}

}  // namespace zemlin
