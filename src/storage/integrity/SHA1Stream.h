#pragma once

#include <optional>

#include "engine/platform/codecs/Digest.h"
#include "storage/streams/Stream.h"

namespace zemlin {

/// Passes bytes from or to another stream, and takes the SHA-1 of a salt followed by all of them.
class SHA1Stream final : public Stream {
public:
    enum class Mode { Read, Write };

    static constexpr int HASH_SIZE = 20;
    static constexpr int BUFFER_SIZE = 128;

    SHA1Stream(Stream& stream, Mode mode, ByteView salt = {}, int bufferSize = BUFFER_SIZE);

    /// From now on bytes still pass, but no longer count.
    void FinalizeHash();
    const Bytes& Hash() const;
    /// In bits.
    int HashSize() const;

    bool CanRead() const override { return _sha1 && _mode == Mode::Read && _stream.CanRead(); }
    bool CanWrite() const override { return _sha1 && _mode == Mode::Write && _stream.CanWrite(); }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;
    void Flush() override;
    /// Leaves the other stream open.
    void Dispose() override { _sha1.reset(); }

private:
    void RequireOpen() const;
    void Feed(ByteView bytes);
    void HashPending();

    Stream& _stream;
    Mode _mode;
    std::optional<Digest> _sha1;  ///< None once disposed.
    std::size_t _bufferSize;
    Bytes _buffer;  ///< Small pieces are gathered here, to spare the digest a call for each.
    std::optional<Bytes> _hash;
};

}  // namespace zemlin
