/*
 * Puts the account's access token on requests and sends them, either blocking the caller or as a
 * coroutine. Both ways pass through WithTarvoAuth, and both invalidate the token when the reply is
 * a 401. Only the coroutine logs in, before each send, so an invalidated token is replaced on its
 * next pass.
 */
#include "net/backend/TarvoAuthRequestExtensions.h"

#include "foundation/frames/CoroutineUtil.h"
#include "net/http/RequestExtensions.h"
#include "net/http/message/HTTPStatus.h"

namespace zemlin {
namespace {

// The first send and one repeat with a new token. If the repeat is refused too, its token is
// invalidated and onComplete gets the refused request.
constexpr int MAX_SENDS = 2;

void Fail(IRequest& request, std::exception_ptr error) {
    request.SetException(std::move(error));
    request.SetState(RequestState::Error);
}

// The handler holds the request by shared pointer, so the request outlives a log-in that ends
// later.
AuthenticateCompleteHandler FailUnlessAuthenticated(Shared<IRequest> request) {
    return Unowned([request](bool success, const std::optional<Backend::Error>& error) {
        if (!success) {
            Fail(*request, std::make_exception_ptr(error ? TarvoBackendException(*error)
                                                         : TarvoBackendException("Authentication failed")));
        }
    });
}

Routine SendAuthenticatedRoutine(Shared<IRequest> request, Shared<ITarvoAuth> tarvoAuth,
                                 WebClient::RequestCompleteHandler onComplete, WebClient::SendOptions options) {
    // Each send overwrites this flag, so onComplete learns the source of the last reply.
    const auto fromCache = MakeShared<bool>(false);
    const WebClient::RequestCompleteHandler noteSource =
        Unowned([fromCache](Shared<IRequest>, bool cached) { *fromCache = cached; });

    for (int send = 0; send < MAX_SENDS; ++send) {
        co_await tarvoAuth->AuthenticateAsync(FailUnlessAuthenticated(request));
        // The state decides whether to go on. A log-in that reported failure has already marked
        // the request through the handler above.
        if (tarvoAuth->state() != TarvoAuthState::Authorized) {
            onComplete(request, false);
            co_return;
        }
        co_await SendAsync(WithTarvoAuth(request, *tarvoAuth), noteSource, options);
        if (!IsAuthenticationErrorResponse(*request)) {
            break;
        }
        tarvoAuth->Invalidate();
    }
    onComplete(request, *fromCache);
}

}  // namespace

void RequireHttps(const WebAddress& uri) {
    if (uri.scheme != "https") {
        throw InvalidOperationError("TarvoAuth only allowed when using https.");
    }
}

Shared<IRequest> WithTarvoAuth(Shared<IRequest> request, ITarvoAuth& tarvoAuth) {
    if (const TarvoAuthState state = tarvoAuth.state(); state != TarvoAuthState::Authorized) {
        throw InvalidOperationError("TarvoAuth state must Authorized (current state: " + EnumName(state) + ")");
    }
    // This comes before the header is set, so a request to a plain address is left without the
    // token.
    RequireHttps(request->uri());
    request->headers().SetAll(AUTHORIZATION_HEADER, {Format(AUTHORIZATION_FORMAT, tarvoAuth.accessToken())});
    return request;
}

Shared<IRequest> SendAuthenticated(Shared<IRequest> request, ITarvoAuth& tarvoAuth, WebClient::SendOptions options) {
    try {
        Send(WithTarvoAuth(request, tarvoAuth), std::move(options));
        if (IsAuthenticationErrorResponse(*request)) {
            tarvoAuth.Invalidate();
        }
        return request;
    } catch (const std::exception&) {
        // This also covers a wrong state or address found by WithTarvoAuth. The request records
        // the error and the caller still gets the exception.
        Fail(*request, std::current_exception());
        throw;
    }
}

RoutineHandle SendAuthenticatedAsync(Shared<IRequest> request, Shared<ITarvoAuth> tarvoAuth,
                                     WebClient::RequestCompleteHandler onComplete, WebClient::SendOptions options) {
    return CoroutineUtil::StartCoroutine(
        SendAuthenticatedRoutine(std::move(request), std::move(tarvoAuth), std::move(onComplete), std::move(options)));
}

bool IsAuthenticationErrorResponse(const IRequest& request) {
    // A request with no response does not count as refused, so a lost connection leaves the token
    // valid.
    return request.response() && request.response()->status() == HTTPStatus::UNAUTHORIZED;
}

}  // namespace zemlin
