#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>
#include <openssl/sha.h>

namespace zemlin {

enum class HexCase { Lower, Upper };

/// The SHA-1 digest of a text in hexadecimal, worked out by OpenSSL, to check what the game and its servers sign.
inline std::string Sha1Hex(std::string_view text, HexCase hexCase = HexCase::Lower) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += hexCase == HexCase::Upper ? fmt::format("{:02X}", byte) : fmt::format("{:02x}", byte);
    }
    return hex;
}

}  // namespace zemlin
