#pragma once

#include <string>

#include "analytics/publisher/Event.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Analytics {

ENGINE_ENUM(EventType, RunEnded, StaticData, DailyData, QuexUserId, PlayerBirthdayEntered = 6, ABTestDailyReport,
            ConsentGiven, ConsentWithdrawn, ConsentPrivacyPolicyOpened);

/// The publisher's own analytics, which a sample of the players sends.
///
/// Whether this player is in the sample follows the downloaded settings: the feature's switch, and a share of the
/// players in percent that the player's stored sampling key (0 to 1, times 100) must not exceed. A sampled player's
/// events go into the sessions of `EventRemoteLogger`, which keeps them in files and posts them; nobody else's go
/// anywhere. Each settings download and each data refresh decides the sample again. Main thread only.
class Manager {
public:
    static constexpr const char* ONLINESETTINGS_ANALYTICS_ENABLED_KEY = "tarvo_analytics_enabled";
    static constexpr bool DEFAULT_ANALYTICS_ENABLED = false;
    static constexpr const char* ONLINESETTINGS_ANALYTICS_SAMPLE_SIZE_KEY = "tarvo_analytics_sample";
    static constexpr float DEFAULT_ANALYTICS_SAMPLE_SIZE = 0.0f;  ///< Percent of the players.
    static constexpr const char* ONLINESETTINGS_ANALYTICS_SERVER_URL_KEY = "tarvo_analytics_url";
    static constexpr const char* ONLINESETTINGS_ANALYTICS_MAXIMUM_SEND_TIME_KEY = "tarvo_analytics_maximum_send_time";
    /// Seconds that a pause may hold the game while sessions are posted. Much more and the system may end the game.
    static constexpr float DEFAULT_ANALYTICS_MAXIMUM_SEND_TIME = 3.0f;
    static constexpr const char* ONLINESETTINGS_ANALYTICS_REQUEST_TIME_WINDOW_KEY =
        "tarvo_analytics_request_time_window";
    /// Seconds at the end of the send time in which no request starts, because none could finish.
    static constexpr float DEFAULT_ANALYTICS_REQUEST_TIME_WINDOW = 2.0f;
    static constexpr const char* ONLINESETTINGS_ANALYTICS_SAVE_ENABLED_KEY = "tarvo_analytics_save_enabled";
    static constexpr const char* ONLINESETTINGS_ANALYTICS_SEND_ENABLED_KEY = "tarvo_analytics_send_enabled";
    /// Seconds in the background after which a return starts a new session.
    static constexpr int SESSION_PAUSE_SECONDS = 120;

    /// Once, at start-up, and again after downloads until the player is found in the sample. `overrideSample` counts
    /// this player in the sample whatever its key, while the feature is switched on.
    static void Initialize(bool overrideSample = false);
    static void InitializeOrUpdate();

    /// The entry point of every caller: builds the event of that type, if one is due, for a sampled player.
    /// `overrideSample` lets this one event past the sample, where the remote log has a session for it.
    static void LogEvent(EventType eventType, bool overrideSample = false, const std::string& extra = {});
    static void LogEventData(const Event& event);
    static void LogEvent(const std::string& name, const ValueMap& parameters);

    static bool isPartOfSample();
    /// The player's sampling key in percent.
    static float userSampleValue();
    static bool isSupportedOnPlatform();

    static void LogErr(const std::string& message);
    static void Log(const std::string& /*message*/) {}
    static void LogWarn(const std::string& /*message*/) {}
};

}  // namespace zemlin::Analytics
