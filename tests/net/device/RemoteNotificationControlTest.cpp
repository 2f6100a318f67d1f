/*
 * Checks how enabling remote notifications reports the device token, caches it in the preferences
 * and records the setting. The fixture collects each callback as a pair of the new token and the
 * one it replaced, so a test can compare the whole sequence.
 */
#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "net/device/notifications/Notifications.h"
#include "net/device/notifications/RemoteNotificationControl.h"
#include "save/facades/PreferencesSave.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Token = RemoteNotificationControl::Token;
using TokenChanges = std::vector<std::pair<Token, Token>>;

constexpr const char* TOKEN_KEY = "remote_notifications_cached_device_token";

struct RemoteNotificationControlTest : testing::Test, Object {
    RemoteNotificationControlTest() { DeviceStandIn::Install(); }

    void Enable() {
        RemoteNotificationControl::Enable(
            {this, [this](const Token& token, const Token& old) { changes.emplace_back(token, old); }}, "cpush.wav");
    }

    TestScene scene;
    TokenChanges changes;
};

TEST_F(RemoteNotificationControlTest, EnablingReportsAReplacedTokenOnce) {
    // Left in the cache as if by an earlier run, so the first enabling finds a different token.
    Preferences::SetText(TOKEN_KEY, "stale");
    Notifications::Init(false);
    RemoteNotificationControl::Disable();
    Enable();
    Enable();
    scene.Step();
    const std::string token = Notifications::instance()->registrationId();
    EXPECT_TRUE(PreferencesSave::remoteNotificationsEnabled());
    // The second enabling calls back too, but by then the cache holds the same token, so no old
    // one is given.
    EXPECT_EQ(changes, (TokenChanges{{token, "stale"}, {token, std::nullopt}}));
    EXPECT_EQ(Preferences::Text(TOKEN_KEY), token);

    // Caching no token removes the key and returns what was there.
    EXPECT_EQ(RemoteNotificationControl::CacheTokenAndGetOldIfChanged(std::nullopt), token);
    EXPECT_FALSE(Preferences::Has(TOKEN_KEY));
}

TEST_F(RemoteNotificationControlTest, EnablingNeedsNoServiceOnIosAndCanBeSwitchedOff) {
    SystemFacts::Current().platform = PlatformKind::iOS;
    Enable();
    RemoteNotificationControl::Disable();
    Globals::DEBUG_DISABLE_NOTIFICATION_REQUEST = true;
    Enable();
    // Just the first enabling calls back, with an empty token; the debug flag stops the second,
    // which also leaves the setting off.
    EXPECT_EQ(changes, (TokenChanges{{"", std::nullopt}}));
    EXPECT_FALSE(PreferencesSave::remoteNotificationsEnabled());
}

}  // namespace
}  // namespace zemlin
