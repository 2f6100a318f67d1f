/*
 * Keeps the session number, the event number within it and the tick at which it began, and turns
 * focus changes into session and foreground events. Losing focus only stores the moment and the
 * age of the session; on return, the time away decides whether that leave is posted, a new session
 * started and the return posted, in this order. Device facts are compared with the saved ones and
 * posted only when they differ.
 */
#include <charconv>

#include "analytics/AnalyticsHelper.h"
#include "analytics/integration/AnalyticsIntegration.h"
#include "analytics/integration/SessionTracker.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/Errors.h"
#include "net/device/DeviceInfo.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/QuexAnalyticsSave.h"

// Sessions, the foreground and the device.

namespace zemlin {
namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
// Stands for a missing session age; real ones count up from 0.
constexpr int NO_SESSION_DELTA = -1;

/// The stored instant, which holds its kind.
DateTime ReadStoredInstant(const std::string& text) {
    // The whole text has to be a number. Parsing stops at the first other character without an
    // error, so "123x" is caught only by comparing the end pointer.
    std::int64_t packed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (fault != std::errc() || end != text.data() + text.size()) {
        throw FormatError("The time of leaving the foreground is no number: '" + text + "'.");
    }
    return DateTime::Unpack(packed);
}

void ClearPendingLeave() {
    Preferences::SetText(AnalyticsIntegration::LeavesForegroundTimeKey, "");
    Preferences::SetInteger(AnalyticsIntegration::LeavesForegroundSessionDeltaKey, NO_SESSION_DELTA);
    Preferences::Flush();
}

}  // namespace

// Begins a session: the number, its starting tick and its event count change together, since
// GetSessionDelta and the event numbers are relative to the current session.
std::int32_t AnalyticsIntegration::GetIncrementedSessionID() {
    const std::int32_t session = QuexAnalyticsSave::quexAnalyticsCurrentSession() + 1;
    QuexAnalyticsSave::SetQuexAnalyticsCurrentSession(session);
    _msTicksAtCurrentSessionStart = AnalyticsManager::GetMsTicksSinceDeviceStartup();
    // The counter is raised before it is returned, so -1 makes the first event of the session
    // number 0.
    QuexAnalyticsSave::SetPersistedSessionEventNumber(-1);
    return session;
}

std::int32_t AnalyticsIntegration::GetSessionID() const {
    return QuexAnalyticsSave::quexAnalyticsCurrentSession();
}

// Whole seconds since the session began, with the rest dropped: 12999 ms give 12.
std::int32_t AnalyticsIntegration::GetSessionDelta() const {
    return static_cast<std::int32_t>(
        (AnalyticsManager::GetMsTicksSinceDeviceStartup() - _msTicksAtCurrentSessionStart) / MS_PER_SECOND);
}

std::int32_t AnalyticsIntegration::GetIncrementedSessionEventNumber() {
    const std::int32_t number = QuexAnalyticsSave::persistedSessionEventNumber() + 1;
    QuexAnalyticsSave::SetPersistedSessionEventNumber(number);
    return number;
}

std::string AnalyticsIntegration::GetDeviceID() {
    return BaseSessionEvent::HashDeviceIdentifier(DeviceUtility::GetDeviceIdentifier());
}

std::string AnalyticsIntegration::GetOperatingSystem() {
    const SystemFacts& facts = SystemFacts::Current();
    return facts.platform == PlatformKind::Android ? AnalyticsHelper::GetAndroidDeviceOsString(facts.operatingSystem)
                                                   : facts.operatingSystem;
}

void AnalyticsIntegration::WhenFocused(bool focused) {
    if (!_manager || !IsActive()) {
        return;
    }
    if (focused) {
        PostSessionAndForegroundEvents();
    } else {
        // The leave is stored and not posted, since nobody knows yet how long the absence will be.
        // It is flushed at once because a mobile system may end an app in the background without
        // warning.
        Preferences::SetText(LeavesForegroundTimeKey, std::to_string(AnalyticsEvent::GetEventTime().Packed()));
        Preferences::SetInteger(LeavesForegroundSessionDeltaKey, GetSessionDelta());
        Preferences::Flush();
    }
    // Has to come last: the return is judged by the time since the last activity, which this sets
    // back to zero.
    _sessionTracker->RegisterLastActiveMsTicks();
}

void AnalyticsIntegration::WhenQuitting() {
    // There will be no return to measure, so the leave is posted without the threshold and without
    // the stored moment.
    if (_manager && IsActive()) {
        PostLeavesForegroundEvent(true);
    }
}

void AnalyticsIntegration::PostSessionAndForegroundEvents() {
    try {
        // Measured once, up front, because ShouldStartNewSession registers activity and a later
        // reading would be close to 0.
        const std::int64_t away = _sessionTracker->GetMSTicksSinceLastActive();
        const bool cameBack = IsTicksSinceLastActiveOverForegroundChangeThreshold(away);
        if (cameBack) {
            // Must precede the session check, as it measures the absence anew. It also reports the
            // leave while the session that was left is still the current one.
            PostLeavesForegroundEvent(false);
        }
        // However long the absence, a run that is under way keeps its session.
        if (!IsRunInProgress() && _sessionTracker->ShouldStartNewSession(away)) {
            PostSessionStarted(false);
        }
        // Posted after a possible new session, so the return falls into that one.
        if (cameBack) {
            PostEvent(ZemlinAppEntersForegroundEvent());
        }
    } catch (const std::exception& error) {
        LogException("PostSessionAndForegroundEvents", error);
    }
}

void AnalyticsIntegration::PostLeavesForegroundEvent(bool skipTimeThresholdCheck) {
    try {
        const std::string storedTime = Preferences::Text(LeavesForegroundTimeKey);
        if (skipTimeThresholdCheck) {
            PostEvent(ZemlinAppLeavesForegroundEvent());
        } else if (!storedTime.empty() &&
                   IsTicksSinceLastActiveOverForegroundChangeThreshold(_sessionTracker->GetMSTicksSinceLastActive())) {
            // Carries the stored moment and age: a player who left 40 seconds into a session and
            // returns ten minutes later is reported as leaving at 40.
            PostEvent(ZemlinAppLeavesForegroundEvent(
                ReadStoredInstant(storedTime),
                Preferences::Integer(LeavesForegroundSessionDeltaKey, NO_SESSION_DELTA)));
        }
        // Drops the stored leave even if the threshold kept it from being posted, so that it
        // cannot be reported later.
        ClearPendingLeave();
    } catch (const std::exception& error) {
        LogException("PostLeavesForegroundEvent", error);
    }
}

void AnalyticsIntegration::PostDeviceInfoIfDataChanged() {
    try {
        // A newly made event gathers the present facts itself, and serves both for the comparison
        // and as the event to post.
        const Integration::DeviceInfoEvent event;
        const std::string os = event.DeviceOS.value_or("");
        const std::string deviceId = event.DeviceID.value_or("");
        const std::string language = event.Language.value_or("");
        const auto level = static_cast<DeviceInfo::PerformanceLevel>(event.PerformanceLevel);
        const bool changed = os != QuexAnalyticsSave::quexAnalyticsOperatingSystem() ||
                             deviceId != QuexAnalyticsSave::quexAnalyticsDeviceID() ||
                             language != QuexAnalyticsSave::quexAnalyticsOSLanguage() ||
                             level != QuexAnalyticsSave::quexAnalyticsPerformanceLevel() ||
                             event.GpuScore != QuexAnalyticsSave::quexAnalyticsGpuScore() ||
                             event.OnlineSettingsLocale != QuexAnalyticsSave::quexAnalyticsOnlineSettingsLocale();
        if (changed) {
            PostEvent(event, true);
        }
        // Saved only after posting: if that throws, the old facts stay and the next call finds the
        // difference again.
        QuexAnalyticsSave::SetQuexAnalyticsOperatingSystem(os);
        QuexAnalyticsSave::SetQuexAnalyticsDeviceID(deviceId);
        QuexAnalyticsSave::SetQuexAnalyticsOSLanguage(language);
        QuexAnalyticsSave::SetQuexAnalyticsPerformanceLevel(level);
        QuexAnalyticsSave::SetQuexAnalyticsGpuScore(event.GpuScore);
        QuexAnalyticsSave::SetQuexAnalyticsOnlineSettingsLocale(event.OnlineSettingsLocale);
    } catch (const std::exception& error) {
        LogException("PostDeviceInfoIfDataChanged", error);
    }
}

}  // namespace zemlin
