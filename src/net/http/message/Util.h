#pragma once

#include <climits>

#include "engine/platform/codecs/Deflate.h"
#include "net/http/message/IResponse.h"

namespace zemlin {

/// Helpers of the HTTP client, most of them for bodies.
class Util {
public:
    static constexpr int ALL_CHARS = INT_MAX;

    static ResponseCategory GetResponseCategory(int status);
    static bool IsTextContentType(const Headers& headers);
    /// Whether the first `maxScan` bytes hold no control character but tabs and line breaks.
    static bool IsPrintable(const std::optional<Bytes>& bytes, int maxScan);

    /// Decoded by the headers' charset, or as UTF-8 if they name none that is known.
    static std::optional<std::string> ContentAsString(const std::optional<Bytes>& bytes, const Headers& headers,
                                                      int maxChars);
    static std::optional<std::string> ContentAsString(const std::optional<Bytes>& bytes, const Headers& headers,
                                                      int maxChars, int& totalCharCount);
    /// With `maxLines` 0, all of it.
    static std::string ContentAsHex(ByteView bytes, int bytesPerLine, int maxLines);
    /// The start of a body, as text if it seems to be text, and otherwise in hexadecimal.
    static std::string PrintableContent(const std::optional<Bytes>& bytes, const Headers& headers, int maxChars,
                                        int maxHexLines);

    /// Inflates one gzip member. Throws `IoError` for a damaged one, and `HTTPException` for one of more than `maxSize`
    /// bytes, before it has inflated much more than that.
    static Bytes UnZip(ByteView bytes, std::size_t maxSize = MAX_INFLATED_SIZE);

    /// 0 stands for no time-out, so any real one is at least 1.
    static int ConvertTimeoutToMilliseconds(float seconds);
};

}  // namespace zemlin
