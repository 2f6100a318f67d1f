#pragma once

#include "net/http/request/IRequest.h"

namespace zemlin {

/// An address, or the text of one.
struct AbsoluteUri : WebAddress {
    AbsoluteUri(WebAddress address) : WebAddress(std::move(address)) {}
    /// Throws `FormatError` unless it is an absolute HTTP or HTTPS address.
    AbsoluteUri(const std::string& text);
    AbsoluteUri(const char* text) : AbsoluteUri(std::string(text)) {}
};

class HTTPFactory {
public:
    static Shared<IRequest> CreateRequest(std::string_view method, AbsoluteUri uri, std::optional<Bytes> body = {});
    static Shared<IRequest> CreateGet(AbsoluteUri uri) { return CreateRequest("GET", std::move(uri)); }
    static Shared<IRequest> CreatePost(AbsoluteUri uri) { return CreateRequest("POST", std::move(uri)); }
    static Shared<IRequest> CreatePut(AbsoluteUri uri) { return CreateRequest("PUT", std::move(uri)); }
    static Shared<IRequest> CreateDelete(AbsoluteUri uri) { return CreateRequest("DELETE", std::move(uri)); }

    /// With the status 200.
    static Shared<IResponse> CreateResponse(Headers headers, std::optional<Bytes> body);
    static Shared<IResponse> CreateResponse(int status, std::string message, Headers headers,
                                            std::optional<Bytes> body);
};

}  // namespace zemlin
