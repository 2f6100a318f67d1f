#pragma once

#include <deque>
#include <mutex>

#include "engine/platform/web/WebRequest.h"
#include "net/http/message/Response.h"

namespace zemlin {

class Stream;

/// Reads an HTTP/1.1 reply. One that is neither chunked nor declares a length has an empty body.
class SocketsResponse : public Response {
public:
    /// Trimmed, and empty at the end of the stream.
    static std::string ReadHeaderLine(Stream& stream);
    /// False at the empty line.
    static bool ReadHeader(Stream& stream, std::string& key, std::string& value);

    SocketsResponse() : Response({}, std::nullopt) {}

    /// Throws `HTTPException` for a reply that is malformed or too large, and `IoError` for one that is cut short.
    /// A body of more than `maxSize` bytes, before or after inflating, fails with `HTTPException` before much more of
    /// it is read.
    void ReadFromStream(Stream& stream, bool ignoreContentMd5 = false,
                        std::size_t maxSize = WebRequest::DEFAULT_REPLY_LIMIT);

    /// For another thread, while a chunked body is being read: the oldest chunk, which the body then lacks. None of a
    /// compressed body.
    std::optional<Bytes> TakeChunk();

private:
    void ReadStatusLine(Stream& stream);
    void ReadHeaders(Stream& stream);
    void ReadChunks(Stream& stream, std::size_t maxSize);
    void CheckDigest(bool ignoreContentMd5) const;
    bool IsCompressed() const { return Text::Contains(_headers["Content-Encoding"], "gzip"); }

    std::mutex _chunksLock;
    std::deque<Bytes> _chunks;
    bool _canTakeChunks = false;
};

}  // namespace zemlin
