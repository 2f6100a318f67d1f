/*
 * Takes HTTP and HTTPS addresses apart with libcurl's URL parser and builds their origin again.
 * `TryParse` feeds a fresh parser one text, while `TryResolve` feeds it the base and then the
 * link.
 */
#include "engine/platform/web/WebAddress.h"

#include <memory>

#include <curl/curl.h>

#include "engine/runtime/text/Text.h"

namespace engine {
namespace {

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;

class UrlParser {
public:
    /// A relative address continues from the one before.
    bool Take(const std::string& url) {
        // libcurl refuses raw spaces. `c_str()` would cut the address at a NUL, so one that holds
        // a NUL is refused instead.
        const std::string escaped = Text::Replace(url, " ", "%20");
        return url.find('\0') == std::string::npos &&
               curl_url_set(_url.get(), CURLUPART_URL, escaped.c_str(), 0) == CURLUE_OK;
    }

    std::optional<WebAddress> Address() const {
        // Checked before the port is read, since a scheme without a default port would give
        // `std::stoi` an empty text and make it throw.
        const std::string scheme = Part(CURLUPART_SCHEME);
        if (scheme != "http" && scheme != "https") {
            return std::nullopt;
        }
        return WebAddress{.scheme = scheme,
                          .host = Text::ToLower(Part(CURLUPART_HOST)),
                          .port = std::stoi(Part(CURLUPART_PORT)),
                          .path = Part(CURLUPART_PATH),
                          .query = Part(CURLUPART_QUERY)};
    }

private:
    std::string Part(CURLUPart part) const {
        char* text = nullptr;
        curl_url_get(_url.get(), part, &text, CURLU_DEFAULT_PORT);
        // libcurl allocates the text, and `curl_free` has to release it. A missing part stays
        // null.
        const std::unique_ptr<char, void (*)(void*)> owned(text, &curl_free);
        return text ? text : "";
    }

    std::unique_ptr<CURLU, void (*)(CURLU*)> _url{curl_url(), &curl_url_cleanup};
};

}  // namespace

std::optional<WebAddress> WebAddress::TryParse(const std::string& url) {
    UrlParser parser;
    return parser.Take(url) ? parser.Address() : std::nullopt;
}

std::optional<WebAddress> WebAddress::TryResolve(const std::string& link) const {
    UrlParser parser;
    return parser.Take(ToString()) && parser.Take(link) ? parser.Address() : std::nullopt;
}

std::string WebAddress::Origin() const {
    const bool hasOwnPort = port == (scheme == "https" ? HTTPS_PORT : HTTP_PORT);
    return scheme + "://" + host + (hasOwnPort ? "" : ':' + std::to_string(port));
}

}  // namespace engine
