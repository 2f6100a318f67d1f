#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What reached the analytics plug-in on the phone from now on. The plug-in hears nothing before a session starts.
class SentEvents {
public:
    SentEvents() {
        NativeBridge::OnCall().Add(Unowned([calls = _calls](const NativeCall& call) {
            if (call.className == FlurryAnalyticsAndroid::NATIVE_CLASS) {
                calls->push_back(call);
            }
        }));
    }

    /// The parameters of each event of that name, in the order sent.
    std::vector<nlohmann::ordered_json> Events(std::string_view name) const {
        std::vector<nlohmann::ordered_json> sent;
        for (const NativeCall& call : *_calls) {
            if (call.arguments.size() == 2 && call.arguments[0].IsText() && call.arguments[0].AsText() == name) {
                sent.push_back(nlohmann::ordered_json::parse(call.arguments[1].AsText()));
            }
        }
        return sent;
    }

    /// The user ids, as the hashes that the service was given.
    std::vector<std::string> UserIds() const {
        std::vector<std::string> ids;
        for (const NativeCall& call : *_calls) {
            if (call.member == "setUserId") {
                ids.push_back(call.arguments[0].AsText());
            }
        }
        return ids;
    }

private:
    Shared<std::vector<NativeCall>> _calls = MakeShared<std::vector<NativeCall>>();
};

}  // namespace zemlin
