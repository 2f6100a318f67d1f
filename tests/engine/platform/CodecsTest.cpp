/*
 * Checks digests, AES keys and gzip unpacking against fixed data made elsewhere, so that an error
 * shared by packing and unpacking cannot hide.
 */
#include <gtest/gtest.h>

#include "engine/platform/codecs/Aes.h"
#include "engine/platform/codecs/Deflate.h"
#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"

namespace engine {
namespace {

std::string Hex(ByteView bytes) {
    return EncodeHex(bytes, HexCase::Lower);
}

TEST(Digest, HmacMatchesThePublishedVectors) {
    EXPECT_EQ(Hex(Digest::Hmac(DigestKind::Sha1, AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // An empty key and an empty message are valid input.
    EXPECT_EQ(Hex(Digest::Hmac(DigestKind::Sha1, {}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Aes, RefusesAKeyOfAnotherSize) {
    // One byte short of the smallest AES key.
    EXPECT_THROW(Aes(Bytes(15)), ArgumentError);
}

TEST(Inflate, ReadsAnotherProgramsGzipAndRefusesItCutOrChanged) {
    const Bytes hello = *TryDecodeHex("1f8b0800000000000003cb48cdc9c9070086a6103605000000");
    EXPECT_EQ(AsText(Inflate(hello, DeflateFormat::Gzip)), "hello");

    // Tries each shorter length, including none at all: a cut stream must throw and not return
    // what was read so far.
    for (std::size_t size = 0; size < hello.size(); ++size) {
        EXPECT_THROW(Inflate(ByteView(hello).first(size), DeflateFormat::Gzip), IoError) << size;
    }
    Bytes changed = hello;
    // Gzip ends in four bytes of checksum and four of length, so index 18 of 25 lies in the
    // checksum. The data still unpacks, and only the comparison can tell.
    changed[18] ^= 1;
    EXPECT_THROW(Inflate(changed, DeflateFormat::Gzip), IoError);
}

}  // namespace
}  // namespace engine
