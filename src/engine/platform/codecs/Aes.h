#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/runtime/Bytes.h"

namespace engine {

/// The AES block cipher under one key. Modes of operation are built on it.
class Aes {
public:
    static constexpr int BLOCK_SIZE = 16;
    using Block = std::array<std::uint8_t, BLOCK_SIZE>;

    /// Throws `ArgumentError` unless the key has 16, 24 or 32 bytes.
    explicit Aes(ByteView key);

    Block Encrypt(const Block& block);

private:
    std::unique_ptr<void, void (*)(void*)> _context;
};

/// For keys. Unlike the game's random numbers, these can't be seeded or foreseen.
Bytes SecureRandomBytes(int count);

}  // namespace engine
