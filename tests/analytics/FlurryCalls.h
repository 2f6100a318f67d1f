#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "analytics/sdk/FlurryAnalyticsIOS.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/Shared.h"

namespace zemlin {

/// What reached the service's plug-in on the phone, with the parameters in compact JSON.
struct Sent {
    std::string method;
    std::string name;
    std::string parameters;

    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent) {
        return out << sent.method << "(" << sent.name << ", " << sent.parameters << ")";
    }
};

/// Records the calls of the analytics service's plug-in, on Android or iPhone, from now on.
class FlurryCalls {
public:
    FlurryCalls() {
        NativeBridge::OnCall().Add(Unowned([calls = _calls](const NativeCall& call) {
            if (call.className == FlurryAnalyticsAndroid::NATIVE_CLASS ||
                call.className == FlurryAnalyticsIOS::NATIVE_LIBRARY) {
                calls->push_back(call);
            }
        }));
    }

    /// Every call since the last time, as method and first argument.
    std::vector<Sent> Take() {
        std::vector<Sent> sent;
        for (const NativeCall& call : *_calls) {
            Sent& entry = sent.emplace_back(call.member);
            if (!call.arguments.empty() && call.arguments[0].IsText()) {
                entry.name = call.arguments[0].AsText();
            }
            if (call.arguments.size() == 2 && call.arguments[1].IsText()) {
                entry.parameters = nlohmann::ordered_json::parse(call.arguments[1].AsText()).dump();
            }
        }
        _calls->clear();
        return sent;
    }

    /// The parameters of each event of that name since the last time; the calls of other names are dropped.
    std::vector<std::string> TakeParametersOf(std::string_view name) {
        std::vector<std::string> parameters;
        for (const Sent& sent : Take()) {
            if (sent.name == name) {
                parameters.push_back(sent.parameters);
            }
        }
        return parameters;
    }

private:
    Shared<std::vector<NativeCall>> _calls = MakeShared<std::vector<NativeCall>>();
};

}  // namespace zemlin
