/*
 * Parses a reply in the order it arrives on the stream: status line, headers, then a body that is
 * either chunked or counted by its declared length, and last the inflating of a gzip body. Each
 * step leaves the stream where the next one starts, so the order can't change. A chunked body
 * gathers in a queue that the reading thread shares with callers of `TakeChunk` under
 * `_chunksLock`, and what is left in the queue at the end becomes the body.
 */
#include "net/http/sockets/SocketsResponse.h"

#include <charconv>

#include "engine/platform/codecs/Deflate.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Numbers.h"
#include "net/http/request/HTTPErrors.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/Stream.h"
#include "storage/streams/StreamExtensions.h"

namespace zemlin {
namespace {

// Far above anything real. They bound what a hostile server can make us hold.
constexpr std::size_t MAX_LINE_LENGTH = 64 * 1024;
constexpr int MAX_HEADER_LINES = 256;

constexpr int LAST_ASCII = 0x7F;
constexpr const char* TOO_LARGE = "Response is too large";
constexpr const char* CUT_SHORT = "The response ended early.";
constexpr const char* DIGEST_MISMATCH = "Content-MD5 digest mismatch. Data is corrupted.";

/// None if the stream has ended.
std::optional<std::string> ReadLine(Stream& stream) {
    // Read ahead of the loop to tell an ended stream (none) from a blank line (an empty string).
    int byte = stream.ReadByte();
    if (byte == Stream::END) {
        return std::nullopt;
    }
    std::string line;
    for (; byte != '\n' && byte != Stream::END; byte = stream.ReadByte()) {
        if (line.size() == MAX_LINE_LENGTH) {
            throw HTTPException(TOO_LARGE);
        }
        line += byte <= LAST_ASCII ? static_cast<char>(byte) : '?';
    }
    std::erase(line, '\r');
    return Text::Trim(line);
}

Bytes ReadExactly(Stream& stream, std::uint64_t count, std::size_t room) {
    // Compared before reading, so a huge declared length fails without any of the body being
    // fetched.
    if (count > room) {
        throw HTTPException(TOO_LARGE);
    }
    Bytes bytes = ReadUpTo(stream, count);
    if (bytes.size() < count) {
        throw EndOfStreamError(CUT_SHORT);
    }
    return bytes;
}

std::uint64_t ReadChunkSize(Stream& stream) {
    constexpr int HEXADECIMAL = 16;
    const std::string line = SocketsResponse::ReadHeaderLine(stream);
    const char* end = line.data() + line.size();
    std::uint64_t size = 0;
    // The whole line must be hexadecimal digits: "1a" gives 26, while an empty line or a number
    // beyond 64 bits throws.
    if (const auto read = std::from_chars(line.data(), end, size, HEXADECIMAL);
        read.ec != std::errc() || read.ptr != end) {
        throw HTTPException("Invalid chunk size in response");
    }
    return size;
}

}  // namespace

std::string SocketsResponse::ReadHeaderLine(Stream& stream) {
    return ReadLine(stream).value_or("");
}

bool SocketsResponse::ReadHeader(Stream& stream, std::string& key, std::string& value) {
    const std::optional<std::string> line = ReadLine(stream);
    if (!line) {
        throw EndOfStreamError(CUT_SHORT);  // Or a reply cut before its length would pass for an empty one.
    }
    if (line->empty()) {
        return false;
    }
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) {
        throw HTTPException("Invalid header in response");
    }
    key = Text::Trim(line->substr(0, colon));
    value = Text::Trim(line->substr(colon + 1));
    return true;
}

void SocketsResponse::ReadFromStream(Stream& stream, bool ignoreContentMd5, std::size_t maxSize) {
    ReadStatusLine(stream);
    _headers.Clear();
    ReadHeaders(stream);
    if (_headers["Transfer-Encoding"] == "chunked") {
        ReadChunks(stream, maxSize);
    } else {
        // A missing length counts as 0. The test for a positive one also keeps a negative number
        // from turning into a huge unsigned count.
        const std::int64_t length = _headers.Get("Content-Length", std::int64_t{0});
        _bytes = length > 0 ? ReadExactly(stream, length, maxSize) : Bytes();
        // Must come before inflating, since the digest is compared with the bytes as they were
        // sent.
        CheckDigest(ignoreContentMd5);
    }
    if (IsCompressed() && !_bytes->empty()) {
        // The limit applies afresh to the inflated size, because a small compressed body can grow
        // far beyond it.
        _bytes = Util::UnZip(*_bytes, maxSize);
    }
}

std::optional<Bytes> SocketsResponse::TakeChunk() {
    const std::lock_guard lock(_chunksLock);
    if (!_canTakeChunks || _chunks.empty()) {
        return std::nullopt;
    }
    // Moved out for good. None can also mean that the next chunk has not arrived yet.
    Bytes chunk = std::move(_chunks.front());
    _chunks.pop_front();
    return chunk;
}

void SocketsResponse::ReadStatusLine(Stream& stream) {
    const std::vector<std::string> words = Text::Split(ReadHeaderLine(stream), ' ');
    const std::optional<int> code = words.size() > 1 ? TryParseNumber<int>(words[1]) : std::nullopt;
    if (!code) {
        throw HTTPException("Bad Status Code in response");
    }
    _status = *code;
    // "HTTP/1.1 404 Not Found" gives 404 and "Not Found". A parsed code implies at least two
    // words, so `subspan(2)` stays in range and is empty when there is no message.
    _message = Text::Join(std::span(words).subspan(2), " ");
}

void SocketsResponse::ReadHeaders(Stream& stream) {
    std::string key;
    std::string value;
    for (int count = 0; ReadHeader(stream, key, value); ++count) {
        if (count == MAX_HEADER_LINES) {
            throw HTTPException(TOO_LARGE);
        }
        _headers.Add(key, value);
    }
}

void SocketsResponse::ReadChunks(Stream& stream, std::size_t maxSize) {
    {
        const std::lock_guard lock(_chunksLock);
        _chunks.clear();
        _canTakeChunks = !IsCompressed();
    }
    // One allowance for all chunks together: with a limit of 100, a chunk of 60 leaves 40, and a
    // following one of 50 throws.
    std::size_t room = maxSize;
    while (const std::uint64_t size = ReadChunkSize(stream)) {
        // Read outside the lock, so that `TakeChunk` never waits for the network.
        Bytes chunk = ReadExactly(stream, size, room);
        room -= size;
        {
            const std::lock_guard lock(_chunksLock);
            _chunks.push_back(std::move(chunk));
        }
        stream.ReadByte();  // The chunk's own line break.
        stream.ReadByte();
    }
    // After the chunk of size 0 come trailing headers up to a blank line. They join the others,
    // with a line count of their own.
    ReadHeaders(stream);

    const std::lock_guard lock(_chunksLock);
    _bytes.emplace();
    // The exchange empties the queue under the lock, so a chunk ends up either with a caller of
    // `TakeChunk` or in the body, not in both.
    for (const Bytes& chunk : std::exchange(_chunks, {})) {
        _bytes->insert(_bytes->end(), chunk.begin(), chunk.end());
    }
}

void SocketsResponse::CheckDigest(bool ignoreContentMd5) const {
    if (!_headers.Contains("Content-MD5") || _headers["Content-MD5"] == EncodeBase64(Checksum::ComputeMD5(*_bytes))) {
        return;
    }
    if (!ignoreContentMd5) {
        throw HTTPException(DIGEST_MISMATCH);
    }
    QuexDebug::LogWarning(std::string("[SocketsResponse] ") + DIGEST_MISMATCH);
}

}  // namespace zemlin
