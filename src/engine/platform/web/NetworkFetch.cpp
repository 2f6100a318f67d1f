/*
 * Performs one HTTP request with curl, without following redirects. The `Fetch` constructor turns
 * the request, address and route into curl options, and `Run` drives the transfer in short steps,
 * asking between them whether to go on. Curl's callbacks collect headers and body in `_reply`, and
 * `Finish` turns the outcome into a reply or a failure. No reply at all means that the caller's
 * check ended the transfer.
 */
#include "engine/platform/web/NetworkFetch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include <curl/curl.h>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/text/Text.h"

namespace engine {
namespace {

constexpr int POLL_MILLISECONDS = 10;  ///< The longest that an abort or a time-out goes unnoticed.
constexpr std::string_view LOOPBACK_HOSTS[] = {"localhost", "127.0.0.1", "[::1]"};

struct CurlLibrary {
    // Curl's global setup has to come before the first handle, so handles are made through this
    // object.
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    CURL* NewHandle() { return curl_easy_init(); }
};

constinit FirstUse<CurlLibrary> library;

// Curl keeps plain pointers to this object, its reply, its error buffer and its header list, so it
// must stay in place while the handle is in use.
class Fetch {
public:
    Fetch(const WebRequest& request, const WebAddress& address, const WebRoute& route)
        : _address(address), _limit(request.replyLimit) {
        // Keeps curl from using signals for time-outs, which don't suit transfers on worker
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_FOLLOWLOCATION, 0L);  // `Exchange` follows redirects, by the rules that served hosts obey too.
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_HEADERFUNCTION, &Fetch::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, &_reply);
        Set(CURLOPT_WRITEFUNCTION, &Fetch::ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
        // A stated length above it is refused before the body comes; the body itself is counted as it is inflated.
        Set(CURLOPT_MAXFILESIZE_LARGE,
            static_cast<curl_off_t>(std::min<std::size_t>(_limit, std::numeric_limits<curl_off_t>::max())));
        SetDestination(address, route);
        SetContent(request);
        // Must come last: the two calls before it may add header lines, and this one hands the
        // finished list to curl.
        SetHeaders(request);
    }

    std::optional<WebReply> Run(const Delegate<bool()>& goesOn) {
        // A multi handle lets the loop regain control between steps, where a blocking transfer
        // would leave no chance to ask `goesOn`.
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver(curl_multi_init(), &curl_multi_cleanup);
        curl_multi_add_handle(driver.get(), _handle.get());
        // Declared after `driver`, so the handle is removed before the driver is cleaned up.
        const ScopeExit remove([&] { curl_multi_remove_handle(driver.get(), _handle.get()); });

        while (goesOn()) {
            int count = 0;
            if (const CURLMcode failure = curl_multi_perform(driver.get(), &count)) {
                return WebReply::Failure(curl_multi_strerror(failure));
            }
            // A message appears once the transfer has ended, whether well or badly.
            if (const CURLMsg* ended = curl_multi_info_read(driver.get(), &count)) {
                return Finish(ended->data.result);
            }
            // Waits for network activity instead of spinning.
            curl_multi_poll(driver.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return std::nullopt;
    }

private:
    // Curl passes one complete header line per call. The unnamed parameter is always 1, so `size`
    // is the length in bytes; returning anything else would abort the transfer. After a 100 and
    // then a 200 status line, only the headers of the 200 remain. The blank line at the end has no
    // colon and is skipped.
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, WebReply* reply) {
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {
            *reply = {.statusLine = Text::Trim(line)};  // An interim reply, or a proxy's, may have come before.
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            reply->headers.Add(line.substr(0, colon), Text::Trimmed(line.substr(colon + 1)));
        }
        return size;
    }

    /// Stops the transfer once the body passes the limit. Curl hands over the body inflated, so that a small compressed
    /// one can't grow beyond it either.
    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, Fetch* fetch) {
        Bytes& body = fetch->_reply.body;
        // Written as a subtraction so that no sum can overflow; the body never exceeds the limit,
        // so it can't go below zero. With a limit of 100 and 90 bytes received, 10 more fit and 11
        // are refused. Returning 0 makes curl fail, and the flag tells `Finish` why.
        if (size > fetch->_limit - body.size()) {
            fetch->_isTooLarge = true;
            return 0;
        }
        body.insert(body.end(), data, data + size);
        return size;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void AddHeaderLine(const std::string& line) {
        // Appending returns the head of the same list, so ownership is released first; otherwise
        // `reset` would free the list it has just been given.
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    }

    void SetDestination(const WebAddress& address, const WebRoute& route) {
        const WebAddress& server = route.forwardTo ? *route.forwardTo : address;
        std::string url = address.ToString();
        if (route.forwardTo) {
            // Trailing slashes of the forwarding path are dropped before the target is joined on:
            // "/api/" and "/items" make "/api/items", and a path of "/" adds nothing. The Host
            // header still names the original host.
            url = server.Origin() + server.path.substr(0, server.path.find_last_not_of('/') + 1) + address.Target();
            AddHeaderLine("Host: " + address.host);
        }
        // Curl copies this string, so the local may go out of scope.
        Set(CURLOPT_URL, url.c_str());
        if (!route.certificateFile.empty()) {
            Set(CURLOPT_CAINFO, route.certificateFile.c_str());
            // Clearing the directory leaves the given file as the source of certificate
            // authorities.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        if (std::ranges::count(LOOPBACK_HOSTS, server.host) > 0) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetContent(const WebRequest& request) {
        if (request.body) {
            // Without a stated size, curl would measure the body as text and stop at its first
            // zero byte. Unlike other strings, the body isn't copied, so the request must outlive
            // `Run`.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            // Given a null pointer, curl would read the body from standard input.
            Set(CURLOPT_POSTFIELDS, request.body->empty() ? "" : AsText(*request.body).data());
            AddHeaderLine("Expect:");  // Don't ask for leave before a large upload.
        }
        if (request.method == "HEAD") {
            // Without this, curl would wait for a body that a HEAD reply never has.
            Set(CURLOPT_NOBODY, 1L);
        }
        // Changes only the verb that is sent; whether a body goes out is decided by the options
        // above.
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void SetHeaders(const WebRequest& request) {
        for (const auto& [name, value] : request.headers) {
            AddHeaderLine(value.empty() ? name + ';' : name + ": " + value);  // To curl, "Name:" removes a header.
        }
        if (const auto encodings = request.headers.Find("Accept-Encoding")) {
            // The header alone would leave the body compressed; this option makes curl inflate it
            // as well.
            Set(CURLOPT_ACCEPT_ENCODING, encodings->c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    WebReply Finish(CURLcode result) {
        // Comes first because a body refused by `ReceiveBody` reaches this point as a mere write
        // error.
        if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            return WebReply::RefuseAsTooLarge(_address, _limit);
        }
        if (result != CURLE_OK) {
            return WebReply::Failure(_errorText[0] ? _errorText.data() : curl_easy_strerror(result));
        }
        // Error statuses such as 404 also get here: to curl, the transfer succeeded.
        // `curl_easy_getinfo` writes a `long`, hence the separate variable.
        long code = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &code);
        _reply.code = static_cast<int>(code);
        return std::move(_reply);
    }

    WebAddress _address;
    std::size_t _limit;
    bool _isTooLarge = false;
    WebReply _reply;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, &curl_slist_free_all};
    // Declared last so that it is destroyed first, while the header list and the error buffer that
    // curl points to still exist.
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{library->NewHandle(), &curl_easy_cleanup};
};

}  // namespace

std::optional<WebReply> FetchOverNetwork(const WebRequest& request, const WebAddress& address, const WebRoute& route,
                                         const Delegate<bool()>& goesOn) {
    return Fetch(request, address, route).Run(goesOn);
}

}  // namespace engine
