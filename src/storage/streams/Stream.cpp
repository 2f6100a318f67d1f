/*
 * Supplies the defaults that a kind of stream inherits for what it doesn't support, each of which
 * throws. Seek and ReadByte are built on the virtual methods, so they work once those are
 * overridden.
 */
#include "storage/streams/Stream.h"

#include "engine/runtime/Errors.h"

namespace zemlin {
namespace {

[[noreturn]] void ThrowCannotSeek() {
    throw NotSupportedError("Seeking not supported.");
}

}  // namespace

std::int64_t Stream::Length() const {
    ThrowCannotSeek();
}

void Stream::SetLength(std::int64_t) {
    ThrowCannotSeek();
}

std::int64_t Stream::Position() const {
    ThrowCannotSeek();
}

void Stream::SetPosition(std::int64_t) {
    ThrowCannotSeek();
}

std::int64_t Stream::Seek(std::int64_t offset, Origin origin) {
    // Length and Position are asked for only when the origin needs them. With a length of 10, an
    // offset of -3 from the end gives 7; a negative result is left to SetPosition to judge.
    const std::int64_t base = origin == Origin::Start ? 0 : origin == Origin::Current ? Position() : Length();
    SetPosition(base + offset);
    return base + offset;
}

std::size_t Stream::Read(std::span<std::uint8_t>) {
    throw NotSupportedError("Stream is not readable.");
}

int Stream::ReadByte() {
    std::uint8_t byte = 0;
    // A byte comes back as 0 to 255, so it can't be mistaken for END, which is -1.
    return Read({&byte, 1}) == 0 ? END : byte;
}

void Stream::Write(ByteView) {
    throw NotSupportedError("Stream is not writable.");
}

void Stream::ThrowDisposed() {
    throw DisposedError("Object is disposed.");
}

}  // namespace zemlin
