#pragma once

#include "engine/scene/Routine.h"
#include "net/http/request/Request.h"

namespace engine {
class WebTransfer;
struct WebReply;
}  // namespace engine

namespace zemlin {

/// The transport that the game uses: the engine's web layer. The blocking fetch works on any thread.
///
/// It reports failures to `Hosts` but never responses: a 503 pauses nothing, and a success never shortens a host's next
/// pause.
class EngineRequest : public Request {
public:
    using Request::Request;

    void PrepareFetchResponse() override;
    void FetchResponse() override;
    void FetchResponseAsync() override;

private:
    Shared<IResponse> CreateResponseFromEngineWebRequest(const WebReply& reply) const;

    std::unique_ptr<WebTransfer> SendEngineWebRequest() const;
    Routine Fetch(int fetchNumber);

    /// A canceled request can be sent again before its old routine has noticed, which must then leave it alone.
    int _fetchCount = 0;
};

}  // namespace zemlin
