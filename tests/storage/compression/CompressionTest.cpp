/*
 * Pins the byte layout of the compressed container, its round trip with that of GZip, and the
 * errors for damaged input. Container builds the expected bytes by hand, so that Compress and
 * Decompress are not checked only against each other.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "storage/compression/CompressionExtensions.h"
#include "storage/compression/GZip.h"

namespace zemlin {
namespace {

const std::string DEFLATED_HELLO = "cb48cdc9c90700";

// The length is given as the hex of four bytes, lowest first: "05000000" is 5, the size of
// "hello".
Bytes Container(const std::string& length, const std::string& body = DEFLATED_HELLO) {
    return *TryDecodeHex("025a54" + length + body);
}

TEST(Compression, AContainerIsItsSignatureItsLengthAndRawDeflate) {
    EXPECT_EQ(Compress(AsBytes("hello"), "ZT"), Container("05000000"));
    EXPECT_EQ(AsText(Decompress(Container("05000000"), "")), "hello");
    // The signature is compared case by case, and the message names the one found, not the one
    // asked for.
    EXPECT_THAT([] { Decompress(Container("05000000"), "zt"); },
                testing::ThrowsMessage<IoError>("Invalid file signature: ZT"));
}

TEST(Compression, ABodyThatHoldsOtherThanDeclaredIsAnError) {
    // The body unpacks to 5 bytes, so 6, 4 and 0 are all wrong. The others have a cut or invalid
    // body, a huge length, or a length field of one byte.
    for (const Bytes& container :
         {Container("06000000"), Container("04000000"), Container("00000000"), Container("05000000", "cb48"),
          Container("05000000", "ff"), Container("ffffff7f"), Container("ffffffff"), Container("05", "")}) {
        EXPECT_THROW(Decompress(container, "ZT"), IoError) << EncodeHex(container, HexCase::Lower);
    }
}

TEST(Compression, GivesBackDataOfAnySize) {
    for (const int size : {0, 16384, 100'001}) {
        Bytes data(size);
        // The values wrap at 256, so byte 300 holds 44.
        std::iota(data.begin(), data.end(), 0);
        EXPECT_EQ(Decompress(Compress(data, "zemlin_bundles"), "zemlin_bundles"), data);
        EXPECT_EQ(GZip::DecompressBytes(GZip::CompressBytes(data)), data);
    }
}

TEST(ToContentString, PutsTheSeparatorOnlyBetweenElements) {
    EXPECT_EQ(ToContentString(std::vector{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ToContentString(std::vector<int>(), ", "), "");
    EXPECT_EQ(ToContentString(std::optional<std::vector<int>>(), ", "), "<null>");
}

}  // namespace
}  // namespace zemlin
