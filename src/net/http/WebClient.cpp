#include "net/http/WebClient.h"

#include <algorithm>
#include <atomic>

#include "engine/platform/Console.h"
#include "engine/runtime/text/Encodings.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/http/sockets/Connection.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

constinit std::atomic<float> globalTimeout = 0;

void ApplyGlobalTimeout(IRequest& request) {
    if (request.timeout() <= 0) {
        request.SetTimeout(globalTimeout);
    }
}

/// Where a request went, as the log may show it: a query can carry a player's private key, so it stays out.
std::string LoggedAddress(const WebAddress& address) {
    return address.Origin() + address.path;
}

}  // namespace

float WebClient::timeout() {
    return globalTimeout;
}

void WebClient::SetTimeout(float seconds) {
    globalTimeout = seconds;
}

WebAddress WebClient::AddQueryParametersToUri(AbsoluteUri uri, QueryParameters parameters) {
    std::ranges::stable_sort(parameters, {}, &QueryParameters::value_type::first);
    for (const auto& [key, value] : parameters) {
        uri.query += (uri.query.empty() ? "" : "&") + EscapeUrl(key) + '=' + EscapeUrl(value);
    }
    return uri;
}

Shared<IRequest> WebClient::CreateGet(AbsoluteUri uri, QueryParameters parameters) {
    return HTTPFactory::CreateGet(AddQueryParametersToUri(std::move(uri), std::move(parameters)));
}

Shared<IRequest> WebClient::CreatePost(AbsoluteUri uri, QueryParameters parameters) {
    return HTTPFactory::CreatePost(AddQueryParametersToUri(std::move(uri), std::move(parameters)));
}

Shared<IRequest> WebClient::CreatePut(AbsoluteUri uri, QueryParameters parameters) {
    return HTTPFactory::CreatePut(AddQueryParametersToUri(std::move(uri), std::move(parameters)));
}

Shared<IRequest> WebClient::CreateDelete(AbsoluteUri uri, QueryParameters parameters) {
    return HTTPFactory::CreateDelete(AddQueryParametersToUri(std::move(uri), std::move(parameters)));
}

Shared<IRequest> WebClient::SendRequest(Shared<IRequest> request, SendOptions options) {
    PrepareRequest(*request);
    std::optional<CacheInfo> cache = options.disableCache ? std::nullopt : HandleCacheBeforeRequest(*request);
    if (!ServeFreshCopy(*request, cache)) {
        ApplyGlobalTimeout(*request);
        request->FetchResponse();
        ConcludeWithCache(*request, cache, options.useCacheOnError);
    }
    LogIfFailed("SendRequest", *request);
    return request;
}

RoutineHandle WebClient::SendRequestAsync(Shared<IRequest> request, RequestCompleteHandler onComplete,
                                          SendOptions options) {
    return CoroutineUtil::StartCoroutine(
        SendRequestRoutine(std::move(request), std::move(onComplete), std::move(options)));
}

Routine WebClient::SendRequestRoutine(Shared<IRequest> request, RequestCompleteHandler onComplete,
                                      SendOptions options) {
    PrepareRequest(*request);
    std::optional<CacheInfo> cache = options.disableCache ? std::nullopt : HandleCacheBeforeRequest(*request);
    bool isFromCache = ServeFreshCopy(*request, cache);
    if (!isFromCache) {
        ApplyGlobalTimeout(*request);
        const float limit = request->timeout();
        const double start = RealClock::Seconds();
        request->FetchResponseAsync();
        while (!request->isFinished()) {
            if (limit > 0 && RealClock::Seconds() - start > limit) {
                request->SetState(RequestState::TimedOut);
                break;
            }
            co_await NextFrame();
        }
        isFromCache = ConcludeWithCache(*request, cache, options.useCacheOnError);
    }
    LogIfFailed("SendRequestAsync", *request);
    onComplete(request, isFromCache);
}

void WebClient::PrepareRequest(IRequest& request) {
    request.PrepareFetchResponse();
    if (request.headers().Contains(TARVO_DEVICE_TIME_HEADER)) {
        const std::string now = DateWithOffset(WallClock::Local()).ToString("yyyy-MM-dd'T'HH:mm:sszzz");
        request.headers().Set(TARVO_DEVICE_TIME_HEADER, '"' + now + '"');
    }
}

void WebClient::CloseExpiredIdleConnections() {
    Connection::CloseExpiredIdleConnections();
}

void WebClient::CloseIdleConnectionsToHost(const std::string& host) {
    Connection::CloseIdleConnectionsToHost(host);
}

void WebClient::CloseIdleConnections() {
    Connection::CloseIdleConnections();
}

void WebClient::LogIfFailed(const std::string& sender, const IRequest& request) {
    if (request.isSuccessful()) {
        return;
    }
    const std::exception_ptr error = request.exception();
    const std::string reason = error ? "exception: " + DescribeError(error) : "status: " + request.statusMessage();
    QuexDebug::LogError(LOG_PREFIX + sender + " Failed: \"" + LoggedAddress(request.uri()) + "\" " + reason);
}

}  // namespace zemlin
