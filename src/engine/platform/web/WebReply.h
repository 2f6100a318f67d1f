#pragma once

#include <string>
#include <string_view>

#include "engine/platform/web/WebAddress.h"
#include "engine/platform/web/WebHeaders.h"
#include "engine/runtime/Bytes.h"

namespace engine {

struct WebReply {
    static constexpr int OK = 200;
    static constexpr int FIRST_REDIRECT_CODE = 300;
    /// The `error` of a request that a redirect would have sent from HTTPS to plain HTTP.
    static constexpr const char* INSECURE_REDIRECT = "Redirects from secure to insecure sites are not allowed";

    /// For when no complete reply arrived.
    static WebReply Failure(std::string error) { return {.error = std::move(error)}; }
    /// For a reply that has passed its request's `replyLimit`. Logs the refusal, naming where it came from.
    static WebReply RefuseAsTooLarge(const WebAddress& from, std::size_t limit);

    bool Arrived() const { return code != 0; }
    bool Succeeded() const { return code >= OK && code < FIRST_REDIRECT_CODE; }
    std::string_view Text() const { return AsText(body); }

    int code = 0;  ///< 0 unless a complete reply arrived. A server's error reply has its code, headers and body.
    WebHeaders headers;
    Bytes body;              ///< Already inflated, if the request accepted an encoding and a real server used it.
    std::string statusLine;  ///< "HTTP/1.1 404 Not Found".
    std::string error;       ///< Why nothing arrived.
};

}  // namespace engine
