#pragma once

#include <atomic>
#include <mutex>

#include "engine/platform/web/WebRequest.h"
#include "net/http/request/IRequest.h"

namespace zemlin {

/// What the transports share: the options, the outcome, and the rules of time-out, cancellation and back-off.
class Request : public IRequest {
public:
    static bool IsFinalState(RequestState state);

    Request(std::string_view method, WebAddress uri, std::optional<Bytes> bytes = {});

    const std::string& method() const override { return _method; }
    void SetMethod(std::string_view method) { _method = Text::ToUpper(method); }
    const std::optional<Bytes>& bytes() const override { return _bytes; }
    void SetBytes(std::optional<Bytes> bytes) override { _bytes = std::move(bytes); }
    WebAddress uri() const override;
    void SetUri(WebAddress uri) override;
    Headers& headers() override { return _headers; }
    const Headers& headers() const override { return _headers; }
    void SetHeaders(Headers headers) { _headers = std::move(headers); }

    std::uint32_t maxRedirectCount() const override { return _maxRedirectCount; }
    void SetMaxRedirectCount(std::uint32_t value) override { _maxRedirectCount = value; }
    bool acceptGzip() const override { return _acceptGzip; }
    void SetAcceptGzip(bool value) override { _acceptGzip = value; }
    bool ignoreContentMD5() const override { return _ignoreContentMD5; }
    void SetIgnoreContentMD5(bool value) override { _ignoreContentMD5 = value; }
    bool ignoreCertificateErrors() const override { return _ignoreCertificateErrors; }
    void SetIgnoreCertificateErrors(bool value) override { _ignoreCertificateErrors = value; }
    std::size_t maxResponseSize() const override { return _maxResponseSize; }
    void SetMaxResponseSize(std::size_t bytes) override { _maxResponseSize = bytes; }
    float timeout() const override { return _timeout; }
    void SetTimeout(float value) override { _timeout = value; }
    float keepAlive() const override { return _keepAlive; }
    void SetKeepAlive(float value) override { _keepAlive = value; }
    float minBackOffTime() const override { return _minBackOffTime; }
    void SetMinBackOffTime(float value) override { _minBackOffTime = value; }
    float maxBackOffTime() const override { return _maxBackOffTime; }
    void SetMaxBackOffTime(float value) override { _maxBackOffTime = value; }

    RequestState state() const override { return _state; }
    void SetState(RequestState state) override { _state = state; }
    Shared<IResponse> response() const override;
    void SetResponse(Shared<IResponse> response) override;
    std::exception_ptr exception() const override;
    void SetException(std::exception_ptr exception) override;

    bool isFinished() const override { return IsFinalState(_state); }
    bool isSuccessful() const override;
    std::string statusMessage() const override;

protected:
    /// Begins every fetch.
    void InternalPrepareFetchResponse();
    /// Notices a time-out, then throws unless the fetch may go on. `step` says where the transport is.
    void AssertNotCanceled(const std::string& step);
    /// Leaves a final state alone, so that a cancellation from another thread is not lost.
    void AdvanceState(RequestState next);

    /// Throws `HTTPBackOffException` while the host is paused.
    void CheckBackOff() const;
    void UpdateBackOff(const IResponse& response) const;
    void UpdateBackOffError() const;

    // The ends of a fetch. The last two are for a catch block, and log its error after the transport's prefix.
    void EndWithResponse(Shared<IResponse> response);
    void EndWithFailure(const std::string& logPrefix, const std::exception& error);
    /// As a failure, unless the error is a cancellation, which is not recorded.
    void EndInterrupted(const std::string& logPrefix, const std::exception& error);

private:
    DateTime _startTime;
    std::string _method;
    std::optional<Bytes> _bytes;
    Headers _headers;

    std::uint32_t _maxRedirectCount = 8;
    bool _acceptGzip = true;
    bool _ignoreContentMD5 = true;
    bool _ignoreCertificateErrors = false;
    std::size_t _maxResponseSize = WebRequest::DEFAULT_REPLY_LIMIT;
    float _timeout = 0;
    float _keepAlive = 5;
    float _minBackOffTime = 1;
    float _maxBackOffTime = 0;

    std::atomic<RequestState> _state = RequestState::None;
    mutable std::mutex _mutex;  ///< For the fields below.
    WebAddress _uri;
    Shared<IResponse> _response;
    std::exception_ptr _exception;
};

}  // namespace zemlin
