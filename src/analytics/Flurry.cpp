#include "analytics/Flurry.h"

#include "analytics/sdk/FlurryAnalytics.h"
#include "data/globals/Globals.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/text/StringUtility.h"
#include "foundation/time/CDateTime.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "storage/integrity/Checksum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

/// Milliseconds. A return to the foreground within this time continues the session that the pause ended.
constexpr std::int64_t CONTINUE_SESSION_MILLIS = 10000;

/// The build can keep the service's reports clean of a developer's events. Sessions, ids and markers go on.
bool Muted() {
    return Globals::DEBUG_USE_DEBUG_LOGS_INSTEAD_OF_FLURRY;
}

/// The in-house analytics ids of the device's record and of the synced one, for diagnostics.
std::string AnalyticsUserIds() {
    const std::string synced = QuexAnalyticsSave::quexAnalyticsUserId();
    return QuexAnalyticsSave::localQuexAnalyticsUserId() + "/" + synced + "/" + synced;
}

void LogPopupResult(const std::string& eventName, const char* result) {
    if (!eventName.empty()) {
        Flurry::LogEventWithAParameter(eventName, Flurry::EVENT_ARGKEY_POPUPRESULT, result);
    }
}

}  // namespace

void Flurry::StartSession(const std::string& apiKey) {
    FlurryAnalytics::SetContinueSessionMillis(CONTINUE_SESSION_MILLIS);
    FlurryAnalytics::SetUserId(GetFlurryUserIdHash());
    FlurryAnalytics::StartSession(apiKey);
}

void Flurry::EndSession() {
    FlurryAnalytics::EndSession();
}

void Flurry::SetUserId() {
    FlurryAnalytics::SetUserId(GetFlurryUserIdHash());
}

std::string Flurry::GetFlurryUserIdHash() {
    return StringUtility::ToHexString(Checksum::ComputeSHA256(std::string_view(flurryUserId())), /*lowerCase=*/false);
}

std::string Flurry::flurryUserId() {
    if (!Preferences::Has(PLAYER_PREFS_FLURRY_USER_ID_KEY)) {
        Preferences::SetText(PLAYER_PREFS_FLURRY_USER_ID_KEY, Guid::Generate().ToString());
        Preferences::Flush();
    }
    return Preferences::Text(PLAYER_PREFS_FLURRY_USER_ID_KEY);
}

void Flurry::SetFlurryUserId(const std::string& value) {
    Preferences::SetText(PLAYER_PREFS_FLURRY_USER_ID_KEY, value);
    Preferences::Flush();
}

bool Flurry::wasInitialized() {
    return FlurryAnalytics::wasInitialized();
}

void Flurry::HandleFlurryUserIDBackup() {
    const std::string backup = AnalyticsSave::flurryUserId();
    const std::string stored = flurryUserId();
    if (!backup.empty() && backup != stored) {
        QuexDebug::Log("QuexUserId: " + AnalyticsSave::quexUserId());
        SetFlurryUserId(backup);
        onCloudSaveSend.Raise(Format("(1)HandleQuexUserIDBackup: {0} ", AnalyticsUserIds()));
        SetUserId();
        return;
    }
    if (backup.empty()) {
        AnalyticsSave::SetFlurryUserId(stored);
        onCloudSaveSend.Raise(Format("(2)HandleQuexUserIDBackup: {0} ", AnalyticsUserIds()));
    }
}

void Flurry::LogEvent(const std::string& eventName) {
    if (!Muted()) {
        FlurryAnalytics::LogEvent(eventName);
    }
}

void Flurry::LogEventWithAParameter(const std::string& eventName, const std::string& key, const std::string& value) {
    if (!Muted()) {
        FlurryAnalytics::LogEventWithParams(eventName, {{key, value}});
    }
}

void Flurry::LogEventWithSeveralParameters(const std::string& eventName, const Parameters& parameters) {
    if (!Muted()) {
        FlurryAnalytics::LogEventWithParams(eventName, parameters);
    }
}

void Flurry::LogEventWithSeveralParameters(const std::string& eventName, const std::string& keys,
                                           const std::string& values) {
    if (!Muted()) {
        FlurryAnalytics::LogEventWithParams(eventName, ToDictionary(keys, values));
    }
}

void Flurry::LogTimedEvent(const std::string& eventName) {
    if (!Muted()) {
        FlurryAnalytics::LogTimedEvent(eventName);
    }
}

void Flurry::EndTimedEvent(const std::string& eventName) {
    if (!Muted()) {
        FlurryAnalytics::EndTimedEvent(eventName);
    }
}

Flurry::Parameters Flurry::ToDictionary(std::string_view keys, std::string_view values) {
    const std::vector<std::string> keyList = Text::SplitAtAny(keys, PARAMETER_SPLITTERS);
    const std::vector<std::string> valueList = Text::SplitAtAny(values, PARAMETER_SPLITTERS);
    Parameters parameters;
    for (std::size_t index = 0; index < keyList.size() && index < valueList.size(); ++index) {
        if (!parameters.try_emplace(keyList[index], valueList[index]).second) {
            throw ArgumentError("The parameter '" + keyList[index] + "' is given twice.", "keys");
        }
    }
    return parameters;
}

void Flurry::LogGameCenterLogin() {
    if (PlatformManager::Get() == PlatformKind::iOS && !AnalyticsSave::hasLoggedGameCenterLogin()) {
        LogEvent(EVENT_FIRST_GAMECENTER_LOGIN);
        AnalyticsSave::SetHasLoggedGameCenterLogin(true);
    }
}

void Flurry::LogFacebookLogin(const std::string& loginSource) {
    if (!AnalyticsSave::hasLoggedFacebookLogin()) {
        LogEventWithAParameter(EVENT_FIRST_FACEBOOK_LOGIN, EVENT_ARGKEY_FACEBOOK_LOGIN_SOURCE, loginSource);
        AnalyticsSave::SetHasLoggedFacebookLogin(true);
    }
}

void Flurry::LogOkPressedOnPopup(const std::string& eventName) {
    LogPopupResult(eventName, EVENT_ARGKEY_POPUPRESULT_OK);
}

void Flurry::LogClosePressedOnPopup(const std::string& eventName) {
    LogPopupResult(eventName, EVENT_ARGKEY_POPUPRESULT_CANCEL);
}

std::string Flurry::ConvertFriendCountToBracket(int count) {
    for (const auto& [first, last, step] : FRIEND_BRACKETS) {
        if (count < first || count > last) {
            continue;
        }
        for (int lower = first; lower <= last; lower += step) {
            const int upper = lower + step;
            if (lower <= count && count < upper) {
                return step == 1 ? std::to_string(count) : std::to_string(lower) + "-" + std::to_string(upper - 1);
            }
        }
        break;
    }
    return std::to_string(count);
}

bool Flurry::ShouldLogDailyEvent(const std::string& eventName) {
    const int today = CDateTime::Now().DayInYear();
    const std::string key = HAS_LOGGED_DAILY_EVENT_SOCIAL_PREFIX + eventName;
    OrderedMap<std::string, int>& days = AnalyticsSave::hasLoggedFlurryDailyEventSocial();
    const auto found = days.find(key);
    if (found != days.end() && found->second == today) {
        return false;
    }
    days[key] = today;
    return true;
}

void Flurry::LogError(std::string_view message, const Object* context) {
    QuexDebug::LogError("[Flurry] " + std::string(message), context);
}

}  // namespace zemlin
