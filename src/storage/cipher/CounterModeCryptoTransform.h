#pragma once

#include "engine/platform/codecs/Aes.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// AES in counter mode, for pieces of any size. It is its own inverse.
class CounterModeCryptoTransform {
public:
    /// Throws unless it is one block long.
    static void CheckCounter(const Shared<Bytes>& counter);

    /// The counter is one big-endian number, and is advanced in place: whoever shares it sees that.
    CounterModeCryptoTransform(ByteView key, Shared<Bytes> counter);

    /// `output` may be the same memory as `input`, and must be at least as long. Answers the number of bytes.
    std::size_t TransformBlock(ByteView input, std::span<std::uint8_t> output);
    Bytes TransformFinalBlock(ByteView input);

    /// Skips that many bytes of the keystream.
    void Seek(std::int64_t distance);

private:
    bool NeedMoreXorMaskBytes() const { return _usedMaskBytes == _xorMask.size(); }
    void EncryptCounterThenIncrement();
    std::uint8_t NextMaskByte();

    Aes _counterEncryptor;
    Shared<Bytes> _counter;
    Aes::Block _xorMask{};
    std::size_t _usedMaskBytes = Aes::BLOCK_SIZE;
};

}  // namespace zemlin
