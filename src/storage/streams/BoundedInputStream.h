#pragma once

#include "storage/streams/Stream.h"

namespace zemlin {

/// The next `length` bytes of another stream, and then the end.
class BoundedInputStream final : public Stream {
public:
    BoundedInputStream(Stream& inner, int length);

    int NumberOfBytesRead() const { return _numberOfBytesRead; }

    bool CanRead() const override { return true; }
    void SetLength(std::int64_t length) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    Stream& _inner;
    int _length;
    int _numberOfBytesRead = 0;
};

}  // namespace zemlin
