#pragma once

#include "net/http/WebClient.h"
#include "storage/objects/SerializerExtensions.h"
#include "storage/streams/TextEncoding.h"

// Each "With" function changes the request that it is given, and answers it.

namespace zemlin {

/// Without bytes nothing changes, and an empty content type is not set.
Shared<IRequest> WithContent(Shared<IRequest> request, std::optional<Bytes> bytes, std::string_view contentType);
Shared<IRequest> WithContent(Shared<IRequest> request, std::string_view text,
                             std::string_view contentType = "text/plain; charset=utf-8",
                             TextEncoding encoding = TextEncoding::Utf8);
Shared<IRequest> WithJsonContent(Shared<IRequest> request, AnyDescribed data, const IJsonSerializer& serializer);
Shared<IRequest> WithBsonContent(Shared<IRequest> request, AnyDescribed data, const IBsonSerializer& serializer);

Shared<IRequest> WithHeader(Shared<IRequest> request, std::string_view name, std::string_view value);
Shared<IRequest> WithHeaders(Shared<IRequest> request, const std::vector<Headers::Pair>& headers);
/// Without a value nothing changes. Throws `ArgumentError` for an empty name.
Shared<IRequest> WithQueryParameter(Shared<IRequest> request, const std::string& name,
                                    const std::optional<std::string>& value);

Shared<IRequest> WithTimeout(Shared<IRequest> request, float seconds);
Shared<IRequest> WithKeepAlive(Shared<IRequest> request, float seconds);
Shared<IRequest> WithMinBackOffTime(Shared<IRequest> request, float seconds);
Shared<IRequest> WithMaxBackOffTime(Shared<IRequest> request, float seconds);
Shared<IRequest> WithIgnoreCertificateErrors(Shared<IRequest> request, bool ignore);
Shared<IRequest> WithIgnoreContentMD5(Shared<IRequest> request, bool ignore);
Shared<IRequest> WithAcceptGzip(Shared<IRequest> request, bool accept);
/// Bytes, once inflated: see ResponseLimits.h for what each service may answer.
Shared<IRequest> WithMaxResponseSize(Shared<IRequest> request, std::size_t bytes);

inline Shared<IRequest> Send(Shared<IRequest> request, WebClient::SendOptions options = {}) {
    return WebClient::SendRequest(std::move(request), std::move(options));
}

inline RoutineHandle SendAsync(Shared<IRequest> request, WebClient::RequestCompleteHandler onComplete = nullptr,
                               WebClient::SendOptions options = {}) {
    return WebClient::SendRequestAsync(std::move(request), std::move(onComplete), std::move(options));
}

inline Shared<IRequest> ThenMakeTheRequest(Shared<IRequest> request, WebClient::SendOptions options = {}) {
    return Send(std::move(request), std::move(options));
}

inline RoutineHandle ThenMakeTheRequestAsync(Shared<IRequest> request,
                                             WebClient::RequestCompleteHandler onComplete = nullptr,
                                             WebClient::SendOptions options = {}) {
    return SendAsync(std::move(request), std::move(onComplete), std::move(options));
}

ENGINE_FLAGS(RequestDumpOption, Status = 1, RequestHeaders = 2, RequestBody = 4, ResponseHeaders = 8, ResponseBody = 16,
             AllRequest = 6, AllResponse = 24, All = 31);

inline constexpr int DEFAULT_DUMP_MAX_BODY_CHARS = 1000;
inline constexpr int DEFAULT_DUMP_MAX_HEX_LINES = 50;

/// The exchange as text for a developer, credentials included. A limit of 0 is the default one.
std::string CreateDump(const IRequest& request, RequestDumpOption options = RequestDumpOption::All,
                       int maxBodyChars = 0, int maxHexLines = 0);

}  // namespace zemlin
