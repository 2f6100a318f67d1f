/*
 * Sends one POST as a routine on a host component and reports its end through a callback with a
 * status code, the reply text and an error text. Code 0 stands for every case without a usable
 * status: no host, no answer, or a status line that can't be parsed.
 */
#include "analytics/pipeline/MinimalHTTPPost.h"

#include "engine/platform/web/WebTransfer.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "net/backend/ResponseLimits.h"
#include "storage/logging/Log.h"

namespace zemlin {
namespace {

constexpr std::size_t STATUS_LINE_PARTS = 3;

/// Dropping the transfer, also when the routine is stopped early, releases the request.
Routine Post(WebRequest request, Callback<int, const std::string&, const std::string&> onFinish) {
    // The routine outlives the POST call that started it, so the request and the callback are
    // taken by value and live in its frame.
    const WebTransfer transfer(std::move(request));
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    const WebReply& reply = transfer.Reply();
    const int code = MinimalHTTPPost::GetResponseCode(reply);
    // With code 0 the body is withheld, but the error text is still passed on.
    onFinish(code, code != 0 ? std::string(reply.Text()) : std::string(), reply.error);
}

}  // namespace

MinimalHTTPPost::MinimalHTTPPost(Ref<Component> coroutineHost, float timeout)
    : _coroutineHost(std::move(coroutineHost)), _timeout(timeout) {}

void MinimalHTTPPost::POST(const std::string& url, const WebHeaders& headers, Bytes bytes,
                           Callback<int, const std::string&, const std::string&> onFinish) {
    WebRequest request{.url = url,
                       .method = "POST",
                       .headers = headers,
                       .body = std::move(bytes),
                       .timeout = _timeout,
                       .replyLimit = ResponseLimits::ANALYTICS};
    // Without a host the callback runs before POST returns, so callers must have their own state
    // ready before they call.
    if (!_coroutineHost) {
        onFinish(0, {}, "The analytics upload has nothing to run on.");
        return;
    }
    _coroutineHost->StartRoutine(Post(std::move(request), std::move(onFinish)));
}

int MinimalHTTPPost::GetResponseCode(const WebReply& reply) {
    if (!reply.Arrived()) {
        return 0;
    }
    return ParseResponseCode(reply.statusLine);
}

int MinimalHTTPPost::ParseResponseCode(const std::string& statusLine) {
    const std::vector<std::string> parts = Text::Split(statusLine, ' ');
    if (parts.size() < STATUS_LINE_PARTS) {
        Log::Analytics().LogErrorFormat("invalid response status:{0}", statusLine);
        return 0;
    }
    // A second part that isn't a number, as in "HTTP/1.1 abc OK", also gives 0, but without a log
    // entry.
    return TryParseNumber<int>(parts[1]).value_or(0);
}

}  // namespace zemlin
