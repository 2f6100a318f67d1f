#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/Bytes.h"

namespace engine {

enum class DigestKind { Md5, Sha1, Sha256 };

/// A digest of bytes that arrive in pieces.
class Digest {
public:
    static Bytes Of(DigestKind kind, ByteView bytes);
    static Bytes Hmac(DigestKind kind, ByteView key, ByteView bytes);

    explicit Digest(DigestKind kind);

    void Add(ByteView bytes);
    /// Nothing may be added afterwards.
    Bytes Finish();

private:
    std::unique_ptr<void, void (*)(void*)> _context;
};

/// The standard CRC-32. To continue one over more bytes, pass it as `before`.
std::uint32_t Crc32(ByteView bytes, std::uint32_t before = 0);

}  // namespace engine
