#pragma once

#include <string>

#include "analytics/pipeline/PostAnalyticsProvider.h"
#include "engine/platform/web/WebReply.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// Posts through the engine's web requests, stepping each on a component until it has ended.
class MinimalHTTPPost : public PostAnalyticsProvider::IHTTPPostLayer {
public:
    /// `timeout` in seconds; a request that takes longer ends as one that got no answer.
    MinimalHTTPPost(Ref<Component> coroutineHost, float timeout);

    void POST(const std::string& url, const WebHeaders& headers, Bytes bytes,
              Callback<int, const std::string&, const std::string&> onFinish) override;

    /// 0 until an answer has come.
    static int GetResponseCode(const WebReply& reply);
    /// 200 for "HTTP/1.1 200 OK"; 0 for a line of fewer than three parts.
    static int ParseResponseCode(const std::string& statusLine);

private:
    Ref<Component> _coroutineHost;
    float _timeout;
};

}  // namespace zemlin
