/*
 * Encrypts and decrypts by XOR with a keystream, which is made by encrypting a counter one block
 * at a time. Mask bytes left over from one call serve the next, so the data may be cut anywhere,
 * but the pieces must come in order.
 */
#include "storage/cipher/CounterModeCryptoTransform.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"

namespace zemlin {

void CounterModeCryptoTransform::CheckCounter(const Shared<Bytes>& counter) {
    if (!counter) {
        throw NullArgumentError("counter");
    }
    if (counter->size() != Aes::BLOCK_SIZE) {
        throw ArgumentError(fmt::format("Counter size must be same as block size (actual: {0}, expected: {1})",
                                        counter->size(), Aes::BLOCK_SIZE));
    }
}

CounterModeCryptoTransform::CounterModeCryptoTransform(ByteView key, Shared<Bytes> counter)
    : _counterEncryptor(key), _counter(std::move(counter)) {
    // Checks the member, because the parameter has been moved from by now.
    CheckCounter(_counter);
}

std::size_t CounterModeCryptoTransform::TransformBlock(ByteView input, std::span<std::uint8_t> output) {
    if (output.size() < input.size()) {
        throw ArgumentError("The output is shorter than the input.", "output");
    }
    for (std::size_t i = 0; i < input.size(); ++i) {
        output[i] = input[i] ^ NextMaskByte();
    }
    return input.size();
}

// Nothing is padded or closed: the keystream simply goes on after it.
Bytes CounterModeCryptoTransform::TransformFinalBlock(ByteView input) {
    Bytes output(input.size());
    TransformBlock(input, output);
    return output;
}

// Counts from the current place and only forwards; zero or less does nothing. On a new transform,
// 20 bytes use up one block of 16 and 4 bytes of a second, so the counter advances by two.
void CounterModeCryptoTransform::Seek(std::int64_t distance) {
    for (; distance > 0; --distance) {
        NextMaskByte();
    }
}

void CounterModeCryptoTransform::EncryptCounterThenIncrement() {
    Aes::Block block{};
    std::copy_n(_counter->begin(), block.size(), block.begin());
    _xorMask = _counterEncryptor.Encrypt(block);
    _usedMaskBytes = 0;

    // Adds one from the last byte, carrying while a byte wraps to zero: an ending of 00 FF becomes
    // 01 00. A counter of all FF starts over at zero.
    for (auto digit = _counter->rbegin(); digit != _counter->rend(); ++digit) {
        if (++*digit != 0) {
            break;
        }
    }
}

std::uint8_t CounterModeCryptoTransform::NextMaskByte() {
    // A new transform counts its mask as used up, so the shared counter is first read when the
    // first byte is needed, not at construction.
    if (NeedMoreXorMaskBytes()) {
        EncryptCounterThenIncrement();
    }
    return _xorMask[_usedMaskBytes++];
}

}  // namespace zemlin
