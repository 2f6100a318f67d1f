#pragma once

#include <memory>

#include "engine/platform/web/WebReply.h"
#include "engine/platform/web/WebRequest.h"

namespace engine {

class Exchange;

/// A request under way. It can be sent and watched from any thread, and finishes whether or not frames are running.
/// Dropping it aborts it.
///
///     WebTransfer transfer({.url = url});
///     while (!transfer.IsDone()) {
///         co_await NextFrame();
///     }
///     if (transfer.Reply().Succeeded()) { ... }
///
/// Certificates are always verified, credentials never follow a redirect to another server, and a redirect from HTTPS
/// to plain HTTP is a failure.
class WebTransfer {
public:
    /// Throws `ArgumentError` for a method or a header that HTTP can't carry. Every other failure is in the reply.
    explicit WebTransfer(WebRequest request);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer() { Abort(); }

    bool IsDone() const;
    /// Throws `InvalidOperationError` until it is done.
    const WebReply& Reply() const;
    /// Blocks until it is done.
    const WebReply& Wait() const;
    /// One turn of that wait, for a caller with more to check between turns.
    static void WaitAMoment();

    /// Makes it done at once, as a failure, unless it is done already.
    void Abort();

private:
    std::shared_ptr<Exchange> _exchange;
};

}  // namespace engine
