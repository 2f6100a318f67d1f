#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AdBridgeMethodInvoker;

/// Errors of one network's bridge, led by the provider's id and the platform; and the switch that tells the native
/// side whether to write its own debug log.
class AdBridgeLogger {
public:
    AdBridgeLogger(std::string providerId, bool isLoggingEnabled, AdBridgeMethodInvoker* defaultAdBridgeMethodInvoker);

    /// Sends "enableDebugLogs" or "disableDebugLogs".
    void UpdateDebugLogsState() const;

    void LogError(std::string_view message, const Object* context = nullptr) const;
    void LogWarning(std::string_view, const Object* = nullptr) const {}
    void Log(std::string_view, const Object* = nullptr) const {}

    /// The same line, for a bridge that has no logger yet.
    static void LogError(const std::string& providerId, std::string_view message);

private:
    std::string _platform;
    std::string _providerId;
    AdBridgeMethodInvoker* _defaultAdBridgeMethodInvoker;
    bool _isLoggingEnabled;
};

}  // namespace zemlin
