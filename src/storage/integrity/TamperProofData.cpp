/*
 * Writes and reads a payload framed by its length and a salted SHA-1. The header precedes the
 * payload but depends on it, so a seekable output gets it filled in afterwards, and any other
 * output has the payload gathered in memory first. Reading lets the callback consume the payload,
 * then drains the rest and compares checksums.
 */
#include "storage/integrity/TamperProofData.h"

#include <array>

#include "storage/integrity/SHA1Stream.h"
#include "storage/streams/BoundedInputStream.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/KeepOpenStream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {
namespace {

constexpr const char* WRONG_SIZE = "Incorrect tamper proof data size.";

void WriteHeader(Stream& output, ByteView checksum, std::int64_t payloadLength) {
    WriteInt32(output, SHA1Stream::HASH_SIZE);
    output.Write(checksum);
    WriteInt32(output, static_cast<std::int32_t>(payloadLength));
}

/// Answers the payload's checksum.
Bytes WritePayload(Stream& output, const WriteDataFunc& writeDataFunc, ByteView salt) {
    SHA1Stream hashing(output, SHA1Stream::Mode::Write, salt);
    // Keeps a callback that closes its payload from disposing `hashing`, whose checksum is still
    // needed.
    KeepOpenStream payload(hashing);
    writeDataFunc(payload);
    hashing.FinalizeHash();
    return hashing.Hash();
}

void WriteAndFillInHeader(Stream& output, const WriteDataFunc& writeDataFunc, ByteView salt) {
    const std::int64_t header = output.Position();
    // Reserves the header's 28 bytes. With the header at 0, the payload starts at 28; if it ends
    // at 38, the length filled in is 10.
    WriteHeader(output, Bytes(SHA1Stream::HASH_SIZE), 0);
    const std::int64_t start = output.Position();
    const Bytes checksum = WritePayload(output, writeDataFunc, salt);
    const std::int64_t end = output.Position();

    output.SetPosition(header);
    WriteHeader(output, checksum, end - start);
    // Back behind the payload, so that whatever the caller writes next follows the frame.
    output.SetPosition(end);
}

int ReadPayloadLength(Stream& input) {
    const int length = ReadInt32(input);
    // A seekable input reveals a length beyond its end before the callback runs. For others this
    // shows only after reading.
    if (length < 0 || (input.CanSeek() && length > input.Length() - input.Position())) {
        throw InvalidTamperProofDataException(WRONG_SIZE);
    }
    return length;
}

void SkipToEnd(Stream& stream) {
    std::array<std::uint8_t, SHA1Stream::BUFFER_SIZE> chunk{};
    while (stream.Read(chunk) > 0) {
    }
}

}  // namespace

void WriteTamperProofData(Stream& output, const WriteDataFunc& writeDataFunc, ByteView salt) {
    if (!writeDataFunc) {
        throw NullArgumentError("writeDataFunc");
    }
    if (output.CanSeek()) {
        WriteAndFillInHeader(output, writeDataFunc, salt);
        return;
    }
    BufferStream payload;
    const Bytes checksum = WritePayload(payload, writeDataFunc, salt);
    WriteHeader(output, checksum, payload.Length());
    output.Write(payload.Contents());
}

void ReadTamperProofData(Stream& input, const ReadDataFunc& readDataFunc, ByteView salt) {
    if (!readDataFunc) {
        throw NullArgumentError("readDataFunc");
    }
    if (ReadInt32(input) != SHA1Stream::HASH_SIZE) {
        throw InvalidTamperProofDataException("Invalid tamper proof data signature.");
    }
    Bytes storedChecksum(SHA1Stream::HASH_SIZE);
    ReadFully(input, storedChecksum);
    const int length = ReadPayloadLength(input);

    BoundedInputStream bounded(input, length);
    SHA1Stream hashing(bounded, SHA1Stream::Mode::Read, salt);
    KeepOpenStream payload(hashing);
    readDataFunc(payload);

    // The checksum covers the whole payload, so the bytes that the callback left unread must pass
    // through the hash too.
    SkipToEnd(hashing);
    // Catches an input that ended early.
    if (bounded.NumberOfBytesRead() != length) {
        throw InvalidTamperProofDataException(WRONG_SIZE);
    }
    hashing.FinalizeHash();
    if (hashing.Hash() != storedChecksum) {
        throw InvalidTamperProofDataException("Incorrect tamper proof checksum.");
    }
}

}  // namespace zemlin
