#include "net/http/HTTPFactory.h"

#include "engine/runtime/Errors.h"
#include "net/http/message/Response.h"
#include "net/http/request/EngineRequest.h"

namespace zemlin {
namespace {

WebAddress Parse(const std::string& text) {
    if (auto address = WebAddress::TryParse(text)) {
        return std::move(*address);
    }
    throw FormatError("'" + text + "' is not an absolute HTTP or HTTPS address.");
}

}  // namespace

AbsoluteUri::AbsoluteUri(const std::string& text) : WebAddress(Parse(text)) {}

Shared<IRequest> HTTPFactory::CreateRequest(std::string_view method, AbsoluteUri uri, std::optional<Bytes> body) {
    return MakeShared<EngineRequest>(method, std::move(uri), std::move(body));
}

Shared<IResponse> HTTPFactory::CreateResponse(Headers headers, std::optional<Bytes> body) {
    return MakeShared<Response>(std::move(headers), std::move(body));
}

Shared<IResponse> HTTPFactory::CreateResponse(int status, std::string message, Headers headers,
                                              std::optional<Bytes> body) {
    return MakeShared<Response>(status, std::move(message), std::move(headers), std::move(body));
}

}  // namespace zemlin
