/*
 * Keeps one shared table of hosts that are served inside the process, along with the simulated
 * reachability, delays and forwarding. `WebRoute::To` reads it to choose how a host is reached,
 * and `Web::Answer` runs a host's server directly. The state's mutex is held only for lookups and
 * changes; servers run under the separate `serving` lock, so they may call back into `Web`.
 */
#include "engine/platform/web/Web.h"

#include <map>
#include <mutex>

#include <fmt/core.h>

#include "engine/platform/Console.h"
#include "engine/platform/Files.h"
#include "engine/platform/web/WebRoute.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Text.h"

namespace engine {
namespace {

constexpr int SERVER_ERROR = 500;

struct Host {
    Web::Server server;
    double delay = 0;
};

struct WebState {
    // Returns a copy, so that a server can run after the lock is released. An unknown name gives a
    // default `Host`, whose null server means "not served". Keys are in lower case, and the name
    // must be too.
    Host Find(const std::string& name) {
        const std::lock_guard lock(mutex);
        const auto found = hosts.find(name);
        return found == hosts.end() ? Host() : found->second;
    }

    std::mutex mutex;
    std::map<std::string, Host> hosts;
    Reachability reachability = Reachability::LocalNetwork;
    std::optional<WebAddress> forwardTo;
    std::string certificateFile;

    // Recursive, so that a server can ask another served host on its own thread.
    std::recursive_mutex serving;  ///< Spares the servers locks of their own.
};

constinit FirstUse<WebState> state;

WebReply Ask(const Web::Server& server, const WebRequest& request) {
    const std::lock_guard lock(state->serving);
    try {
        return server(request);
    } catch (...) {
        Console::Exception(std::current_exception());
        return {.code = SERVER_ERROR};
    }
}

}  // namespace

WebRoute WebRoute::To(const std::string& host) {
    // `Find` locks the same mutex, which one thread can't lock twice, so it has to return before
    // the lock below.
    const Host served = state->Find(host);
    const std::lock_guard lock(state->mutex);
    if (state->reachability == Reachability::None) {
        return {.hasSignal = false};
    }
    if (!served.server) {
        return {};
    }
    // Forwarding wins over the in-process answer, and the host's delay is not passed on.
    if (state->forwardTo) {
        return {.forwardTo = state->forwardTo, .certificateFile = state->certificateFile};
    }
    return {.isInProcess = true, .delay = served.delay};
}

Reachability Web::CurrentReachability() {
    const std::lock_guard lock(state->mutex);
    return state->reachability;
}

void Web::SetReachability(Reachability reachability) {
    const std::lock_guard lock(state->mutex);
    state->reachability = reachability;
}

void Web::Serve(const std::string& host, Server server) {
    const std::lock_guard lock(state->mutex);
    state->hosts[Text::ToLower(host)].server = std::move(server);
}

// Creates the entry if there is none, so a delay may come before its server: `Serve` replaces only
// the server.
void Web::SetDelay(const std::string& host, double seconds) {
    const std::lock_guard lock(state->mutex);
    state->hosts[Text::ToLower(host)].delay = seconds;
}

void Web::ForwardServedHosts(const std::string& url, const std::string& certificateFile) {
    const std::optional<WebAddress> address = WebAddress::TryParse(url);
    if (!address) {
        throw ArgumentError(fmt::format("'{}' is not an HTTP or HTTPS address.", url), "url");
    }
    if (!certificateFile.empty() && !Files::Exists(certificateFile)) {
        throw FileNotFoundError(fmt::format("There is no certificate file '{}'.", certificateFile));
    }
    // Both checks come first, so a throw leaves the earlier forwarding as it was.
    const std::lock_guard lock(state->mutex);
    state->forwardTo = address;
    state->certificateFile = certificateFile;
}

std::optional<WebReply> Web::Answer(const WebRequest& request) {
    const std::optional<WebAddress> address = WebAddress::TryParse(request.url);
    const Server server = address ? state->Find(address->host).server : nullptr;
    if (!server) {
        return std::nullopt;
    }
    WebReply reply = Ask(server, request);
    if (reply.Arrived()) {
        // What any real server would add.
        reply.headers.Set("Content-Length", std::to_string(reply.body.size()));
        // A 200 without a line becomes "HTTP/1.1 200 OK"; other codes outside the 200s get no
        // reason text.
        if (reply.statusLine.empty()) {
            reply.statusLine = fmt::format("HTTP/1.1 {} {}", reply.code, reply.Succeeded() ? "OK" : "");
        }
    }
    return reply;
}

}  // namespace engine
