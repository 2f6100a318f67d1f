#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The player's switch for remote notifications. It remembers the device's token, so that a server can be told to drop
/// one that has been replaced.
class RemoteNotificationControl {
public:
    using Token = std::optional<std::string>;
    /// The old token is absent unless it has changed.
    using RemoteNotificationsEnabledHandler = Callback<const Token& /*token*/, const Token& /*oldToken*/>;

    static constexpr const char* CACHED_DEVICE_TOKEN_KEY = "remote_notifications_cached_device_token";

    /// The handler may be null. Under `Globals::DEBUG_DISABLE_NOTIFICATION_REQUEST` it is never called.
    static void Enable(RemoteNotificationsEnabledHandler completionHandler, const std::string& soundToPlay);
    static void Disable();

    static Token CacheTokenAndGetOldIfChanged(const Token& token);
    static std::string GetDeviceToken() { return {}; }
    static std::string ByteArrayToHex(ByteView bytes);
};

}  // namespace zemlin
