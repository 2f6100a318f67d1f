#pragma once

#include <optional>
#include <string>

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/runtime/Delegate.h"

namespace engine {

enum class Reachability { None, Carrier, LocalNetwork };

/// Where a `WebTransfer` goes. A host that is served here is answered inside the process, with no socket; any other
/// is reached over the network. Usable from any thread.
///
/// On stepped clocks a served request is answered inside its send, so that runs repeat, and a real one keeps the clocks
/// at real speed until it ends.
class Web {
public:
    /// Runs on any thread, but never two at once. One that throws answers 500.
    using Server = Delegate<WebReply(const WebRequest&)>;

    static Reachability CurrentReachability();
    /// With `None`, a phone with no signal, every new request fails, whether its host is served or not.
    static void SetReachability(Reachability reachability);

    /// A null server gives the host back to the network.
    static void Serve(const std::string& host, Server server);

    /// Holds back the replies of a served host for that many seconds of the real clock. Infinity is a dead server. The
    /// server still gets each request at once.
    static void SetDelay(const std::string& host, double seconds);

    /// Sends the requests for all served hosts to one real server instead, which tells them apart by their "Host"
    /// header. With a `certificateFile`, that server is trusted only if the file vouches for it. Throws
    /// `ArgumentError` for a malformed address and `FileNotFoundError` for a missing file.
    static void ForwardServedHosts(const std::string& url, const std::string& certificateFile = {});

    /// Asks a served host directly: the other end of forwarding. Nothing if the request's host is not served.
    static std::optional<WebReply> Answer(const WebRequest& request);
};

}  // namespace engine
