/*
 * Computes message digests and HMACs through OpenSSL, and CRC-32 through zlib. A `Digest` starts
 * its context in the constructor, takes bytes in `Add` and gives the result in `Finish`; `Of` runs
 * these steps for bytes that are all at hand. `Check` turns a failed OpenSSL call into an
 * exception.
 */
#include "engine/platform/codecs/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include "engine/runtime/Errors.h"

namespace engine {
namespace {

const EVP_MD* Algorithm(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5:
            return EVP_md5();
        case DigestKind::Sha1:
            return EVP_sha1();
        case DigestKind::Sha256:
            return EVP_sha256();
    }
    // Reached only by a value cast from outside the enumerators.
    throw ArgumentError("Unknown digest.", "kind");
}

EVP_MD_CTX* AsContext(void* context) {
    return static_cast<EVP_MD_CTX*>(context);
}

void Check(bool succeeded) {
    if (!succeeded) {
        throw InvalidOperationError("The digest could not be computed.");
    }
}

}  // namespace

Bytes Digest::Of(DigestKind kind, ByteView bytes) {
    Digest digest(kind);
    digest.Add(bytes);
    return digest.Finish();
}

Bytes Digest::Hmac(DigestKind kind, ByteView key, ByteView bytes) {
    const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();  // Null would mean "no key set".
    // There is room for the longest digest, and the code is then cut to what was written: 32 bytes
    // for SHA-256.
    Bytes code(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    Check(
        HMAC(Algorithm(kind), keyBytes, static_cast<int>(key.size()), bytes.data(), bytes.size(), code.data(), &size));
    code.resize(size);
    return code;
}

// The pointer is held as `void*`, so the deleter has to cast it back for OpenSSL.
Digest::Digest(DigestKind kind)
    : _context(EVP_MD_CTX_new(), [](void* context) { EVP_MD_CTX_free(AsContext(context)); }) {
    // A failed allocation stops at the null test, before OpenSSL is given the context. If this
    // throws, `_context` is already a complete member and is released.
    Check(_context && EVP_DigestInit_ex(AsContext(_context.get()), Algorithm(kind), nullptr));
}

void Digest::Add(ByteView bytes) {
    Check(EVP_DigestUpdate(AsContext(_context.get()), bytes.data(), bytes.size()));
}

Bytes Digest::Finish() {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(AsContext(_context.get()), digest.data(), &size));
    digest.resize(size);
    return digest;
}

// `crc32_z` takes a `size_t` length, so large inputs aren't cut. `Crc32(b, Crc32(a))` equals the
// checksum of `a` followed by `b`.
std::uint32_t Crc32(ByteView bytes, std::uint32_t before) {
    // Given a null pointer, zlib would start afresh.
    return bytes.empty() ? before : static_cast<std::uint32_t>(crc32_z(before, bytes.data(), bytes.size()));
}

}  // namespace engine
