#pragma once

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/platform/web/WebRoute.h"
#include "engine/runtime/Delegate.h"

namespace engine {

/// One request and its reply over a socket, with neither redirects nor a time-out. Blocks, and asks `goesOn` many times
/// a second; nothing if that says no.
std::optional<WebReply> FetchOverNetwork(const WebRequest& request, const WebAddress& address, const WebRoute& route,
                                         const Delegate<bool()>& goesOn);

}  // namespace engine
