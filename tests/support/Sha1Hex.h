#pragma once

#include <string>
#include <string_view>

#include <openssl/sha.h>

#include "engine/runtime/text/Encodings.h"

namespace engine {

/// The SHA-1 digest of a text in hexadecimal, worked out by OpenSSL, to check the signatures that servers write.
inline std::string Sha1Hex(std::string_view text, HexCase letters = HexCase::Lower) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return EncodeHex(ByteView(digest, SHA_DIGEST_LENGTH), letters);
}

}  // namespace engine
