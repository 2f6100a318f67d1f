/*
 * Decides whether this player's publisher events are sent, and passes the downloaded settings on
 * to EventRemoteLogger. A settings download or a data refresh leads to InitializeOrUpdate, which
 * retries Initialize until the player is sampled once and from then on only runs UpdateSettings.
 * An event starts as a type in LogEvent, is built by Tracker, and comes back through LogEventData
 * to the LogEvent that takes a name, which hands it to the remote logger. The sample flag is held
 * both in State and in the logger, and UpdateSettings sets the two together.
 */
#include "analytics/publisher/Manager.h"

#include "analytics/publisher/Tracker.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/time/CDateTime.h"
#include "net/backend/EventRemoteLogger.h"
#include "net/backend/ServiceAddresses.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin::Analytics {
namespace {

constexpr float PERCENT = 100.0f;

struct State : Object {
    void Initialize();
    void OnHasRefreshed(RefreshType flags);

    bool isPartOfSample = false;
    // Stays true once set, even if a later download takes the player out of the sample;
    // isPartOfSample then holds the events back.
    bool initialized = false;
    // Sticky: nothing here sets it back to false, so the later calls that pass no override still
    // honour it.
    bool overrideSample = false;
};

constinit FirstUse<State> state;

void State::Initialize() {
    if (!Manager::isSupportedOnPlatform()) {
        return;
    }
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(&Manager::InitializeOrUpdate);
    AppRefreshHandler::hasRefreshed.Add(this, &State::OnHasRefreshed);
}

void State::OnHasRefreshed(RefreshType flags) {
    if (AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
        Manager::InitializeOrUpdate();
    }
}

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

// The checks go from strongest to weakest: the feature switch and the install date hold even
// against the override, which only replaces the comparison of the key. With a key of 0.25 the
// value is 25, so a sample size of 30 takes the player in and 20 leaves it out. A negative value
// is never in the sample, while a value of exactly 0 is in even at size 0.
bool Sample() {
    if (!Settings().GetValue(Manager::ONLINESETTINGS_ANALYTICS_ENABLED_KEY, Manager::DEFAULT_ANALYTICS_ENABLED)) {
        return false;
    }
    if (UserSave::firstInstallDate() == DateTime::Min()) {
        return false;
    }
    if (state->overrideSample) {
        return true;
    }
    const float value = Manager::userSampleValue();
    return value >= 0 && value <= Settings().GetValue(Manager::ONLINESETTINGS_ANALYTICS_SAMPLE_SIZE_KEY,
                                                      Manager::DEFAULT_ANALYTICS_SAMPLE_SIZE);
}

// Runs again with each settings change, so a player can enter or leave the sample, and saving or
// sending can be switched, without a restart.
void UpdateSettings() {
    state->isPartOfSample = Sample();
    const Info::OnlineSettings& settings = Settings();
    const std::string url =
        settings.GetValue(Manager::ONLINESETTINGS_ANALYTICS_SERVER_URL_KEY, ServiceAddresses::EVENT_LOG.Get());
    const float maximumSendTime = settings.GetValue(Manager::ONLINESETTINGS_ANALYTICS_MAXIMUM_SEND_TIME_KEY,
                                                    Manager::DEFAULT_ANALYTICS_MAXIMUM_SEND_TIME);
    const float requestTimeWindow = settings.GetValue(Manager::ONLINESETTINGS_ANALYTICS_REQUEST_TIME_WINDOW_KEY,
                                                      Manager::DEFAULT_ANALYTICS_REQUEST_TIME_WINDOW);

    EventRemoteLogger& logger = EventRemoteLogger::instance();
    logger.isPartOfSample = state->isPartOfSample;
    logger.allowSaving = settings.GetValue(Manager::ONLINESETTINGS_ANALYTICS_SAVE_ENABLED_KEY, true);
    logger.allowSending = settings.GetValue(Manager::ONLINESETTINGS_ANALYTICS_SEND_ENABLED_KEY, true);
    logger.SendOnPause(true, maximumSendTime, requestTimeWindow);
    // An address that can't be parsed is only logged: the logger gets no new service info, but the
    // sample flag and switches above have already taken effect.
    if (const std::optional<WebAddress> address = WebAddress::TryParse(url)) {
        logger.SetServiceInfo(*address, Manager::SESSION_PAUSE_SECONDS);
    } else {
        Manager::LogErr("The logging service's address \"" + url + "\" is no address.");
    }
    logger.CheckSessionRemoval();
}

void OnRemoteLogResumed() {
    Manager::LogEvent(EventType::DailyData);
}

}  // namespace

void Manager::Initialize(bool overrideSample) {
    State& current = *state;
    if (overrideSample) {
        current.overrideSample = true;
    }
    if (current.initialized || !isSupportedOnPlatform()) {
        return;
    }
    // Stored even when the player isn't sampled, so isPartOfSample() gives the current answer
    // before initialization has succeeded.
    current.isPartOfSample = Sample();
    if (!current.isPartOfSample) {
        return;
    }
    UpdateSettings();
    // Must follow UpdateSettings and come before the first events: LogEvent drops everything while
    // this is false, and the logger needs its sample flag to take them.
    current.initialized = true;
    LogEvent(EventType::StaticData);
    LogEvent(EventType::DailyData);
    LogEvent(EventType::QuexUserId);
    // Reached only once, as the initialized flag turns later calls away, so a resume doesn't log
    // the daily data twice.
    EventRemoteLogger::instance().onResume.Add(&OnRemoteLogResumed);
}

void Manager::InitializeOrUpdate() {
    if (state->initialized) {
        UpdateSettings();
    } else {
        Initialize();
    }
}

void Manager::LogEvent(EventType eventType, bool overrideSample, const std::string& extra) {
    // The override stands in for the sample flag only; before initialization even an overriding
    // event is dropped.
    if (!state->initialized || !(state->isPartOfSample || overrideSample)) {
        return;
    }
    Tracker::CreateEvent(eventType, &Manager::LogEventData, extra);
}

void Manager::LogEventData(const Event& event) {
    LogEvent(event.name, event.parameters);
}

void Manager::LogEvent(const std::string& name, const ValueMap& parameters) {
    // The remote log keeps a session only for a sampled player, and refuses events without one.
    if (!state->initialized || !EventRemoteLogger::instance().isPartOfSample) {
        return;
    }
    EventRemoteLogger::instance().LogEvent(name, parameters);
}

bool Manager::isPartOfSample() {
    return state->isPartOfSample;
}

float Manager::userSampleValue() {
    return AnalyticsSave::analyticsSamplingKey() * PERCENT;
}

bool Manager::isSupportedOnPlatform() {
    const PlatformKind platform = PlatformManager::Get();
    // A Kindle is excluded even where the platform reads as Android.
    return (platform == PlatformKind::Android || platform == PlatformKind::iOS) && !DeviceUtility::isKindleDevice();
}

void Manager::LogErr(const std::string& message) {
    QuexDebug::LogError("[TarvoAnalyticsManager] " + message);
}

}  // namespace zemlin::Analytics
