/*
 * Writes a bridge's errors under its provider id and platform, and passes the debug-log setting to
 * the native side through the invoker. The member LogError uses the platform text taken in the
 * constructor, while the static one asks for it on each call.
 */
#include "ads/networks/bridge/AdBridgeLogger.h"

#include <fmt/core.h>

#include "ads/networks/bridge/AdBridgeMethodInvoker.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

/// The provider id and the platform stand together without a separator, as the log readers expect.
std::string Line(std::string_view providerId, std::string_view platform, std::string_view message) {
    // Id "net1" on platform "Android" with the message "lost" gives "net1Android: lost".
    return fmt::format("{0}{1}: {2}", providerId, platform, message);
}

}  // namespace

AdBridgeLogger::AdBridgeLogger(std::string providerId, bool isLoggingEnabled,
                               AdBridgeMethodInvoker* defaultAdBridgeMethodInvoker)
    : _platform(ToFriendlyString(PlatformManager::Get())),
      _providerId(std::move(providerId)),
      _defaultAdBridgeMethodInvoker(defaultAdBridgeMethodInvoker),
      _isLoggingEnabled(isLoggingEnabled) {}

// The invoker is neither owned nor checked for null, so it has to be alive whenever this is
// called; LogError doesn't touch it.
void AdBridgeLogger::UpdateDebugLogsState() const {
    if (_isLoggingEnabled) {
        _defaultAdBridgeMethodInvoker->EnableDebugLogs();
    } else {
        _defaultAdBridgeMethodInvoker->DisableDebugLogs();
    }
}

void AdBridgeLogger::LogError(std::string_view message, const Object* context) const {
    QuexDebug::LogError(Line(_providerId, _platform, message), context);
}

void AdBridgeLogger::LogError(const std::string& providerId, std::string_view message) {
    QuexDebug::LogError(Line(providerId, ToFriendlyString(PlatformManager::Get()), message));
}

}  // namespace zemlin
