/*
 * Forwards stream calls to a borrowed stream, which must outlive the wrapper. There is no separate
 * position, so whatever the borrower reads or seeks moves the original too. Dispose stays the
 * base's empty one; any other virtual added to Stream needs forwarding here, or the base's default
 * would answer.
 */
#pragma once

#include "storage/streams/Stream.h"

namespace zemlin {

/// Lends a stream to code that would close it: passes on everything but `Dispose`.
class KeepOpenStream : public Stream {
public:
    explicit KeepOpenStream(Stream& stream) : _stream(stream) {}

    bool CanRead() const override { return _stream.CanRead(); }
    bool CanSeek() const override { return _stream.CanSeek(); }
    bool CanWrite() const override { return _stream.CanWrite(); }

    std::int64_t Length() const override { return _stream.Length(); }
    void SetLength(std::int64_t length) override { _stream.SetLength(length); }
    std::int64_t Position() const override { return _stream.Position(); }
    void SetPosition(std::int64_t position) override { _stream.SetPosition(position); }

    std::size_t Read(std::span<std::uint8_t> buffer) override { return _stream.Read(buffer); }
    void Write(ByteView bytes) override { _stream.Write(bytes); }
    // The base's Flush does nothing, so without this a borrower's flush would be lost.
    void Flush() override { _stream.Flush(); }

private:
    Stream& _stream;
};

}  // namespace zemlin
