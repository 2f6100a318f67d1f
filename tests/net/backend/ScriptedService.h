#pragma once

#include <deque>
#include <vector>

#include "engine/platform/web/Web.h"
#include "net/backend/TarvoWebClient.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {

/// An initialised client, and a backend that gives the queued replies in order, and after them 500.
class ScriptedService : public Object {
public:
    ScriptedService() {
        DeviceStandIn::Install();
        TarvoWebClient::InitAutomatically("test_app");
        Web::Serve(base.host, {this, &ScriptedService::Answer});
    }

    void Queue(int status, std::string_view body = "", WebHeaders headers = {}) {
        if (!headers.Find("Content-Type")) {
            headers.Set("Content-Type", "application/json");
        }
        _replies.push_back({.code = status, .headers = std::move(headers), .body = ToBytes(body)});
    }

    /// False if the routine hangs.
    bool Finish(const RoutineHandle& routine) {
        return scene.RunUntil([&] { return !routine.IsRunning(); });
    }

    // Needs a recorded request that carries a body: back() of an empty vector is undefined, and
    // value() throws without a body.
    std::string_view LastBody() const { return AsText(requests.back().body.value()); }

    TestScene scene;
    const WebAddress base = AbsoluteUri("https://service.example/");
    std::vector<WebRequest> requests;

private:
    WebReply Answer(const WebRequest& request) {
        // Recorded before a reply is chosen, so a request that meets an empty queue is still
        // counted.
        requests.push_back(request);
        if (_replies.empty()) {
            return {.code = 500};
        }
        WebReply reply = std::move(_replies.front());
        _replies.pop_front();
        return reply;
    }

    std::deque<WebReply> _replies;
};

}  // namespace zemlin
