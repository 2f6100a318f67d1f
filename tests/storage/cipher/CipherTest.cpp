/*
 * Checks the encrypted append-only file stream against published AES test vectors, then the
 * counter mode beneath it. A file is a 16-byte counter and a 16-byte key followed by the
 * ciphertext, and each Append opens it anew, so the place in the keystream has to be recovered
 * from the file itself.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Encodings.h"
#include "storage/cipher/Aes128CounterMode.h"
#include "storage/cipher/EncryptedCTRStream.h"
#include "storage/streams/DiskStream.h"
#include "storage/streams/StreamExtensions.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

// NIST SP 800-38A, F.5.1.
const std::string COUNTER = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
const std::string KEY = "2b7e151628aed2a6abf7158809cf4f3c";
const std::string PLAIN = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51";
// Two blocks of 16 bytes. The second is right only if the counter steps from ...feff to ...ff00,
// with a carry into the next byte.
const std::string CIPHER = "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff";

Bytes FromHex(const std::string& hex) {
    return *TryDecodeHex(hex);
}

void Append(const std::string& path, ByteView bytes) {
    EncryptedCTRStream::WriteStream(std::make_unique<DiskStream>(path, FileOpening::Update))->Write(bytes);
}

std::unique_ptr<Stream> Open(const std::string& path) {
    return EncryptedCTRStream::ReadStream(std::make_unique<DiskStream>(path, FileOpening::Read));
}

TEST(EncryptedCTRStream, AppendingContinuesTheStandardKeystream) {
    const ScratchFolder folder;
    const Bytes plain = FromHex(PLAIN);
    Files::Write(folder / "chunk", FromHex(COUNTER + KEY));
    // The pieces start at bytes 0, 5 and 16: the second resumes inside a block, the third exactly
    // on a boundary.
    Append(folder / "chunk", ByteView(plain).first(5));
    Append(folder / "chunk", ByteView(plain).subspan(5, 11));
    Append(folder / "chunk", ByteView(plain).subspan(16));
    EXPECT_EQ(Files::Read(folder / "chunk"), FromHex(COUNTER + KEY + CIPHER));

    const auto stream = Open(folder / "chunk");
    // The file has 64 bytes, but length and position leave out the 32 of the header.
    EXPECT_EQ(stream->Length(), 32);
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_THROW(stream->Seek(0, Stream::Origin::Start), NotSupportedError);
    EXPECT_EQ(ReadAllBytes(*stream), plain);
}

TEST(EncryptedCTRStream, AFileWithoutAWholeHeaderYieldsNothingAndIsStartedAfresh) {
    const ScratchFolder folder;
    // One byte short of the 32 that a header takes.
    Files::Write(folder / "cut", Bytes(31, 1));
    EXPECT_EQ(ReadAllBytes(*Open(folder / "cut")), Bytes());

    Append(folder / "cut", AsBytes("event"));
    Append(folder / "new", AsBytes("event"));
    // A new header of 32 bytes and the 5 of "event"; the 31 old bytes are gone.
    EXPECT_EQ(Files::Size(folder / "cut"), 37);
    EXPECT_EQ(ReadAllText(*Open(folder / "cut")), "event");
    EXPECT_NE(Files::Read(folder / "cut"), Files::Read(folder / "new"));
}

TEST(Aes128CounterMode, TransformsShareOneCounterThatWrapsToZero) {
    const auto counter = MakeShared<Bytes>(16, 0xFF);
    const Aes128CounterMode mode(counter);
    // Empty input uses no block, so the counter stays put.
    mode.CreateEncryptor(Bytes(16)).TransformFinalBlock({});
    EXPECT_EQ(*counter, Bytes(16, 0xFF));

    // A single byte still uses up a whole block, which takes the counter from all FF to zero. The
    // next transform continues from there, and its offset of 1 skips the first byte of that
    // block's keystream.
    mode.CreateEncryptor(Bytes(16)).TransformFinalBlock(Bytes(1));
    // The zero block under the zero key is 66e94bd4...
    EXPECT_EQ(mode.CreateEncryptor(Bytes(16), 1).TransformFinalBlock(Bytes(3)), FromHex("e94bd4"));
    EXPECT_THROW(Aes128CounterMode(MakeShared<Bytes>(15)), ArgumentError);
}

}  // namespace
}  // namespace zemlin
