/*
 * Runs an exchange over the engine's web transfer, either by waiting on the calling thread or in a
 * coroutine that looks once per frame, and turns the reply into a `Response`. Both ways begin with
 * `InternalPrepareFetchResponse`, which clears the last outcome, and then check the host's pause
 * before sending. While the transfer runs, `AssertNotCanceled` is what notices a time-out or
 * cancellation, by throwing. Errors after the preparation end up in the base class, which records
 * them and settles the state.
 */
#include "net/http/request/EngineRequest.h"

#include <algorithm>

#include "engine/platform/web/WebTransfer.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/http/message/Response.h"
#include "net/http/request/HTTPErrors.h"

namespace zemlin {
namespace {

constexpr const char* LOG_PREFIX = "[EngineRequest] ";
constexpr std::string_view GZIP_MAGIC = "\x1F\x8B";

/// What the engine has inflated keeps its headers, but no longer has the length that they declare.
bool IsStillCompressed(const Headers& headers, ByteView body) {
    // A body of 500 bytes with a declared length of 500 is still packed, while 2000 bytes under
    // the same header have been inflated already. Without a declared length the -1 matches no
    // size, and the body stays as it came.
    return Text::EqualsIgnoringCase(headers["Content-Encoding"], "gzip") && AsText(body).starts_with(GZIP_MAGIC) &&
           headers.Get("Content-Length", -1) == std::ssize(body);
}

}  // namespace

void EngineRequest::PrepareFetchResponse() {
    if (acceptGzip() && !headers().Contains("Accept-Encoding")) {
        headers().Add("Accept-Encoding", "gzip");
    }
}

void EngineRequest::FetchResponse() {
    // Outside the `try`, so that a refusal to start reaches the caller and leaves the running
    // fetch as it is.
    InternalPrepareFetchResponse();
    ++_fetchCount;
    try {
        CheckBackOff();
        const std::unique_ptr<WebTransfer> transfer = SendEngineWebRequest();
        while (!transfer->IsDone()) {
            WebTransfer::WaitAMoment();
            AssertNotCanceled("sync sending/receiving");
        }
        EndWithResponse(CreateResponseFromEngineWebRequest(transfer->Reply()));
    } catch (const std::exception& error) {
        EndInterrupted(LOG_PREFIX, error);
    }
}

void EngineRequest::FetchResponseAsync() {
    InternalPrepareFetchResponse();
    ++_fetchCount;
    try {
        CheckBackOff();
        CoroutineUtil::StartCoroutine(Fetch(_fetchCount));
    } catch (const std::exception& error) {
        EndWithFailure(LOG_PREFIX, error);
    }
}

Routine EngineRequest::Fetch(int fetchNumber) {
    std::unique_ptr<WebTransfer> transfer;
    try {
        transfer = SendEngineWebRequest();
        while (!transfer->IsDone()) {
            co_await NextFrame();
            // Comes before the cancellation check, because state and start time now belong to the
            // newer fetch.
            if (fetchNumber != _fetchCount) {
                co_return;
            }
            AssertNotCanceled("async sending/receiving");
        }
    } catch (const std::exception& error) {
        EndInterrupted(LOG_PREFIX, error);
        co_return;
    }

    try {
        Shared<IResponse> answer = CreateResponseFromEngineWebRequest(transfer->Reply());
        // Building the response may include inflating it, so a cancellation during that time is
        // noticed before `Done` replaces it.
        AssertNotCanceled("response read");
        EndWithResponse(std::move(answer));
    } catch (const std::exception& error) {
        EndWithFailure(LOG_PREFIX, error);
    }
}

std::unique_ptr<WebTransfer> EngineRequest::SendEngineWebRequest() const {
    WebRequest request{.url = uri().ToString(),
                       .method = method(),
                       .body = bytes(),
                       .redirectLimit = static_cast<int>(std::min<std::uint32_t>(maxRedirectCount(), INT_MAX)),
                       .timeout = 0,  // The cancellation checks see to it.
                       .replyLimit = maxResponseSize()};
    for (const auto& [name, value] : headers().GetEnumerator()) {
        // Headers with an empty value are not sent.
        if (!value.empty()) {
            request.headers.Set(name, value);
        }
    }
    return std::make_unique<WebTransfer>(std::move(request));
}

Shared<IResponse> EngineRequest::CreateResponseFromEngineWebRequest(const WebReply& reply) const {
    // Tested before the status, so that a refused redirect surfaces as a security error whatever
    // code came with it.
    if (reply.error == WebReply::INSECURE_REDIRECT) {
        throw HTTPSecurityException(reply.error);
    }
    if (Util::GetResponseCategory(reply.code) == ResponseCategory::Unknown) {
        throw HTTPException(reply.error.empty() ? "Unknown error" : reply.error);
    }
    Headers received;
    for (const auto& [name, value] : reply.headers) {
        received.Add(name, value);
    }
    // The size limit holds for the inflated body too; exceeding it throws and fails the request.
    Bytes body = IsStillCompressed(received, reply.body) ? Util::UnZip(reply.body, maxResponseSize()) : reply.body;
    return MakeShared<Response>(reply.code, HTTPStatus::ToString(reply.code), std::move(received), std::move(body));
}

}  // namespace zemlin
