#pragma once

#include "net/http/request/Request.h"

namespace zemlin {

class Connection;
class Stream;

/// The other transport: it speaks HTTP/1.1 itself, and fetches asynchronously on a thread of its own. Unlike
/// `EngineRequest` it reports responses to `Hosts`, and it knows nothing of the hosts that `Web` serves in-process.
/// `HTTPFactory` never builds it; whoever does calls `TrustedRoots::Init` first.
class SocketsRequest : public Request {
public:
    static constexpr const char* PROTOCOL = "HTTP/1.1";
    static constexpr const char* EOL = "\r\n";

    using Request::Request;

    bool useSsl() const { return uri().scheme == "https"; }

    void PrepareFetchResponse() override;
    void FetchResponse() override;
    void FetchResponseAsync() override;

private:
    void Work();
    Shared<IResponse> InternalFetchResponse();
    /// Empty if the connection came from the pool and turned out to be dead.
    Shared<IResponse> Exchange(Connection& connection);
    void WriteToStream(Stream& stream) const;
    /// Answers whether the request now points elsewhere.
    bool RedirectCheck(const IResponse& reply);

    /// A thread is at work on it. That can outlast a cancellation, until the thread next checks.
    std::atomic<bool> _isWorking = false;
};

}  // namespace zemlin
