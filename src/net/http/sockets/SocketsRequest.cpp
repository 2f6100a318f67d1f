/*
 * Speaks HTTP over its own connections, on the calling thread or on a worker thread; both run
 * `Work`. `InternalFetchResponse` loops over redirects and stale pooled connections, and
 * `Exchange` does one round of writing and reading. Redirects change the request itself, its
 * address and some headers, so afterwards it names the last place it was sent to. `_isWorking` is
 * separate from the state because a canceled request is final while its worker may still be busy,
 * and it must not start again before that worker is through.
 */
#include "net/http/sockets/SocketsRequest.h"

#include <system_error>

#include "engine/platform/Threads.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "net/http/HTTPFactory.h"
#include "net/http/request/HTTPErrors.h"
#include "net/http/sockets/Connection.h"
#include "net/http/sockets/SocketsResponse.h"
#include "storage/streams/TextEncoding.h"

namespace zemlin {
namespace {

using namespace std::string_view_literals;

constexpr const char* LOG_PREFIX = "[SocketsRequest] ";
constexpr float SHORTEST_KEEP_ALIVE = 0.001f;  ///< Seconds.

/// With the port, unless it is the scheme's own.
std::string HostOf(const WebAddress& address) {
    return address.Origin().substr((address.scheme + "://").size());
}

/// Moving up to TLS changes the port, but not the server.
bool IsSameServer(const WebAddress& from, const WebAddress& to) {
    // From http on port 80 to https on 443 is the same server; from http on 80 to http on 8080 is
    // not.
    return from.host == to.host && (from.port == to.port || from.scheme != to.scheme);
}

bool AsksToClose(const Headers& headers) {
    return headers["Connection"] == "close";
}

std::string Line(const std::string& text) {
    // A line break would let the author of a header write the rest of the request.
    if (text.find_first_of("\r\n\0"sv) != std::string::npos) {
        throw HTTPException("Invalid header in request");
    }
    return text + SocketsRequest::EOL;
}

}  // namespace

void SocketsRequest::PrepareFetchResponse() {
    // A `Host` header marks the headers as prepared, so a repeated call adds nothing twice.
    if (headers().Contains("Host")) {
        return;
    }
    headers().Set("Host", HostOf(uri()));
    if (acceptGzip()) {
        headers().Add("Accept-Encoding", "gzip");
    }
    if (bytes() && !bytes()->empty()) {
        headers().Set("Date", WallClock::Utc());
    }
    if (keepAlive() <= SHORTEST_KEEP_ALIVE) {
        // `AsksToClose` reads this after the exchange, which keeps the connection out of the pool.
        headers().Set("Connection", "close");
    }
}

void SocketsRequest::FetchResponse() {
    if (_isWorking) {
        throw InvalidOperationError("Fetch already in process");
    }
    InternalPrepareFetchResponse();
    _isWorking = true;
    const RealClock::RealSpeedScope realSpeed;
    Work();
}

void SocketsRequest::FetchResponseAsync() {
    if (_isWorking || (state() != RequestState::None && !isFinished())) {
        throw InvalidOperationError("Request.FetchResponseAsync called while already in process");
    }
    // Prepared here, where it can't overwrite a cancellation that comes before the thread has started.
    InternalPrepareFetchResponse();
    _isWorking = true;
    try {
        // The captured `self` keeps the request alive until the worker is done.
        Threads::Start("http", Unowned([self = SharedFrom(this), realSpeed = MakeShared<RealClock::RealSpeedScope>()] {
                           self->Work();
                       }));
    } catch (const std::system_error&) {
        // No thread runs `Work` in this case, so the flag has to be cleared here.
        _isWorking = false;
        SetException(std::make_exception_ptr(HTTPException("Could not queue asynchronous request worker thread")));
        SetState(RequestState::Error);
    }
}

void SocketsRequest::Work() {
    Shared<IResponse> reply;
    try {
        // Before the state turns final, since whoever sees that may send it again at once.
        const ScopeExit rest([this] { _isWorking = false; });
        reply = InternalFetchResponse();
        AssertNotCanceled("response read");
    } catch (const std::exception& error) {
        return EndInterrupted(LOG_PREFIX, error);
    }
    // By now `rest` has cleared the flag. The same holds in the catch block, as unwinding destroys
    // `rest` first.
    EndWithResponse(std::move(reply));
}

Shared<IResponse> SocketsRequest::InternalFetchResponse() {
    const int limit = Util::ConvertTimeoutToMilliseconds(timeout());
    // Only redirects count towards the limit; a retry after a stale connection doesn't.
    for (std::uint64_t redirects = 0;;) {
        CheckBackOff();
        std::unique_ptr<Connection> connection =
            Connection::Open({uri().host, uri().port, useSsl(), limit, limit, ignoreCertificateErrors()});
        const Shared<IResponse> reply = Exchange(*connection);
        // The pooled connection had gone stale and is closed by leaving this turn. Each retry uses
        // up one such connection, until a fresh one is opened, whose errors are thrown.
        if (!reply) {
            continue;
        }
        // Must precede `RedirectCheck`, which replaces the address: the status belongs to the host
        // that sent it.
        UpdateBackOff(*reply);

        const bool isRedirected = RedirectCheck(*reply);
        // With a limit of 8 the ninth redirect throws, and with 0 the first one does.
        if (isRedirected && ++redirects > maxRedirectCount()) {
            throw HTTPException("Too many redirects");
        }
        // If either side asks to close, the connection is not pooled and closes as it goes out of
        // scope.
        if (!AsksToClose(headers()) && !AsksToClose(reply->headers())) {
            Connection::KeepAlive(std::move(connection), Util::ConvertTimeoutToMilliseconds(keepAlive()));
        }
        if (!isRedirected) {
            return reply;
        }
    }
}

Shared<IResponse> SocketsRequest::Exchange(Connection& connection) {
    Stream& stream = connection.GetStream();
    AssertNotCanceled("connection made");
    try {
        WriteToStream(stream);
        AssertNotCanceled("request sent");
        AdvanceState(RequestState::Reading);
        const auto reply = MakeShared<SocketsResponse>();
        reply->ReadFromStream(stream, ignoreContentMD5(), maxResponseSize());
        return reply;
    } catch (const std::exception&) {
        // The server may have closed a pooled connection while it was idle, so its failure calls
        // for another try. A canceled or timed-out request is final and is not sent again.
        if (connection.reused() && !isFinished()) {
            return nullptr;
        }
        throw;
    }
}

void SocketsRequest::WriteToStream(Stream& stream) const {
    const ByteView body = bytes() ? ByteView(*bytes()) : ByteView();
    std::string head = Line(method() + ' ' + uri().Target() + ' ' + PROTOCOL);
    for (const auto& [name, value] : headers().GetEnumerator()) {
        head += Line(Text::Trim(name) + ':' + Text::Trim(value));
    }
    // A POST or PUT without a body still declares a length of 0.
    if ((!body.empty() || method() == "POST" || method() == "PUT") && !headers().Contains("Content-Length")) {
        head += Line("Content-Length: " + std::to_string(body.size()));
    }
    // The extra line end makes the blank line that separates headers from body.
    stream.Write(EncodeText(head + EOL, TextEncoding::Ascii));
    stream.Write(body);
}

bool SocketsRequest::RedirectCheck(const IResponse& reply) {
    const int status = reply.status();
    // Other statuses, 303 included, are returned as ordinary responses. The method and body stay
    // the same for the next request.
    if (status != HTTPStatus::MOVED_PERMANENTLY && status != HTTPStatus::FOUND &&
        status != HTTPStatus::TEMPORARY_REDIRECT) {
        return false;
    }
    // Its commas are part of the address, and have no blank after them.
    const AbsoluteUri next = Text::Join(reply.headers().GetAll("Location"), ",");
    if (useSsl() && next.scheme != "https") {
        throw HTTPSecurityException("Redirects from secure to insecure sites are not allowed");
    }
    // Credentials meant for one server must not reach another. The comparison needs the old
    // address, so it comes before `SetUri`.
    if (!IsSameServer(uri(), next)) {
        headers().Remove("Authorization");
    }
    // The loop doesn't prepare the headers again, so the new host has to be set here.
    headers().Set("Host", HostOf(next));
    SetUri(next);
    return true;
}

}  // namespace zemlin
