#pragma once

#include <utility>

#include "storage/streams/Stream.h"

namespace zemlin {

/// A stream over bytes in memory, which grow as they are written. It starts at the first byte.
class BufferStream final : public Stream {
public:
    BufferStream() = default;
    explicit BufferStream(Bytes bytes) : _bytes(std::move(bytes)) {}
    explicit BufferStream(ByteView bytes) : _bytes(bytes.begin(), bytes.end()) {}

    const Bytes& Contents() const { return _bytes; }
    /// Leaves the stream empty.
    Bytes TakeContents();

    bool CanRead() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanWrite() const override { return true; }

    std::int64_t Length() const override { return static_cast<std::int64_t>(_bytes.size()); }
    void SetLength(std::int64_t length) override;
    std::int64_t Position() const override { return static_cast<std::int64_t>(_position); }
    void SetPosition(std::int64_t position) override;

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    Bytes _bytes;
    std::size_t _position = 0;  ///< May lie beyond the end; a write there fills the gap with zeros.
};

}  // namespace zemlin
