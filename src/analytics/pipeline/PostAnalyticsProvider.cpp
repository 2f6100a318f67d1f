/*
 * Signs and posts a chunk that arrives already compressed, then reduces whatever comes back to an
 * outcome the caller can act on. PostAnalyticsEvents builds the path, has GenerateHeaders sign it,
 * and gives the body to the HTTP layer. The layer's answer goes through ToResponse, and the result
 * reaches the caller's callback. The signature covers the path without the base URL, so a new base
 * URL doesn't change it.
 */
#include "analytics/pipeline/PostAnalyticsProvider.h"

#include "engine/platform/codecs/Digest.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/text/Format.h"
#include "storage/logging/Log.h"

namespace zemlin {
namespace {

constexpr int NO_ANSWER = 0;
constexpr int ACCEPTED = 200;
constexpr int FIRST_SERVER_ERROR = 500;
constexpr int LAST_SERVER_ERROR = 599;

}  // namespace

PostAnalyticsProvider::PostAnalyticsProvider(std::string baseUrl, std::string applicationId, std::string apiVersion,
                                             std::string userAgentString, Bytes key, Shared<IHTTPPostLayer> httpLayer)
    : _baseURL(std::move(baseUrl)),
      _applicationId(std::move(applicationId)),
      _apiVersion(std::move(apiVersion)),
      _userAgentString(std::move(userAgentString)),
      _key(std::move(key)),
      _httpLayer(std::move(httpLayer)) {}

// An empty digest leaves out the three content headers, but the request is still signed, with
// nothing after the line break. The uri must be the bare path, as for "POST /abc/analytics", then
// a line break and the digest.
WebHeaders PostAnalyticsProvider::GenerateHeaders(const std::string& method, const std::string& uri,
                                                  const std::string& uncompressedMD5Hash, bool gzipData) const {
    WebHeaders headers;
    headers.Add("User-Agent", _userAgentString);
    headers.Add("X-Api-Version", _apiVersion);
    if (!uncompressedMD5Hash.empty()) {
        headers.Add("Content-Type", "application/json");
        if (gzipData) {
            headers.Add("Content-Encoding", "gzip");
        }
        headers.Add("Content-Md5", uncompressedMD5Hash);
    }
    const std::string signedText = Format(AUTH_FORMAT, method, uri, uncompressedMD5Hash);
    headers.Add("Authorization", EncodeBase64(Digest::Hmac(DigestKind::Sha1, _key, AsBytes(signedText))));
    return headers;
}

void PostAnalyticsProvider::PostAnalyticsEvents(Bytes analyticsJsonBytes, std::int32_t uncompressedLength,
                                                const std::string& uncompressedMD5Hash,
                                                Callback<ProcessAnalyticsEventsResponse> onFinished) {
    const std::string path = Format(PATH_FORMAT, _applicationId);
    const std::string url = _baseURL + path;
    // Read here because the bytes are moved into the POST below, while the size is still needed
    // for the log text.
    const std::size_t compressedSize = analyticsJsonBytes.size();
    // The callback holds its own copies, so an answer that comes after this method has returned
    // can still be reported.
    _httpLayer->POST(url, GenerateHeaders("POST", path, uncompressedMD5Hash, CompressContent),
                     std::move(analyticsJsonBytes),
                     Unowned([onFinished, compressedSize, uncompressedLength, url](
                                 int code, const std::string& responseText, const std::string& errorText) {
                         onFinished(ToResponse(code, responseText, errorText, compressedSize, uncompressedLength, url));
                     }));
}

// Only the request error and the rejection are logged; an unavailable backend passes silently.
ProcessAnalyticsEventsResponse PostAnalyticsProvider::ToResponse(int responseCode, const std::string& responseText,
                                                                 const std::string& errorText,
                                                                 std::size_t compressedSize,
                                                                 std::int32_t uncompressedLength,
                                                                 const std::string& url) {
    using enum ProcessAnalyticsEventsResponse;
    if (responseCode == NO_ANSWER) {
        // No answer with an empty error text, or one that contains "SSL" in capitals, counts as an
        // unavailable backend rather than a faulty request.
        if (errorText.empty() || errorText.find("SSL") != std::string::npos) {
            return BackendUnavailable;
        }
        Log::Analytics().LogErrorFormat(
            "Analytics: Request error uploading {0} bytes ({1} bytes uncompressed) to\n{2}\nError: {3}", compressedSize,
            uncompressedLength, url, errorText);
        return RequestError;
    }
    // Only 200 is acceptance. A 204 or a 302 falls through to the rejection at the end, as a 404
    // does.
    if (responseCode == ACCEPTED) {
        return AcceptedByServer;
    }
    if (responseCode >= FIRST_SERVER_ERROR && responseCode <= LAST_SERVER_ERROR) {
        return BackendUnavailable;
    }
    Log::Analytics().LogErrorFormat(
        "Analytics: Rejected (HTTP {2}) {0} bytes ({1} bytes uncompressed) to\n{3}\nResponse:\n{4}\nError: {5}",
        compressedSize, uncompressedLength, responseCode, url, responseText, errorText);
    return RejectedByServer;
}

}  // namespace zemlin
