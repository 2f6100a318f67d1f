/*
 * Names content by the first 16 bytes of its SHA-256 digest, written as 32 lowercase hex digits; a
 * tree is hashed through its baked encoding, so trees that encode alike share a hash.
 */
#include "bake/core/Hash.h"

#include <fmt/core.h>

#include "engine/assets/BakedFile.h"
#include "engine/platform/codecs/Digest.h"

namespace bake {

using namespace engine;

std::string HashOf(ByteView bytes) {
    constexpr std::size_t BYTES_KEPT = 16;
    const Bytes digest = Digest::Of(DigestKind::Sha256, bytes);
    std::string hash;
    for (const std::uint8_t byte : ByteView(digest).first(BYTES_KEPT)) {
        hash += fmt::format("{:02x}", byte);
    }
    return hash;
}

std::string HashOfTree(const Value& tree) {
    return HashOf(BakedFile::Encode(tree));
}

}  // namespace bake
