#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>
#include <openssl/sha.h>

namespace engine {

enum class HexLetters { Lower, Upper };

/// The SHA-1 digest of a text in hexadecimal, worked out by OpenSSL, to check the signatures that servers write.
inline std::string Sha1Hex(std::string_view text, HexLetters letters = HexLetters::Lower) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += letters == HexLetters::Upper ? fmt::format("{:02X}", byte) : fmt::format("{:02x}", byte);
    }
    return hex;
}

}  // namespace engine
