#pragma once

#include <exception>

#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/Shared.h"
#include "net/http/message/IResponse.h"
#include "net/http/request/HTTPErrors.h"

namespace zemlin {

/// `Done` is any response, whatever its status. It and the states after it are final.
ENGINE_ENUM(RequestState, None, Waiting, Reading, Done, Canceled, TimedOut, Error);

/// One HTTP exchange. `HTTPFactory` makes it, the helpers of RequestExtensions.h set it up and send it, and afterwards
/// it tells how things went: a failed exchange never throws. A finished request may be sent again.
///
///     const Shared<IRequest> request = Send(WithTimeout(HTTPFactory::CreateGet(url), 3));
///     if (request->isSuccessful()) { ... AsString(*request->response()) ... }
///
/// While it is under way, any thread may read its address and outcome, or cancel it. Nothing else may be touched then.
class IRequest : public Object {
public:
    /// In upper case.
    virtual const std::string& method() const = 0;
    virtual const std::optional<Bytes>& bytes() const = 0;
    virtual void SetBytes(std::optional<Bytes> bytes) = 0;
    virtual WebAddress uri() const = 0;
    virtual void SetUri(WebAddress uri) = 0;
    virtual Headers& headers() = 0;
    virtual const Headers& headers() const = 0;

    virtual std::uint32_t maxRedirectCount() const = 0;
    virtual void SetMaxRedirectCount(std::uint32_t value) = 0;
    virtual bool acceptGzip() const = 0;
    virtual void SetAcceptGzip(bool value) = 0;
    /// Socket transport only: a body that fails its "Content-MD5" is accepted with a warning.
    virtual bool ignoreContentMD5() const = 0;
    virtual void SetIgnoreContentMD5(bool value) = 0;
    /// Socket transport only.
    virtual bool ignoreCertificateErrors() const = 0;
    virtual void SetIgnoreCertificateErrors(bool value) = 0;
    /// Bytes of the response's body, once inflated. A larger one is not read on: the request fails.
    virtual std::size_t maxResponseSize() const = 0;
    virtual void SetMaxResponseSize(std::size_t bytes) = 0;
    /// Seconds from the start of a fetch. With 0 or less there is none, and `WebClient` gives it its own.
    virtual float timeout() const = 0;
    virtual void SetTimeout(float value) = 0;
    /// Socket transport only: the seconds that a connection may stay open for reuse.
    virtual float keepAlive() const = 0;
    virtual void SetKeepAlive(float value) = 0;
    /// Seconds: the first pause that a failure imposes on the host.
    virtual float minBackOffTime() const = 0;
    virtual void SetMinBackOffTime(float value) = 0;
    /// Seconds: the longest such pause. With 0 or less a failure imposes none.
    virtual float maxBackOffTime() const = 0;
    virtual void SetMaxBackOffTime(float value) = 0;

    virtual RequestState state() const = 0;
    /// `Canceled` cancels a running fetch.
    virtual void SetState(RequestState state) = 0;
    virtual Shared<IResponse> response() const = 0;
    virtual void SetResponse(Shared<IResponse> response) = 0;
    /// Why the last fetch failed. A cancellation or a time-out usually leaves none.
    virtual std::exception_ptr exception() const = 0;
    virtual void SetException(std::exception_ptr exception) = 0;

    virtual bool isFinished() const = 0;
    /// It is done, with a status of 2xx.
    virtual bool isSuccessful() const = 0;
    virtual std::string statusMessage() const = 0;

    /// Adds the headers that the transport needs. Harmless when repeated.
    virtual void PrepareFetchResponse() = 0;
    /// Blocks until it is finished. Throws `InvalidOperationError` if a fetch is running.
    virtual void FetchResponse() = 0;
    /// The same without blocking. For the main thread.
    virtual void FetchResponseAsync() = 0;
};

}  // namespace zemlin
