#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/platform/web/WebRoute.h"
#include "engine/runtime/time/RealClock.h"

namespace engine {

/// The work behind a `WebTransfer`, shared with the thread that does it: one hop for the request, and one more for each
/// redirect. Redirects are followed here, not by curl, so that served and real hosts obey the same rules.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    explicit Exchange(WebRequest request);

    void Start();

    /// The reply, once it is due. From then on it never changes.
    const WebReply* Poll();
    void Abort();

private:
    void Work();
    /// Answers whether another hop follows.
    bool Hop(const WebRoute& route);
    WebReply Fetch(const WebRoute& route);
    /// Where the reply sends the request next, if it is a redirect that may be followed.
    std::optional<WebAddress> RedirectTarget(const WebReply& reply) const;
    void Follow(int code, const WebAddress& next);
    bool GoesOn() const;
    void Finish(WebReply reply);

    // For whichever thread is doing the work.
    WebRequest _request;
    std::optional<WebAddress> _address;
    double _startTime;
    double _deadline;
    double _delay = 0;  ///< Scripted, of all hops so far.
    std::optional<RealClock::RealSpeedScope> _realSpeed;

    std::mutex _mutex;
    std::optional<WebReply> _reply;
    std::optional<double> _dueTime;  ///< While a reply is being held back.
    std::atomic<bool> _isAborted = false;
};

}  // namespace engine
