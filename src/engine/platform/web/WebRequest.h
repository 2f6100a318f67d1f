#pragma once

#include <optional>
#include <string>

#include "engine/platform/web/WebForm.h"
#include "engine/platform/web/WebHeaders.h"
#include "engine/runtime/Bytes.h"

namespace engine {

struct WebRequest {
    /// Bytes. Far above what a phone's servers send in one reply, and far below what a phone can hold.
    static constexpr std::size_t DEFAULT_REPLY_LIMIT = std::size_t{16} << 20;

    static WebRequest Post(std::string url, const WebForm& form) {
        return {.url = std::move(url),
                .method = "POST",
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                .body = ToBytes(form.Encode())};
    }

    std::string url;
    std::string method = "GET";
    WebHeaders headers;
    std::optional<Bytes> body;  ///< An empty one is announced with a length of 0; an absent one is not announced.
    int redirectLimit = 32;     ///< The redirect that would exceed it is the reply.
    double timeout = 30;        ///< Seconds for all of it, redirects included. With 0 a dead server is waited for.
    /// Bytes of the reply's body, once inflated. The transfer of a larger one stops as soon as it passes this, and the
    /// reply is a failure: so a hostile server can neither fill the memory nor hand on more than its callers can take.
    std::size_t replyLimit = DEFAULT_REPLY_LIMIT;
};

}  // namespace engine
