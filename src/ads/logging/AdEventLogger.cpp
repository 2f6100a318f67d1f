/*
 * Turns the callbacks of the ad system into Flurry events, choosing the event name and value by
 * whether the ad is an interstitial. Besides forwarding, it measures how long caching takes:
 * StartedCachingAd opens a record for a slot, and the success, failure or timeout that follows
 * closes it and sends the duration. Pausing and resuming the application feeds into those records,
 * so that time spent away does not count. It also counts how often each priority list has wrapped.
 */
#include "ads/logging/AdEventLogger.h"

#include <cmath>

#include "ads/system/AdSystemLog.h"
#include "analytics/Flurry.h"
#include "engine/runtime/text/Format.h"
#include "foundation/application/ApplicationState.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

// Used for events about showing an ad, which are keyed by the place in the game; caching events
// use the slot instead, through SlotKey.
std::string LocationKey(const AdLocationInfo& location, const std::string& providerTier) {
    return Format(AdEventLogger::EVENT_ARGKEY_PROVIDER_RESULT, location.id, providerTier);
}

std::string SlotKey(const AdCacheSlotInfo& slot, const std::string& providerTier) {
    return Format(AdEventLogger::EVENT_ARGKEY_PROVIDER_RESULT, slot.id, providerTier);
}

void Send(const char* eventName, const std::string& key, const std::string& value) {
    Flurry::LogEventWithAParameter(eventName, key, value);
}

}  // namespace

// Builds the label for counts above the limit once, from the limit itself, so that the two cannot
// drift apart.
AdEventLogger::AdEventLogger() : EVENT_ARGKEY_WATERFALL_ABOVE_LIMIT("Above " + std::to_string(WATERFALL_COUNT_LIMIT)) {
    ApplicationState::paused().Add(this, &AdEventLogger::Paused);
    ApplicationState::resumed().Add(this, &AdEventLogger::Resumed);
}

// Writes a duration to the nearest half second. 1.3 s is 2.6 halves, rounds to 3 and gives "1.5";
// 2.25 s is 4.5 halves, a tie that goes to 4 and gives "2".
std::string AdEventLogger::HalfSeconds(Duration duration) {
    // The default rounding of the floating point unit sends a tie to the even number of halves.
    const auto halves = static_cast<long long>(std::nearbyint(duration.InSeconds() * 2));
    const std::string whole = std::to_string(halves / 2);
    if (halves % 2 == 0) {
        return whole;
    }
    // Integer division drops the sign when the whole part is zero: -1 half gives 0, so the minus
    // is added by hand for "-0.5". For -3 halves the whole part is already "-1".
    return (halves < 0 && halves / 2 == 0 ? "-" : "") + whole + ".5";
}

void AdEventLogger::ShowedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                             const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    if (adType == AdType::Interstitial) {
        Send(EVENT_INTERSTITIAL_PROVIDER_SHOW, LocationKey(location, providerTier),
             EVENT_ARGVALUE_INTERSTITIAL_SHOW_AD);
    } else {
        Send(EVENT_VIDEOADS_PROVIDER_SHOW, LocationKey(location, providerTier), EVENT_ARGVALUE_VIDEO_SHOW_START);
    }
}

void AdEventLogger::CachedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                             const AdCacheSlotInfo& slot, bool wasAlreadyCached) {
    // No request was made for an ad that was already there, so neither a duration nor a result is
    // logged.
    if (wasAlreadyCached) {
        return;
    }
    LogCachingTime(adType, providerTier, slot, EVENT_ARGVALUE_VIDEO_REQUEST_SUCCESS);
    LogCacheEnd(adType, providerTier, slot, EVENT_ARGVALUE_INTERSTITIAL_REQUEST_SUCCESS,
                EVENT_ARGVALUE_VIDEO_REQUEST_SUCCESS);
}

void AdEventLogger::DismissedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    // Only interstitials report a dismissal; for a video the callback sends nothing.
    if (adType == AdType::Interstitial) {
        Send(EVENT_INTERSTITIAL_PROVIDER_SHOW, LocationKey(location, providerTier),
             EVENT_ARGVALUE_INTERSTITIAL_DISMISSED);
    }
}

void AdEventLogger::StartedCachingAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                     const AdCacheSlotInfo& slot) {
    // The key is the slot's address, so later callbacks have to pass the same slot object to find
    // the record. A new start on a slot overwrites the record left there, along with its paused
    // time.
    _cacheInfo[&slot] = {adType, providerID, providerTier, CDateTime::Now(), Duration()};
}

void AdEventLogger::FinishedWatchingVideo(const std::string& /*providerID*/, const std::string& providerTier,
                                          const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    Send(EVENT_VIDEOADS_PROVIDER_SHOW, LocationKey(location, providerTier), EVENT_ARGVALUE_VIDEO_SHOW_COMPLETE);
}

void AdEventLogger::FailedToCacheAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                    const AdCacheSlotInfo& slot) {
    LogCachingTime(adType, providerTier, slot, EVENT_ARGVALUE_VIDEO_REQUEST_FAILED);
    LogCacheEnd(adType, providerTier, slot, EVENT_ARGVALUE_INTERSTITIAL_REQUEST_FAILED,
                EVENT_ARGVALUE_VIDEO_REQUEST_FAILED);
}

void AdEventLogger::FailedToShowAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                   const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    if (adType == AdType::Interstitial) {
        // An interstitial that fails to show is filed under the request event, not the show event,
        // but is still keyed by location.
        Send(EVENT_INTERSTITIAL_PROVIDER_REQUEST, LocationKey(location, providerTier),
             EVENT_ARGVALUE_INTERSTITIAL_REQUEST_FAILED_TO_SHOW);
    } else {
        Send(EVENT_VIDEOADS_FAILED_TO_SHOW, LocationKey(location, providerTier), EVENT_ARGVALUE_VIDEO_SHOW_FAILED);
    }
}

void AdEventLogger::FailedToInitAdProvider(const std::string& providerID) {
    Send(EVENT_FAILED_TO_INITIALIZE_PROVIDER, Format(EVENT_ARGKEY_PROVIDER_FAILED, providerID),
         EVENT_ARGVALUE_PROVIDER);
}

void AdEventLogger::CachingTimedOut(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                    const AdCacheSlotInfo& slot) {
    LogCachingTime(adType, providerTier, slot, "Timeout");
    LogCacheEnd(adType, providerTier, slot, EVENT_ARGVALUE_INTERSTITIAL_REQUEST_TIMEOUT,
                EVENT_ARGVALUE_VIDEO_REQUEST_TIMEDOUT);
}

void AdEventLogger::ClickedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                              const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    if (adType == AdType::Interstitial) {
        Send(EVENT_INTERSTITIAL_PROVIDER_SHOW, LocationKey(location, providerTier), EVENT_ARGVALUE_INTERSTITIAL_CLICK);
    } else {
        Send(EVENT_VIDEOADS_PROVIDER_SHOW, LocationKey(location, providerTier), EVENT_ARGVALUE_VIDEO_SHOW_CLICKED);
    }
}

void AdEventLogger::ReachedDailyInterstitialLimit(int limit) {
    Send(EVENT_INTERSTITIAL_SHOW_DAILY_LIMIT_REACHED, EVENT_ARGKEY_INTERSTITIAL_LIMIT, std::to_string(limit));
}

void AdEventLogger::ReachedHourlyInterstitialLimit(int limit) {
    Send(EVENT_INTERSTITIAL_SHOW_HOURLY_LIMIT_REACHED, EVENT_ARGKEY_INTERSTITIAL_LIMIT, std::to_string(limit));
}

void AdEventLogger::ReachedNewUserInterstitialLimit(int limit) {
    Send(EVENT_INTERSTITIAL_SHOW_NEW_USER_LIMIT_REACHED, EVENT_ARGKEY_INTERSTITIAL_LIMIT, std::to_string(limit));
}

void AdEventLogger::ReachedTimeBetweenAdsInterstitialLimit(int limit) {
    Send(EVENT_INTERSTITIAL_SHOW_TIME_BETWEEN_ADS_LIMIT_REACHED, EVENT_ARGKEY_INTERSTITIAL_LIMIT,
         std::to_string(limit));
}

void AdEventLogger::PriorityListWrapped(const std::string& waterfallID) {
    // A list seen for the first time starts from zero, so its first wrap counts as 1. Counts up to
    // and including the limit are sent as numbers; beyond it they share one label, which bounds
    // the number of different keys.
    const int count = ++_priorityListIterationCounter[waterfallID];
    const std::string counted =
        count <= WATERFALL_COUNT_LIMIT ? std::to_string(count) : EVENT_ARGKEY_WATERFALL_ABOVE_LIMIT;
    Send(EVENT_END_OF_WATERFALL, Format(EVENT_ARGKEY_WATERFALL_COUNT, waterfallID, counted),
         EVENT_ARGVALUE_WATERFALL_INTEGER);
}

void AdEventLogger::Paused() {
    _onPauseTime = CDateTime::Now();
}

// Adds the whole absence to each attempt still open. Several pauses add up, because the time is
// accumulated and not replaced.
void AdEventLogger::Resumed() {
    const Duration away = CDateTime::Now() - _onPauseTime;
    for (auto attempt = _cacheInfo.begin(); attempt != _cacheInfo.end(); ++attempt) {
        attempt.value().timePaused += away;
    }
}

// Sends the net caching time of an attempt and closes its record. A result without a record only
// leaves a warning, so a second result for the same attempt sends no second duration.
void AdEventLogger::LogCachingTime(AdType adType, const std::string& providerTier, const AdCacheSlotInfo& slot,
                                   const std::string& status) {
    const auto found = _cacheInfo.find(&slot);
    if (found == _cacheInfo.end()) {
        AdSystemLog::LogWarning(
            Format("[CACHETIME] Did not find info about location '{0}' | currentInfo: {1} | {2} | {3}", slot.id,
                   EnumName(adType), providerTier, status));
        return;
    }
    const CacheAttemptInfo& attempt = found->second;
    // The record belongs to another ad type or tier, so it stays open for the result that matches
    // it.
    if (attempt.adType != adType || attempt.providerTier != providerTier) {
        return;
    }
    // An attempt that ends 20 seconds after its start, 12 of them paused, is reported as 8.
    const Duration took = CDateTime::Now() - attempt.startCacheTime - attempt.timePaused;
    Send(EVENT_ADS_CACHING_TIME, Format(EVENT_ARGKEY_CACHE_TIME, providerTier, EnumName(adType), status),
         HalfSeconds(took));
    _cacheInfo.erase(found);
}

// Sends the outcome of a request whether or not LogCachingTime found a record. The caller passes
// both wordings, and the ad type picks the one to send.
void AdEventLogger::LogCacheEnd(AdType adType, const std::string& providerTier, const AdCacheSlotInfo& slot,
                                const char* interstitialValue, const char* videoValue) {
    if (adType == AdType::Interstitial) {
        Send(EVENT_INTERSTITIAL_PROVIDER_REQUEST, SlotKey(slot, providerTier), interstitialValue);
    } else {
        Send(EVENT_VIDEOADS_CACHE_REQUEST_ENDED, SlotKey(slot, providerTier), videoValue);
    }
}

}  // namespace zemlin
