#include "net/device/notifications/RemoteNotificationControl.h"

#include "data/globals/Globals.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Encodings.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/notifications/Notifications.h"
#include "save/facades/PreferencesSave.h"

namespace zemlin {

namespace {

struct TokenCache {
    void Initialize() {
        if (Preferences::Has(RemoteNotificationControl::CACHED_DEVICE_TOKEN_KEY)) {
            token = Preferences::Text(RemoteNotificationControl::CACHED_DEVICE_TOKEN_KEY);
        }
    }

    RemoteNotificationControl::Token token;
};

constinit FirstUse<TokenCache> cache;

}  // namespace

void RemoteNotificationControl::Enable(RemoteNotificationsEnabledHandler completionHandler,
                                       const std::string& /*soundToPlay*/) {
    if (Globals::DEBUG_DISABLE_NOTIFICATION_REQUEST) {
        return;
    }
    PreferencesSave::SetRemoteNotificationsEnabled(true);
    if (PlatformManager::Get() == PlatformKind::iOS) {
        completionHandler(GetDeviceToken(), std::nullopt);
        return;
    }
    const Ref<INotifications> notifications = Notifications::instance();
    if (!notifications) {
        return;  // Nothing can ask the platform for a token before the notifications have started.
    }
    notifications->RegisterForRemoteNotifications(Unowned(
        [completionHandler](const Token& token) { completionHandler(token, CacheTokenAndGetOldIfChanged(token)); }));
}

void RemoteNotificationControl::Disable() {
    PreferencesSave::SetRemoteNotificationsEnabled(false);
}

RemoteNotificationControl::Token RemoteNotificationControl::CacheTokenAndGetOldIfChanged(const Token& token) {
    if (token == cache->token) {
        return std::nullopt;
    }
    if (token) {
        Preferences::SetText(CACHED_DEVICE_TOKEN_KEY, *token);
    } else {
        Preferences::Delete(CACHED_DEVICE_TOKEN_KEY);
    }
    return std::exchange(cache->token, token);
}

std::string RemoteNotificationControl::ByteArrayToHex(ByteView bytes) {
    return EncodeHex(bytes, HexCase::Upper);
}

}  // namespace zemlin
