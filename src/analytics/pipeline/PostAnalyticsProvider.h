#pragma once

#include <string>

#include "analytics/pipeline/IPostAnalytics.h"
#include "engine/platform/web/WebHeaders.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Uploads one chunk of events to the analytics service, in the form that the service takes: a gzip body, the MD5
/// digest of the chunk before compression, and an HMAC-SHA1 signature of the method, the path and that digest made
/// with the key that the service shares with the game. The key is never logged or sent.
class PostAnalyticsProvider : public IPostAnalytics, public Object {
public:
    /// Whatever performs the POST and reads its status.
    class IHTTPPostLayer {
    public:
        virtual ~IHTTPPostLayer() = default;
        /// `onFinish` gets the status code (0 when no answer came), the answer's text and the error text.
        virtual void POST(const std::string& url, const WebHeaders& headers, Bytes bytes,
                          Callback<int, const std::string&, const std::string&> onFinish) = 0;
    };

    /// The text that is signed: method, path and the chunk's digest.
    static constexpr const char* AUTH_FORMAT = "{0} {1}\n{2}";
    static constexpr bool CompressContent = true;
    static constexpr const char* PATH_FORMAT = "/{0}/analytics";

    PostAnalyticsProvider(std::string baseUrl, std::string applicationId, std::string apiVersion,
                          std::string userAgentString, Bytes key, Shared<IHTTPPostLayer> httpLayer);

    const std::string& BaseURL() const override { return _baseURL; }
    void SetBaseURL(std::string url) override { _baseURL = std::move(url); }
    void PostAnalyticsEvents(Bytes analyticsJsonBytes, std::int32_t uncompressedLength,
                             const std::string& uncompressedMD5Hash,
                             Callback<ProcessAnalyticsEventsResponse> onFinished) override;

    WebHeaders GenerateHeaders(const std::string& method, const std::string& uri,
                               const std::string& uncompressedMD5Hash, bool gzipData) const;

    /// The outcome of an answer, which also logs what went wrong.
    static ProcessAnalyticsEventsResponse ToResponse(int responseCode, const std::string& responseText,
                                                     const std::string& errorText, std::size_t compressedSize,
                                                     std::int32_t uncompressedLength, const std::string& url);

private:
    std::string _baseURL;
    std::string _applicationId;
    std::string _apiVersion;
    std::string _userAgentString;
    Bytes _key;
    Shared<IHTTPPostLayer> _httpLayer;
};

}  // namespace zemlin
