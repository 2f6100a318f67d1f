/*
 * Turns an event type into a finished event and hands it to the caller's callback. CreateEvent
 * leaves a run's report to RunTracker, which answers later, and sends the other types through
 * Build, which picks the builder and answers at once. A builder returns an empty optional when
 * nothing is due, and then the callback is not called. The builders with a marker in the save set
 * it while they build, so asking for such an event also uses it up.
 */
#include "analytics/publisher/Tracker.h"

#include "analytics/Flurry.h"
#include "analytics/abtests/ABTestManager.h"
#include "analytics/publisher/RunTracker.h"
#include "data/options/AgeRestriction.h"
#include "foundation/time/CDateTime.h"
#include "foundation/time/TimeUtility.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"

namespace zemlin::Analytics {
namespace {

/// Once to a player.
std::optional<Event> StaticData() {
    if (AnalyticsSave::hasLoggedStaticData()) {
        return std::nullopt;
    }
    // Marked while building, not on delivery: whoever asks for this event has to pass it on,
    // because the next call returns nothing.
    AnalyticsSave::SetHasLoggedStaticData(true);
    return Event{Tracker::EVENT_NAME_STATIC_DATA,
                 {{Tracker::PARAMETER_DATA_INSTALL_DATE, TimeUtility::ToJSON(UserSave::firstInstallDate())},
                  {Tracker::PARAMETER_DATA_FLURRY_ID, Flurry::GetFlurryUserIdHash()}}};
}

/// Once a day, by the UTC calendar.
std::optional<Event> DailyData() {
    const DateTime now = CDateTime::UtcNow();
    // Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are two days,
    // while 00:01 and 23:59 of one date are the same day.
    if (AnalyticsSave::lastLoggedDailyData().Midnight() == now.Midnight()) {
        return std::nullopt;
    }
    AnalyticsSave::SetLastLoggedDailyData(now);
    return Event{Tracker::EVENT_NAME_DAILY_DATA, {{Tracker::PARAMETER_DEVICE_LOCALE, DeviceUtility::GetLocale()}}};
}

/// Once to a player, as soon as the in-house analytics has given the player an id.
std::optional<Event> QuexUserId() {
    // Without an id the marker stays unset, so a later call can still report it.
    if (QuexAnalyticsSave::tarvoAnalyticsHasLoggedQuexUserId() || !QuexAnalyticsSave::isQuexAnalyticsUserIdAssigned()) {
        return std::nullopt;
    }
    QuexAnalyticsSave::SetTarvoAnalyticsHasLoggedQuexUserId(true);
    return Event{Tracker::EVENT_NAME_QUEX_USER_ID,
                 {{Tracker::PARAMETER_QUEX_USER_ID, QuexAnalyticsSave::quexAnalyticsUserId()}}};
}

// The minimum date stands for no birthday, and gives no event. There is no marker here, so each
// call with a birthday reports again, with the year and month but not the day.
std::optional<Event> PlayerBirthday() {
    const DateTime birthday = AgeRestriction::GetUserBirthday();
    if (birthday == DateTime::Min()) {
        return std::nullopt;
    }
    return Event{Tracker::EVENT_NAME_PLAYER_BIRTHDAY,
                 {{Tracker::PARAMETER_PLAYER_BIRTHDAY_YEAR, birthday.Year()},
                  {Tracker::PARAMETER_PLAYER_BIRTHDAY_MONTH, birthday.Month()}}};
}

std::optional<Event> ABTestDailyReport(const std::string& identifier) {
    return Event{Tracker::EVENT_NAME_ABTEST_DAILY_REPORT,
                 {{Tracker::PARAMETER_ABTEST_IDENTIFIER, identifier},
                  {Tracker::PARAMETER_ABTEST_PAYLOAD, ABTestManager::GetPayloadString(identifier)}}};
}

// `extra` matters to two types: it is the test's identifier for the daily A/B report, and the
// result for a withdrawn consent.
std::optional<Event> Build(EventType eventType, const std::string& extra) {
    switch (eventType) {
        case EventType::StaticData:
            return StaticData();
        case EventType::DailyData:
            return DailyData();
        case EventType::QuexUserId:
            return QuexUserId();
        case EventType::PlayerBirthdayEntered:
            return PlayerBirthday();
        case EventType::ABTestDailyReport:
            return ABTestDailyReport(extra);
        case EventType::ConsentGiven:
            return Event{Tracker::EVENT_NAME_CONSENT_GIVEN, {}};
        case EventType::ConsentWithdrawn:
            return Event{Tracker::EVENT_NAME_CONSENT_WITHDRAWN, {{Tracker::PARAMETER_CONSENT_RESULT, extra}}};
        case EventType::ConsentPrivacyPolicyOpened:
            return Event{Tracker::EVENT_NAME_CONSENT_PRIVACY_POLICY_LINK_OPENED, {}};
        // Listed so that the switch names the type, though CreateEvent has already taken runs out
        // before calling this.
        case EventType::RunEnded:
            break;
    }
    return std::nullopt;
}

}  // namespace

void Tracker::CreateEvent(EventType eventType, const Callback<const Event&>& onLogReady, const std::string& extra) {
    if (eventType == EventType::RunEnded) {
        RunTracker::LogRunEndedData(onLogReady);
        return;
    }
    if (const std::optional<Event> event = Build(eventType, extra)) {
        onLogReady(*event);
    }
}

}  // namespace zemlin::Analytics
