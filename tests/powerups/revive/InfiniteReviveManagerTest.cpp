/*
 * Checks how a payload such as "A_50" in the settings decides a player's revive group, the limit
 * on revives by video and whether the key price goes up. A Player publishes the settings on its
 * own server and sets up the A/B tests; after that, the tests ask InfiniteReviveManager's static
 * methods. The save, the A/B tests and the key price are shared by the whole process, so each row
 * of a table runs in a fresh one and can't see what another row left behind.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../data/settings/SettingsServer.h"
#include "analytics/abtests/ABTestManager.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/revive/InfiniteReviveManager.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// A player in the test "infiniterevive" with that payload, or in none: then its default, "D_3", holds.
struct Player {
    explicit Player(const std::optional<std::string>& payload, const std::string& keyCap = "") {
        // Clock, seed, sampling key and install date are all fixed, so that the player is the same
        // one in each run.
        WallClock::SetZone("UTC");
        WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
        SaveManager::Init();
        AnalyticsSave::SetAbTestPlayerSeed("1");
        AnalyticsSave::SetAnalyticsSamplingKey(0.5f);
        UserSave::SetFirstInstallDate(DateTime(2026, 1, 1, 0, 0, 0, DateKind::Utc));
        Join(payload, keyCap);
    }

    void Join(const std::optional<std::string>& payload, const std::string& keyCap);

    SettingsServer server;
};

void Player::Join(const std::optional<std::string>& payload, const std::string& keyCap) {
    // An empty cap leaves the key out of the settings, and the manager then uses its own cap of
    // 1024.
    std::string settings = keyCap.empty() ? "" : "[revive_key_cap] " + keyCap + "\n";
    if (payload) {
        // The cases with a payload count on the player falling inside this segment, which starts
        // at 0 and has size 100.
        settings +=
            "[abtest_infiniterevive_version] 1\n[abtest_infiniterevive_active] true\n"
            "[abtest_infiniterevive_segment_offset] 0\n[abtest_infiniterevive_segment_size] 100\n"
            "[abtest_infiniterevive_segment_payload] " +
            *payload + "\n";
    }
    // The settings must be published before the A/B tests are set up from them.
    server.Publish(settings);
    ABTestManager::Initialize();
}

TEST(InfiniteReviveManager, ReadsTheGroupAndTheVideoLimitFromThePayload) {
    const struct {
        std::optional<std::string> payload;
        const char* group;
        int maxRevives;
        bool overridden;
    } cases[] = {
        {std::nullopt, "D", 3, true}, {"A_50", "A", 50, false},
        {"C_1", "C", 1, false},       {"B", "B", 2, false},  // No number: the caller's default.
        {"B_many", "B", 2, false},                           // Not a number.
        {"_7", "D", 7, true},                                // No group: the default group.
    };
    for (const auto& [payload, group, maxRevives, overridden] : cases) {
        InFreshProcess([&] {
            const Player player(payload);
            const std::string shown = payload.value_or("none");
            EXPECT_EQ(InfiniteReviveManager::GetTestGroup(), group) << shown;
            // The 2 is the caller's default and comes back for "B" and "B_many". Without a payload
            // the 3 comes from "D_3", and "_7" keeps its number though its group falls back to D.
            EXPECT_EQ(InfiniteReviveManager::GetMaxNumberOfRevives(2), maxRevives) << shown;
            EXPECT_EQ(InfiniteReviveManager::CanBeOverriddenByOnlineSettings(), overridden) << shown;
        });
    }
}

TEST(InfiniteReviveManager, RaisesTheKeyPriceByGroupAndStopsAtTheCapInGroupB) {
    // Groups A and D never raise the price after a video and raise it after keys even at 2048 or
    // 4096, past the cap. Group B raises it after both, but no longer once the price equals the
    // cap: yes at 512, no at 1024.
    const struct {
        const char* payload;
        int keysNeeded;
        bool afterVideo;
        bool afterKeys;
    } cases[] = {
        {"D_3", 1, false, true},  {"D_3", 4096, false, true},  {"A_50", 2048, false, true},
        {"B_3", 512, true, true}, {"B_3", 1024, false, false},
    };
    for (const auto& [payload, keysNeeded, afterVideo, afterKeys] : cases) {
        InFreshProcess([&] {
            const Player player(payload);
            SaveMeManager::_numberOfKeysNeededToRevive = keysNeeded;
            EXPECT_EQ(InfiniteReviveManager::keyCap(), 1024);
            EXPECT_EQ(InfiniteReviveManager::NeedsKeyIncreaseWhenUsingVideos(), afterVideo) << payload << keysNeeded;
            EXPECT_EQ(InfiniteReviveManager::NeedsKeyIncreaseWhenUsingKeys(), afterKeys) << payload << keysNeeded;
        });
    }
}

TEST(InfiniteReviveManager, TakesTheKeyCapFromTheSettings) {
    const Player player("B_3", "20");
    EXPECT_EQ(InfiniteReviveManager::keyCap(), 20);
    // The cap need not be a price that is ever met exactly: 16 is below 20 and may still go up,
    // while 32 is past it.
    SaveMeManager::_numberOfKeysNeededToRevive = 16;
    EXPECT_TRUE(InfiniteReviveManager::NeedsKeyIncreaseWhenUsingKeys());
    SaveMeManager::_numberOfKeysNeededToRevive = 32;
    EXPECT_FALSE(InfiniteReviveManager::NeedsKeyIncreaseWhenUsingKeys());
}

}  // namespace
}  // namespace zemlin
