/*
 * Holds the outcome of a fetch and the steps that begin, check and end it. A transport calls
 * `InternalPrepareFetchResponse` first, `AssertNotCanceled` between its steps, and one of the
 * `End` methods last. The state is atomic, so another thread can cancel at any moment, while
 * address, response and exception share a mutex. Cancellation is cooperative: it takes effect when
 * the transport next checks.
 */
#include "net/http/request/Request.h"

#include "engine/platform/Console.h"
#include "engine/runtime/time/WallClock.h"
#include "net/http/message/HTTPStatus.h"
#include "net/http/request/HTTPErrors.h"
#include "net/http/request/Hosts.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

bool Request::IsFinalState(RequestState state) {
    using enum RequestState;
    return state == Done || state == Canceled || state == TimedOut || state == RequestState::Error;
}

Request::Request(std::string_view method, WebAddress uri, std::optional<Bytes> bytes)
    : _method(Text::ToUpper(method)), _bytes(std::move(bytes)), _uri(std::move(uri)) {}

WebAddress Request::uri() const {
    const std::lock_guard lock(_mutex);
    return _uri;
}

void Request::SetUri(WebAddress uri) {
    const std::lock_guard lock(_mutex);
    _uri = std::move(uri);
}

Shared<IResponse> Request::response() const {
    const std::lock_guard lock(_mutex);
    return _response;
}

void Request::SetResponse(Shared<IResponse> response) {
    const std::lock_guard lock(_mutex);
    _response = std::move(response);
}

std::exception_ptr Request::exception() const {
    const std::lock_guard lock(_mutex);
    return _exception;
}

void Request::SetException(std::exception_ptr exception) {
    const std::lock_guard lock(_mutex);
    _exception = std::move(exception);
}

bool Request::isSuccessful() const {
    // The response counts only once the state is `Done`; in any other state the answer is false.
    const Shared<IResponse> answer = _state == RequestState::Done ? response() : nullptr;
    return answer && answer->category() == ResponseCategory::Successful;
}

std::string Request::statusMessage() const {
    if (const std::exception_ptr failure = exception()) {
        try {
            // Rethrowing is the way to get at the type and text of a stored exception.
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            return Format("{0}, {1}: {2}", EnumName(state()), ErrorTypeName(error), error.what());
        }
    }
    const Shared<IResponse> answer = response();
    return answer ? Format("{0}: {1}", answer->status(), answer->message()) : EnumName(state());
}

void Request::InternalPrepareFetchResponse() {
    // A new fetch may start from `None` or from a final state; `Waiting` and `Reading` mean that
    // one is running.
    if (_state != RequestState::None && !isFinished()) {
        throw InvalidOperationError("Fetch already in process");
    }
    SetResponse(nullptr);
    SetException(nullptr);
    _state = RequestState::Waiting;
    _startTime = WallClock::Utc();
    // Comes last, as the transport's hook for its own headers.
    PrepareFetchResponse();
}

void Request::AssertNotCanceled(const std::string& step) {
    // The web client may have given up on this fetch already and answered from its cache. That answer stands.
    if (_state != RequestState::Done && _timeout > 0 && (WallClock::Utc() - _startTime).InSeconds() > _timeout) {
        _state = RequestState::TimedOut;
    }
    // `Done` or `Error` at this point was set from outside the running fetch, so throwing stops
    // the transport. For `Done`, `EndWithFailure` then keeps the answer that is there.
    switch (state()) {
        case RequestState::Done:
        case RequestState::Error:
            throw HTTPException("Unexpected request state (" + step + ")");
        case RequestState::Canceled:
            throw HTTPRequestCanceledException("Request was canceled (" + step + ")");
        case RequestState::TimedOut:
            throw HTTPRequestCanceledException("Request was canceled because it failed to complete in time (" + step +
                                               ")");
        default:
            break;
    }
}

void Request::AdvanceState(RequestState next) {
    RequestState current = _state;
    // A failed exchange reloads `current`, so a final state set by another thread in between ends
    // the loop instead of being overwritten.
    while (!IsFinalState(current) && !_state.compare_exchange_weak(current, next)) {
    }
}

void Request::CheckBackOff() const {
    const std::string host = uri().host;
    if (const double seconds = Hosts::GetBackOffSeconds(host); seconds > 0) {
        throw HTTPBackOffException(
            Format("{0} is busy, cannot make request at this time (waiting {1} more seconds)", host, seconds));
    }
}

void Request::UpdateBackOff(const IResponse& response) const {
    const int status = response.status();
    // Only 500 and 503 count as failures of the host. Any other status, even a 404, ends its
    // pause.
    if (status != HTTPStatus::INTERNAL_SERVER_ERROR && status != HTTPStatus::SERVICE_UNAVAILABLE) {
        return Hosts::DontBackOff(uri().host);
    }
    const DateTime retryAfter = response.headers().Get("Retry-After", DateTime::Min(), true);
    // A time in the future takes precedence over the doubling, and applies even if
    // `_maxBackOffTime` is 0. A missing header yields the minimum date and falls through.
    if (retryAfter > WallClock::Utc()) {
        return Hosts::BackOff(uri().host, retryAfter);
    }
    UpdateBackOffError();
}

void Request::UpdateBackOffError() const {
    if (_maxBackOffTime > 0) {
        Hosts::BackOff(uri().host, _minBackOffTime, _maxBackOffTime);
    }
}

void Request::EndWithResponse(Shared<IResponse> response) {
    // Stored before the state changes, so that whoever sees `Done` finds the response.
    SetResponse(std::move(response));
    _state = RequestState::Done;
}

void Request::EndWithFailure(const std::string& logPrefix, const std::exception& error) {
    QuexDebug::LogError(logPrefix + DescribeError(error));
    // A request refused because of a pause was never sent, so it must not lengthen that pause.
    if (!dynamic_cast<const HTTPBackOffException*>(&error)) {
        UpdateBackOffError();
    }
    if (_state != RequestState::Done) {  // Else it has been answered from the cache meanwhile.
        // Works only inside the caller's catch block, and keeps the error's real type. It precedes
        // the change of state, so that `Error` comes with its reason.
        SetException(std::current_exception());
        SetResponse(nullptr);
        AdvanceState(RequestState::Error);
    }
}

void Request::EndInterrupted(const std::string& logPrefix, const std::exception& error) {
    if (!dynamic_cast<const HTTPRequestCanceledException*>(&error)) {
        return EndWithFailure(logPrefix, error);
    }
    QuexDebug::LogError(logPrefix + DescribeError(error));
    // A time-out counts against the host, but a deliberate cancellation does not.
    if (_state == RequestState::TimedOut) {
        UpdateBackOffError();
    }
}

}  // namespace zemlin
