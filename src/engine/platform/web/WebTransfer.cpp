/*
 * Checks a request, starts it as a shared `Exchange` and lets callers poll, wait for or abort it.
 * `IsDone`, `Reply` and `Wait` all rest on `Poll`, which gives null until there is a reply.
 */
#include "engine/platform/web/WebTransfer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/Threads.h"
#include "engine/platform/web/Exchange.h"
#include "engine/runtime/Errors.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr double WAIT_STEP = 0.001;  ///< Seconds.

// Accepts visible ASCII without colons or semicolons. Bytes above 127 fail whether `char` is
// signed or not.
bool IsToken(std::string_view text) {
    const auto fits = [](char letter) { return letter > ' ' && letter <= '~' && letter != ':' && letter != ';'; };
    return !text.empty() && std::ranges::all_of(text, fits);
}

/// A line break in any of these would let their author write the rest of the request.
WebRequest Checked(WebRequest request) {
    if (!IsToken(request.method)) {
        throw ArgumentError("The request's method is not valid.", "method");
    }
    for (const auto& [name, value] : request.headers) {
        // The `sv` suffix keeps the NUL in the set; as a plain C string it would end before it.
        if (!IsToken(name) || value.find_first_of("\r\n\0"sv) != std::string::npos) {
            throw ArgumentError("The header '" + name + "' is not valid.", "headers");
        }
    }
    return request;
}

}  // namespace

// The check runs before the exchange exists, so a request that throws never starts.
WebTransfer::WebTransfer(WebRequest request) : _exchange(std::make_shared<Exchange>(Checked(std::move(request)))) {
    _exchange->Start();
}

bool WebTransfer::IsDone() const {
    return _exchange->Poll() != nullptr;
}

const WebReply& WebTransfer::Reply() const {
    const WebReply* reply = _exchange->Poll();
    if (!reply) {
        throw InvalidOperationError("The request has not finished.");
    }
    return *reply;
}

const WebReply& WebTransfer::Wait() const {
    // Polls about once a millisecond, so an abort from another thread also ends the wait.
    while (!IsDone()) {
        WaitAMoment();
    }
    return Reply();
}

void WebTransfer::WaitAMoment() {
    // Only the main thread may move a stepped clock.
    if (Threads::IsMain()) {
        RealClock::Pass(WAIT_STEP);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(WAIT_STEP));
    }
}

void WebTransfer::Abort() {
    _exchange->Abort();
}

}  // namespace engine
