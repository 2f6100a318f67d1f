/*
 * Checks the binary writer against exact bytes, then the readers against good, truncated and
 * malformed input. Several tests read through a TrickleStream as well, which can't seek, because
 * the code takes another path when it can't learn a length or step back. A BufferStream keeps one
 * position for reading and writing, so the tests set it again between steps.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/ByteReader.h"
#include "storage/streams/ByteWriter.h"
#include "storage/streams/StreamExtensions.h"
#include "storage/streams/UnbufferedStreamReader.h"
#include "support/TrickleStream.h"

namespace zemlin {
namespace {

TEST(ByteWriter, WritesLittleEndianNumbersAndTextsAfterTheirLength) {
    BufferStream stream;
    ByteWriter writer(stream);
    writer.Write<std::int32_t>(-2);
    writer.Write(true);
    writer.WriteText("é");
    writer.WriteText(std::string(300, 'x'));
    // -2 is feffffff, true is 01, and é follows its length of 2 bytes. 300 is written in groups of
    // 7 bits, lowest first: ac holds 44 and a mark that more follows, 02 adds 2 * 128.
    EXPECT_THAT(EncodeHex(stream.Contents(), HexCase::Lower), testing::StartsWith("feffffff0102c3a9ac0278"));

    stream.SetPosition(0);
    TrickleStream trickle(stream);
    ByteReader reader(trickle);
    EXPECT_EQ(reader.Read<std::int32_t>(), -2);
    EXPECT_TRUE(reader.Read<bool>());
    EXPECT_EQ(reader.ReadText(), "é");
    EXPECT_EQ(reader.ReadText(), std::string(300, 'x'));
    EXPECT_THROW(reader.Read<std::uint8_t>(), EndOfStreamError);
}

TEST(ByteReader, RefusesTextLengthsThatCannotBe) {
    // In turn: 5 bytes promised but 1 present, the largest int, a length that is -1 as an int, a
    // length that runs on past five bytes, and one that breaks off.
    for (const char* hex : {"0541", "ffffffff0741", "ffffffff0f41", "808080808001", "80"}) {
        BufferStream stream(*TryDecodeHex(hex));
        EXPECT_THROW(ByteReader(stream).ReadText(), IoError) << hex;
    }
}

TEST(StreamExtensions, ReadAllBytesWantsASeekableStreamAtItsStart) {
    BufferStream empty;
    EXPECT_EQ(ReadAllBytes(empty), Bytes());
    EXPECT_THROW(ReadFully(empty, {}), ArgumentRangeError);

    BufferStream stream(Bytes(3000, 7));
    // Only 2999 of the 3000 bytes are left from here. A seekable stream must fail over the missing
    // one, while the trickle below simply returns what is left.
    stream.SetPosition(1);
    EXPECT_THROW(ReadAllBytes(stream), EndOfStreamError);

    stream.SetPosition(1);
    TrickleStream trickle(stream);
    EXPECT_EQ(ReadAllBytes(trickle), Bytes(2999, 7));

    stream.SetPosition(0);
    EXPECT_EQ(CopyTo(stream, empty), 3000);
    EXPECT_EQ(empty.Contents(), stream.Contents());
}

TEST(UnbufferedStreamReader, DecodesWholeCharactersAndReplacesBrokenOnes) {
    // A broken sequence must not swallow what follows it: e282 lacks its third byte and becomes
    // one U+FFFD, and the 41 after it is still an A. Likewise 3dd8 without its second half leaves
    // the B intact.
    const struct {
        const char* hex;
        TextEncoding encoding;
        std::vector<int> characters;
    } cases[] = {
        {"41c3a9e282acf09f9880", TextEncoding::Utf8, {'A', 0xE9, 0x20AC, 0x1F600}},
        {"e28241ff80c080e2", TextEncoding::Utf8, {0xFFFD, 'A', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"41003dd800de3dd84200", TextEncoding::Utf16, {'A', 0x1F600, 0xFFFD, 'B'}},
        {"41e9", TextEncoding::Ascii, {'A', '?'}},
    };
    for (const auto& [hex, encoding, characters] : cases) {
        for (const bool canSeek : {true, false}) {
            BufferStream stream(*TryDecodeHex(hex));
            TrickleStream trickle(stream);
            UnbufferedStreamReader reader(canSeek ? static_cast<Stream&>(stream) : trickle, encoding);
            for (const int expected : characters) {
                // Peeking twice before reading shows that Peek doesn't move on, even where a
                // character takes several bytes.
                EXPECT_EQ(reader.Peek(), expected) << hex;
                EXPECT_EQ(reader.Peek(), expected) << hex;
                EXPECT_EQ(reader.Read(), expected) << hex;
            }
            EXPECT_EQ(reader.Peek(), Stream::END);
            EXPECT_EQ(reader.Read(), Stream::END);
        }
    }
}

TEST(UnbufferedStreamReader, LeavesTheStreamRightAfterWhatWasRead) {
    BufferStream stream(AsBytes("é}rest"));
    UnbufferedStreamReader reader(stream);
    reader.Read();
    reader.Read();
    // Sees the r but must leave it in the stream, or the text below would be "est".
    reader.Peek();
    EXPECT_EQ(ReadAllText(stream), "rest");
}

}  // namespace
}  // namespace zemlin
