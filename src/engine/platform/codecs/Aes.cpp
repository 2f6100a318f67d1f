/*
 * Encrypts single blocks with AES through OpenSSL, and draws secure random bytes. The constructor
 * sets the key once, and each Encrypt reuses that context. ECB mode here means the bare cipher:
 * equal blocks give equal results, and any chaining is up to the caller.
 */
#include "engine/platform/codecs/Aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/runtime/Errors.h"

namespace engine {
namespace {

const EVP_CIPHER* CipherFor(ByteView key) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_ecb(), EVP_aes_192_ecb(), EVP_aes_256_ecb()}) {
        // The key's length alone selects the variant: 24 bytes give AES-192.
        if (static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher)) == key.size()) {
            return cipher;
        }
    }
    throw ArgumentError("An AES key has 16, 24 or 32 bytes.", "key");
}

EVP_CIPHER_CTX* AsContext(void* context) {
    return static_cast<EVP_CIPHER_CTX*>(context);
}

}  // namespace

// The context carries its own deleter, so it is freed even when the key is rejected and the
// constructor throws.
Aes::Aes(ByteView key)
    : _context(EVP_CIPHER_CTX_new(), [](void* context) { EVP_CIPHER_CTX_free(AsContext(context)); }) {
    if (!_context || !EVP_EncryptInit_ex(AsContext(_context.get()), CipherFor(key), nullptr, key.data(), nullptr)) {
        throw InvalidOperationError("AES is not available.");
    }
}

Aes::Block Aes::Encrypt(const Block& block) {
    Block encrypted{};
    int size = 0;
    // A whole block comes out of the update at once, so no finishing call is needed and nothing is
    // carried over to the next block.
    if (!EVP_EncryptUpdate(AsContext(_context.get()), encrypted.data(), &size, block.data(), BLOCK_SIZE)) {
        throw InvalidOperationError("A block could not be encrypted.");
    }
    return encrypted;
}

Bytes SecureRandomBytes(int count) {
    Bytes bytes(count);
    // Failure can be 0 or -1, so the result is compared with 1 and not just tested for being
    // nonzero.
    if (RAND_bytes(bytes.data(), count) != 1) {
        throw InvalidOperationError("The system has no secure random numbers to give.");
    }
    return bytes;
}

}  // namespace engine
