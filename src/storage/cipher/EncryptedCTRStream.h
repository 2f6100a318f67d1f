#pragma once

#include <memory>

#include "storage/cipher/CounterModeCryptoTransform.h"
#include "storage/streams/Stream.h"

namespace zemlin {

/// A file enciphered with AES-128 in counter mode, which can be appended to in pieces of any size. It starts with its
/// first counter block and its key, in the clear: that is its format, so it obscures but keeps no secret.
class EncryptedCTRStream final : public Stream {
public:
    static constexpr int HeaderSize = 32;
    static constexpr int KeySize = 16;

    /// Continues what the stream holds, which it must then be able to read. Without a whole header it starts afresh.
    /// The stream must stand at its start.
    static std::unique_ptr<EncryptedCTRStream> WriteStream(std::unique_ptr<Stream> stream);
    /// A stream without a whole header yields nothing.
    static std::unique_ptr<EncryptedCTRStream> ReadStream(std::unique_ptr<Stream> stream);

    ~EncryptedCTRStream() override { Dispose(); }

    bool CanRead() const override { return _stream && !_isWriting; }
    bool CanWrite() const override { return _stream && _isWriting; }

    // Neither counts the header.
    std::int64_t Length() const override { return Wrapped().Length() - HeaderSize; }
    std::int64_t Position() const override { return Wrapped().Position() - HeaderSize; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    void Flush() override { Wrapped().Flush(); }
    void Dispose() override;

private:
    EncryptedCTRStream(std::unique_ptr<Stream> stream, ByteView header, bool isWriting);

    Stream& Wrapped() const;

    std::unique_ptr<Stream> _stream;
    CounterModeCryptoTransform _transform;
    bool _isWriting;
};

}  // namespace zemlin
