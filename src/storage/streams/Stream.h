#pragma once

#include <cstdint>
#include <span>

#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A source or a sink of bytes. What a kind of stream can't do throws `NotSupportedError`.
///
/// A stream that is given another by reference only borrows it; one that takes a `std::unique_ptr` closes it too.
class Stream {
public:
    enum class Origin { Start, Current, End };

    static constexpr int END = -1;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    virtual bool CanRead() const { return false; }
    virtual bool CanSeek() const { return false; }
    virtual bool CanWrite() const { return false; }

    virtual std::int64_t Length() const;
    virtual void SetLength(std::int64_t length);
    virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t position);
    /// Answers the new position.
    std::int64_t Seek(std::int64_t offset, Origin origin);

    /// Answers how many bytes it read: perhaps fewer than asked for, and 0 only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer);
    /// The next byte, or `END`.
    int ReadByte();

    virtual void Write(ByteView bytes);
    void WriteByte(std::uint8_t byte) { Write({&byte, 1}); }

    virtual void Flush() {}
    /// Closes it before its destructor does. Harmless when repeated.
    virtual void Dispose() {}

protected:
    [[noreturn]] static void ThrowDisposed();
};

}  // namespace zemlin
