/*
 * Pins down the bytes of tamper-proof frames and the hashes they rest on. A frame is a four-byte
 * checksum length (20), the SHA-1 of salt and payload, a four-byte payload length and the payload;
 * in FRAME these start at bytes 0, 4, 24 and 28. Writing and reading hand the payload to a
 * callback as a stream. TrickleStream wraps a buffer where the code must cope with a stream that
 * cannot seek.
 */
#include <gmock/gmock.h>

#include "engine/runtime/text/Encodings.h"
#include "storage/integrity/Checksum.h"
#include "storage/integrity/SHA1Stream.h"
#include "storage/integrity/TamperProofData.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/StreamExtensions.h"
#include "support/TrickleStream.h"

namespace zemlin {
namespace {

/// The payload "bc" under the salt "a", so its checksum is the published SHA-1 of "abc".
const std::string FRAME = "14000000a9993e364706816aba3e25717850c26c9cd0d89d020000006263";

std::string Hex(ByteView bytes) {
    return EncodeHex(bytes, HexCase::Lower);
}

TEST(Checksum, MatchesThePublishedVectors) {
    EXPECT_EQ(Hex(Checksum::ComputeSHA1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex(Checksum::ComputeMD5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Checksum::ComputeSHA256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The emoji takes two UTF-16 code units, D83D DE00, each stored low byte first.
    EXPECT_EQ(Checksum::ComputeMD5("é😀", TextEncoding::Utf16), Checksum::ComputeMD5(*TryDecodeHex("e9003dd800de")));
    EXPECT_EQ(Checksum::ComputeMD5("aé", TextEncoding::Ascii), Checksum::ComputeMD5("a?"));

    BufferStream digits(AsBytes("123456789"));
    TrickleStream trickle(digits);
    // CBF43926 is the usual check value of CRC-32 for these nine digits. The result is signed,
    // hence the cast.
    EXPECT_EQ(Checksum::ComputeCrc32(trickle), static_cast<std::int32_t>(0xCBF43926));
    EXPECT_EQ(Checksum::ComputeCrc32(AsBytes("-123456789-"), 1, 9), static_cast<std::int32_t>(0xCBF43926));
    EXPECT_THROW(Checksum::ComputeCrc32(AsBytes("12"), 1, 2), ArgumentRangeError);
}

TEST(SHA1Stream, HashesPiecesOfAnySizeInOrderUntilItIsFinalized) {
    BufferStream sink;
    SHA1Stream stream(sink, SHA1Stream::Mode::Write);
    // SHA-1 works on blocks of 64 bytes. 1 + 127 ends on a block boundary, the next byte leaves
    // it, and the pieces after that start inside a block.
    for (const int size : {1, 127, 1, 128, 129, 0, 5}) {
        stream.Write(Bytes(size, size));
    }
    EXPECT_THROW(stream.Hash(), NotSupportedError);
    stream.FinalizeHash();
    // Taken before the extra byte is written, because that byte no longer counts towards the hash.
    const Bytes expected = Checksum::ComputeSHA1(sink.Contents());
    stream.WriteByte(1);

    EXPECT_EQ(stream.Hash(), expected);
    EXPECT_THROW(stream.FinalizeHash(), NotSupportedError);
    stream.Dispose();
    EXPECT_THROW(stream.WriteByte(1), DisposedError);
}

TEST(TamperProofData, IsTheSameBytesWhetherOrNotTheOutputCanSeek) {
    BufferStream output;
    TrickleStream trickle(output);
    // The frames share one buffer, so the second and third begin at bytes 30 and 60, and a writer
    // that goes back to fill in a header must count from there. The callback closes its payload,
    // which must leave the output open.
    for (Stream* stream : std::initializer_list<Stream*>{&trickle, &output, &output}) {
        const auto writeAndClose = [](Stream& payload) {
            payload.Write(AsBytes("bc"));
            payload.Dispose();
        };
        WriteTamperProofData(*stream, writeAndClose, AsBytes("a"));
    }
    EXPECT_EQ(Hex(output.Contents()), FRAME + FRAME + FRAME);
}

TEST(TamperProofData, ACallbackSeesOnlyItsPayloadAndNeedNotReadAllOfIt) {
    BufferStream input(*TryDecodeHex(FRAME + FRAME));
    ReadTamperProofData(input, [](Stream& payload) { EXPECT_EQ(ReadAllText(payload), "bc"); }, AsBytes("a"));
    // One byte of two is read here, yet the input must end up behind the whole frame.
    ReadTamperProofData(input, [](Stream& payload) { EXPECT_EQ(payload.ReadByte(), 'b'); }, AsBytes("a"));
    EXPECT_EQ(input.Position(), input.Length());
}

TEST(TamperProofData, RefusesAnImpossibleLengthBeforeAnythingIsParsed) {
    // 48 hex digits are 24 bytes, the checksum's length and the checksum. The payload lengths put
    // after them are 3, one more than the bytes that follow, and -1.
    const std::string beforeLength = FRAME.substr(0, 48);
    for (const char* length : {"03000000", "ffffffff"}) {
        BufferStream input(*TryDecodeHex(beforeLength + length + "6263"));
        const auto parse = [&](Stream&) { ADD_FAILURE() << length; };
        EXPECT_THROW(ReadTamperProofData(input, parse), InvalidTamperProofDataException);
    }
}

TEST(TamperProofData, SaysWhatIsWrongWithADamagedFrame) {
    const auto with = [](std::size_t byte, const std::string& hex) {
        // Two hex digits make a byte, so byte 29, the last of the payload, starts at digit 58.
        return std::string(FRAME).replace(2 * byte, hex.size(), hex);
    };
    const struct {
        std::string frame;
        const char* salt;
        const char* message;
    } cases[] = {
        {with(0, "15"), "a", "Invalid tamper proof data signature."},
        {with(4, "00"), "a", "Incorrect tamper proof checksum."},
        {with(29, "64"), "a", "Incorrect tamper proof checksum."},
        {FRAME, "", "Incorrect tamper proof checksum."},
        {FRAME.substr(0, FRAME.size() - 2), "a", "Incorrect tamper proof data size."},
        {with(24, "ffffff7f"), "a", "Incorrect tamper proof data size."},
        {with(24, "ffffffff"), "a", "Incorrect tamper proof data size."},
    };
    for (const auto& [frame, salt, message] : cases) {
        for (const bool canSeek : {true, false}) {
            BufferStream input(*TryDecodeHex(frame));
            TrickleStream trickle(input);
            Stream& stream = canSeek ? static_cast<Stream&>(input) : trickle;
            EXPECT_THAT([&] { ReadTamperProofData(stream, [](Stream&) {}, AsBytes(salt)); },
                        testing::ThrowsMessage<InvalidTamperProofDataException>(message))
                << frame;
        }
    }
}

}  // namespace
}  // namespace zemlin
