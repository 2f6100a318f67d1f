#pragma once

#include "net/backend/ITarvoAuth.h"
#include "net/http/WebClient.h"

namespace zemlin {

inline constexpr const char* AUTHORIZATION_HEADER = "Authorization";
inline constexpr const char* AUTHORIZATION_FORMAT = "TarvoAuth AccessToken=\"{0}\"";

/// Throws `InvalidOperationError` for an address that would carry credentials in the clear.
void RequireHttps(const WebAddress& uri);

/// Throws `InvalidOperationError` unless the account is authorized and the address is HTTPS.
Shared<IRequest> WithTarvoAuth(Shared<IRequest> request, ITarvoAuth& tarvoAuth);

/// Blocks, and never logs in. A refused token is invalidated.
Shared<IRequest> SendAuthenticated(Shared<IRequest> request, ITarvoAuth& tarvoAuth,
                                   WebClient::SendOptions options = {});

/// Logs in first if need be. If the token is refused, it logs in and sends once more.
RoutineHandle SendAuthenticatedAsync(Shared<IRequest> request, Shared<ITarvoAuth> tarvoAuth,
                                     WebClient::RequestCompleteHandler onComplete = nullptr,
                                     WebClient::SendOptions options = {});

bool IsAuthenticationErrorResponse(const IRequest& request);

}  // namespace zemlin
