/*
 * Checks which players the analytics manager takes into its sample and which events then reach the
 * remote log. Each test body runs inside InFreshProcess, because the manager, the logger and the
 * saves are all reached through statics. The order matters: the saves are filled first, then the
 * manager is initialized, and the settings published after that decide whether the player is in.
 * Results are read from two sides, the manager's own flag and the session JSON of the logger.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../data/settings/SettingsServer.h"
#include "analytics/publisher/Manager.h"
#include "engine/runtime/time/WallClock.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/EventRemoteLogger.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Analytics::EventType;
using Analytics::Manager;

/// A player who has been installed for a while, with a sampling key, and a settings server.
struct Player {
    // The date lies three days back because DateTime::Min() is what the first test uses for a
    // player who was never installed. The saves are written here so that they stand before
    // Manager::Initialize runs.
    explicit Player(float samplingKey) {
        SaveManager::Init();
        UserSave::SetFirstInstallDate(CDateTime::UtcNow() - Duration::Days(3));
        AnalyticsSave::SetAnalyticsSamplingKey(samplingKey);
    }

    /// The names of the events in the remote log's session, or nothing without a session.
    static std::vector<std::string> Logged() {
        if (!EventRemoteLogger::instance().isPartOfSample) {
            return {};
        }
        std::vector<std::string> names;
        const nlohmann::json session = nlohmann::json::parse(EventRemoteLogger::instance().GetSessionJSON());
        // The json is const, so operator[] cannot insert a missing key: the session must already
        // hold "Events".
        for (const auto& event : session["Events"]) {
            names.push_back(event["Name"]);
        }
        return names;
    }

    SettingsServer server;
};

// The key is a fraction and the setting a percentage: 0.05 lies within 10 percent (0.10), while
// 0.2 does not. Even a share of 100 leaves out a player without an install date, and a share
// without the enabling setting takes in nobody.
TEST(PublisherAnalytics, SamplesThePlayersWhoseKeyIsWithinTheShare) {
    const struct {
        float key;
        const char* settings;
        bool installed;
        bool sampled;
    } cases[] = {
        {0.05f, "[tarvo_analytics_enabled] true [tarvo_analytics_sample] 10", true, true},
        {0.2f, "[tarvo_analytics_enabled] true [tarvo_analytics_sample] 10", true, false},
        {0.99f, "[tarvo_analytics_enabled] true [tarvo_analytics_sample] 100", true, true},
        {0.99f, "[tarvo_analytics_enabled] true [tarvo_analytics_sample] 100", false, false},
        {0.05f, "[tarvo_analytics_sample] 10", true, false},
    };
    for (const auto& [key, settings, installed, sampled] : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(testing::Message() << key << " " << settings << (installed ? "" : ", never installed"));
            Player player(key);
            if (!installed) {
                UserSave::SetFirstInstallDate(DateTime::Min());
            }
            Manager::Initialize(false);
            player.server.Publish(settings);
            EXPECT_EQ(Manager::isPartOfSample(), sampled);
            EXPECT_EQ(!Player::Logged().empty(), sampled);
        });
    }
}

TEST(PublisherAnalytics, SendsTheOnceEventsWhenTheSettingsTakeThePlayerIn) {
    InFreshProcess([] {
        Player player(0.05f);
        QuexAnalyticsSave::SetQuexAnalyticsUserId("0f8fad5b-d9cb-469f-a165-70867728950e");
        Manager::Initialize(false);
        Manager::LogEvent(EventType::ConsentGiven);
        EXPECT_FALSE(Manager::isPartOfSample());
        EXPECT_TRUE(Player::Logged().empty()) << "a consent outside the sample is dropped";

        player.server.Publish("[tarvo_analytics_enabled] true [tarvo_analytics_sample] 10");
        // No LogEvent call asked for these three: joining the sample sends them, and the consent
        // dropped earlier is not made up for.
        EXPECT_EQ(Player::Logged(), (std::vector<std::string>{"static", "daily", "quex_id"}));
        EXPECT_TRUE(AnalyticsSave::hasLoggedStaticData());
        EXPECT_TRUE(QuexAnalyticsSave::tarvoAnalyticsHasLoggedQuexUserId());

        // Adds nothing, as the day's data already went out on joining.
        Manager::LogEvent(EventType::DailyData);
        Manager::LogEvent(EventType::ConsentWithdrawn, false, "withdrawn");
        Manager::LogEvent(EventType::ConsentPrivacyPolicyOpened);
        player.server.Publish("[tarvo_analytics_enabled] true [tarvo_analytics_sample] 10");
        EXPECT_EQ(Player::Logged(),
                  (std::vector<std::string>{"static", "daily", "quex_id", "cons_with", "cons_privacy"}))
            << "the day's data once, and the once events never again";
        const auto events = nlohmann::json::parse(EventRemoteLogger::instance().GetSessionJSON())["Events"];
        // Index 3 is cons_with, the first event after the three sent on joining. The text given to
        // LogEvent lands under "res".
        EXPECT_EQ(events[3]["Stats"], nlohmann::json({{"res", "withdrawn"}}));

        // Gives 00:01 UTC on the next day whatever the hour is now: 15:30 on the 4th becomes 00:01
        // on the 5th.
        WallClock::Set(CDateTime::UtcNow().Midnight() + Duration::Days(1) + Duration::Minutes(1));
        Manager::LogEvent(EventType::DailyData);
        EXPECT_EQ(Player::Logged().back(), "daily") << "on the next UTC day";

        player.server.Publish("[tarvo_analytics_enabled] false");
        EXPECT_FALSE(Manager::isPartOfSample());
        Manager::LogEvent(EventType::ConsentGiven);
        EXPECT_TRUE(Player::Logged().empty()) << "out of the sample again";
    });
}

}  // namespace
}  // namespace zemlin
