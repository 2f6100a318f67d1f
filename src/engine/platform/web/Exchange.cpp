/*
 * Carries a web request through its redirects to a single reply. `Start` runs the hops on the
 * calling thread or hands them to a worker; each `Hop` fetches, then either follows a redirect or
 * calls `Finish`. The owner polls for the reply, which scripted delays can hold back until its due
 * time. The mutex guards the reply and its due time, while the request and address belong to
 * whichever thread is doing the work.
 */
#include "engine/platform/web/Exchange.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Threads.h"
#include "engine/platform/web/NetworkFetch.h"
#include "engine/platform/web/Web.h"

namespace engine {
namespace {

constexpr const char* ABORTED = "The request was aborted.";
constexpr const char* TIMED_OUT = "The request timed out.";
constexpr const char* NO_SIGNAL = "There is no network connection.";

constexpr int MOVED_PERMANENTLY = 301;
constexpr int FOUND = 302;
constexpr int SEE_OTHER = 303;
constexpr int REDIRECT_CODES[] = {MOVED_PERMANENTLY, FOUND, SEE_OTHER, 307, 308};

constexpr const char* HEADERS_FOR_ONE_SERVER[] = {"Authorization", "Cookie", "Host"};
constexpr const char* HEADERS_OF_THE_BODY[] = {"Content-Type", "Content-Length", "Content-Encoding", "Content-MD5"};

// A 303 turns every method but HEAD into GET, while 301 and 302 do so only for POST: a PUT
// answered with 302 stays a PUT. Codes 307 and 308 keep both method and body.
bool TurnsIntoGet(int code, const std::string& method) {
    return code == SEE_OTHER ? method != "HEAD" : (code == MOVED_PERMANENTLY || code == FOUND) && method == "POST";
}

bool NeedsSocket(const WebRoute& route) {
    return route.hasSignal && !route.isInProcess;
}

/// A forwarded host travels to the server that it is forwarded to, whatever its own address says.
bool IsCarriedSecurely(const WebAddress& address, const WebRoute& route) {
    return (route.forwardTo ? *route.forwardTo : address).scheme == "https";
}

}  // namespace

// The initializers build on each other, so the order of the members matters: `_address` reads the
// stored request, and `_deadline` needs `_startTime`. Without a time-out the deadline is infinite,
// and later comparisons need no special case.
Exchange::Exchange(WebRequest request)
    : _request(std::move(request)),
      _address(WebAddress::TryParse(_request.url)),
      _startTime(RealClock::Seconds()),
      _deadline(_request.timeout > 0 ? _startTime + _request.timeout : std::numeric_limits<double>::infinity()) {
    // Left without a type, a body would be labelled by curl as form data.
    if (_request.body && !_request.headers.Find("Content-Type")) {
        _request.headers.Set("Content-Type", "application/octet-stream");
    }
}

void Exchange::Start() {
    if (!_address) {
        return Finish(WebReply::Failure("The address is not a valid HTTP or HTTPS address."));
    }
    if (RealClock::IsStepped()) {
        // Under a stepped clock, hops that need no socket finish here, before `Start` returns. The
        // route is looked up after each hop because a redirect may have changed the host. The
        // first hop that needs a socket leaves the rest to the worker.
        for (WebRoute route = WebRoute::To(_address->host); !NeedsSocket(route); route = WebRoute::To(_address->host)) {
            if (!Hop(route)) {
                return;
            }
        }
        _realSpeed.emplace();
    }
    // The captured pointer keeps the exchange alive until the work ends, even if its owner lets go
    // earlier.
    Threads::Start("web", Unowned([self = shared_from_this()] { self->Work(); }));
}

const WebReply* Exchange::Poll() {
    const std::lock_guard lock(_mutex);
    if (_dueTime && Threads::AreStopping()) {
        _reply = WebReply::Failure(ABORTED);
        _dueTime.reset();
    }
    if (_dueTime && RealClock::Seconds() >= *_dueTime) {
        _dueTime.reset();
    }
    // The pointer leads into `_reply`, which neither `Abort` nor a late `Finish` replaces once it
    // has been handed out.
    return _reply && !_dueTime ? &*_reply : nullptr;
}

void Exchange::Abort() {
    // Releases a reply whose time has come, so that it counts as delivered and isn't overwritten.
    // It takes the mutex itself and must therefore run before the lock below.
    Poll();
    const std::lock_guard lock(_mutex);
    if (!_reply || _dueTime) {
        _reply = WebReply::Failure(ABORTED);
        _dueTime.reset();
        _isAborted = true;
    }
}

void Exchange::Work() {
    try {
        while (Hop(WebRoute::To(_address->host))) {
        }
    } catch (const std::exception& error) {
        Finish(WebReply::Failure(error.what()));
    }
}

bool Exchange::Hop(const WebRoute& route) {
    WebReply reply = Fetch(route);
    const std::optional<WebAddress> next = RedirectTarget(reply);
    if (!next) {
        Finish(std::move(reply));
        return false;
    }
    // Following would send the request again, body and credentials included, where anyone on the way can read it.
    if (IsCarriedSecurely(*_address, route) && !IsCarriedSecurely(*next, WebRoute::To(next->host))) {
        Finish(WebReply::Failure(WebReply::INSECURE_REDIRECT));
        return false;
    }
    Follow(reply.code, *next);
    return true;
}

WebReply Exchange::Fetch(const WebRoute& route) {
    if (!route.hasSignal) {
        return WebReply::Failure(NO_SIGNAL);
    }
    if (route.isInProcess) {
        // Delays are added up, not slept through; `Finish` turns the sum into a due time.
        _delay += route.delay;
        WebReply reply = Web::Answer(_request).value_or(WebReply::Failure("The host is no longer served."));
        if (reply.body.size() > _request.replyLimit) {
            return WebReply::RefuseAsTooLarge(*_address, _request.replyLimit);
        }
        return reply;
    }
    if (auto reply = FetchOverNetwork(_request, *_address, route,
                                      Unowned([self = shared_from_this()] { return self->GoesOn(); }))) {
        return std::move(*reply);
    }
    // No reply means that `GoesOn` ended the transfer, and the clock tells which reason it was.
    return WebReply::Failure(RealClock::Seconds() >= _deadline ? TIMED_OUT : ABORTED);
}

std::optional<WebAddress> Exchange::RedirectTarget(const WebReply& reply) const {
    const std::optional<std::string> location = reply.headers.Find("Location");
    // With no redirects left, the redirect reply itself becomes the final one.
    if (!location || _request.redirectLimit <= 0 || std::ranges::count(REDIRECT_CODES, reply.code) == 0) {
        return std::nullopt;
    }
    return _address->TryResolve(*location);
}

void Exchange::Follow(int code, const WebAddress& next) {
    // The origins are compared before `_address` is overwritten below.
    if (next.Origin() != _address->Origin()) {
        for (const char* name : HEADERS_FOR_ONE_SERVER) {
            _request.headers.Remove(name);
        }
    }
    if (TurnsIntoGet(code, _request.method)) {
        _request.method = "GET";
        _request.body.reset();
        for (const char* name : HEADERS_OF_THE_BODY) {
            _request.headers.Remove(name);
        }
    }
    --_request.redirectLimit;
    _request.url = next.ToString();
    _address = next;
}

bool Exchange::GoesOn() const {
    return !_isAborted && !Threads::AreStopping() && RealClock::Seconds() < _deadline;
}

void Exchange::Finish(WebReply reply) {
    _realSpeed.reset();
    const std::lock_guard lock(_mutex);
    // After an abort, the reply set by `Abort` stands and this one is discarded.
    if (_isAborted) {
        return;
    }
    // Delays count from the start of the request. Started at 10 with a time-out of 5, a delay of 3
    // makes the reply due at 13; a delay of 8 would end at 18, past the deadline, so a time-out
    // failure is due at 15.
    _reply = _startTime + _delay > _deadline ? WebReply::Failure(TIMED_OUT) : std::move(reply);
    if (_delay > 0) {
        _dueTime = std::min(_startTime + _delay, _deadline);
    }
}

}  // namespace engine
