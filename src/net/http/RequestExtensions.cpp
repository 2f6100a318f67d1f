#include "net/http/RequestExtensions.h"

#include "engine/runtime/Errors.h"
#include "net/http/message/Util.h"

namespace zemlin {

Shared<IRequest> WithContent(Shared<IRequest> request, std::optional<Bytes> bytes, std::string_view contentType) {
    if (bytes) {
        request->SetBytes(std::move(bytes));
        if (!contentType.empty()) {
            request->headers().Set("Content-Type", contentType);
        }
    }
    return request;
}

Shared<IRequest> WithContent(Shared<IRequest> request, std::string_view text, std::string_view contentType,
                             TextEncoding encoding) {
    return WithContent(std::move(request), EncodeText(text, encoding), contentType);
}

Shared<IRequest> WithJsonContent(Shared<IRequest> request, AnyDescribed data, const IJsonSerializer& serializer) {
    return WithContent(std::move(request), ToJson(serializer, data), "application/json");
}

Shared<IRequest> WithBsonContent(Shared<IRequest> request, AnyDescribed data, const IBsonSerializer& serializer) {
    return WithContent(std::move(request), ToBson(serializer, data), "application/bson");
}

Shared<IRequest> WithHeader(Shared<IRequest> request, std::string_view name, std::string_view value) {
    request->headers().Set(name, value);
    return request;
}

Shared<IRequest> WithHeaders(Shared<IRequest> request, const std::vector<Headers::Pair>& headers) {
    for (const auto& [name, value] : headers) {
        request->headers().Set(name, value);
    }
    return request;
}

Shared<IRequest> WithQueryParameter(Shared<IRequest> request, const std::string& name,
                                    const std::optional<std::string>& value) {
    if (name.empty()) {
        throw ArgumentError("Value cannot be null or empty.", "name");
    }
    if (value) {
        request->SetUri(WebClient::AddQueryParametersToUri(request->uri(), {{name, *value}}));
    }
    return request;
}

Shared<IRequest> WithTimeout(Shared<IRequest> request, float seconds) {
    request->SetTimeout(seconds);
    return request;
}

Shared<IRequest> WithKeepAlive(Shared<IRequest> request, float seconds) {
    request->SetKeepAlive(seconds);
    return request;
}

Shared<IRequest> WithMinBackOffTime(Shared<IRequest> request, float seconds) {
    request->SetMinBackOffTime(seconds);
    return request;
}

Shared<IRequest> WithMaxBackOffTime(Shared<IRequest> request, float seconds) {
    request->SetMaxBackOffTime(seconds);
    return request;
}

Shared<IRequest> WithIgnoreCertificateErrors(Shared<IRequest> request, bool ignore) {
    request->SetIgnoreCertificateErrors(ignore);
    return request;
}

Shared<IRequest> WithIgnoreContentMD5(Shared<IRequest> request, bool ignore) {
    request->SetIgnoreContentMD5(ignore);
    return request;
}

Shared<IRequest> WithAcceptGzip(Shared<IRequest> request, bool accept) {
    request->SetAcceptGzip(accept);
    return request;
}

Shared<IRequest> WithMaxResponseSize(Shared<IRequest> request, std::size_t bytes) {
    request->SetMaxResponseSize(bytes);
    return request;
}

std::string CreateDump(const IRequest& request, RequestDumpOption options, int maxBodyChars, int maxHexLines) {
    std::string dump = request.method() + ' ' + request.uri().ToString();
    const auto describe = [&](const std::string& side, const auto& message, RequestDumpOption headersOption,
                              RequestDumpOption bodyOption) {
        if (HasAnyFlag(options, headersOption)) {
            dump += "\n\n" + side + " headers:\n" + message.headers().ToString();
        }
        if (!HasAnyFlag(options, bodyOption)) {
            return;
        }
        if (!message.bytes() || message.bytes()->empty()) {
            dump += "\n\n" + side + " has no body";
            return;
        }
        dump += "\n\n" + side + " body:\n" +
                Util::PrintableContent(message.bytes(), message.headers(),
                                       maxBodyChars == 0 ? DEFAULT_DUMP_MAX_BODY_CHARS : maxBodyChars,
                                       maxHexLines == 0 ? DEFAULT_DUMP_MAX_HEX_LINES : maxHexLines);
    };

    if (HasAnyFlag(options, RequestDumpOption::Status)) {
        dump += "\n\nStatus: " + request.statusMessage();
    }
    describe("Request", request, RequestDumpOption::RequestHeaders, RequestDumpOption::RequestBody);
    if (const Shared<IResponse> response = request.response()) {
        describe("Response", *response, RequestDumpOption::ResponseHeaders, RequestDumpOption::ResponseBody);
    } else if (HasAnyFlag(options, RequestDumpOption::AllResponse)) {
        dump += "\n\nNo response (NULL)";
    }
    return dump;
}

}  // namespace zemlin
