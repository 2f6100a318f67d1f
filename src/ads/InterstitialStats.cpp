/*
 * Counts the interstitials shown in the current UTC hour and day, and answers whether either count
 * has reached the cap from the ad settings. Every limit question first runs CheckTime, which
 * restarts counters left over from an earlier period. IncrementShowCount does not, so it relies on
 * a limit having been asked shortly before. The waterfall versions are separate from the counters.
 */
#include "ads/InterstitialStats.h"

#include "ads/system/IAdSettingsProvider.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

void InterstitialStats::Describe(TypeBuilder<InterstitialStats>& type) {
    type.Field("seenThisHour", &InterstitialStats::seenThisHour)
        .Field("currentHour", &InterstitialStats::currentHour)
        .Field("seenThisDay", &InterstitialStats::seenThisDay)
        .Field("currentDay", &InterstitialStats::currentDay)
        .Field("hasSeenFirstInterstitial", &InterstitialStats::hasSeenFirstInterstitial)
        .Field("listVersionForID", &InterstitialStats::listVersionForID);
}

int InterstitialStats::actualCurrentHour() {
    return static_cast<int>(CDateTime::UtcNow().Ticks() / Duration::TICKS_PER_HOUR);
}

int InterstitialStats::actualCurrentDay() {
    return static_cast<int>(CDateTime::UtcNow().Ticks() / Duration::TICKS_PER_DAY);
}

void InterstitialStats::CheckTime() {
    // Any difference restarts the counter, so a system clock set back does so too.
    if (const int day = actualCurrentDay(); currentDay != day) {
        seenThisDay = 1;
        currentDay = day;
    }
    if (const int hour = actualCurrentHour(); currentHour != hour) {
        seenThisHour = 1;
        currentHour = hour;
    }
}

// With a cap of 3, a fresh hour starts at 1, two shows bring it to 3, and the third request is
// refused.
bool InterstitialStats::ReachedHourlyLimit(const IAdSettingsProvider& settings) {
    CheckTime();
    return seenThisHour >= settings.GetMaxInterstitialImpressionsPerHour();
}

bool InterstitialStats::ReachedDailyLimit(const IAdSettingsProvider& settings) {
    CheckTime();
    return seenThisDay >= settings.GetMaxInterstitialImpressionsPerDay();
}

bool InterstitialStats::ReachedLimit(const IAdSettingsProvider& settings) {
    return ReachedHourlyLimit(settings) || ReachedDailyLimit(settings);
}

void InterstitialStats::IncrementShowCount() {
    ++seenThisHour;
    ++seenThisDay;
    hasSeenFirstInterstitial = true;
}

// A waterfall without a stored version counts as changed.
bool InterstitialStats::HasVersionChangedForList(const std::string& waterfallID, const std::string& newVersion) {
    if (const auto found = listVersionForID.find(waterfallID);
        found != listVersionForID.end() && found->second == newVersion) {
        return false;
    }
    listVersionForID[waterfallID] = newVersion;
    return true;
}

}  // namespace zemlin
