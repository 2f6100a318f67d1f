/*
 * Turns ad callbacks into short result texts and hands them to AdTrackingSystemLogger. Showing and
 * caching keep separate state. A show begins in ShowedAd, may be marked by ClickedAd and
 * FinishedWatchingVideo, and is read and reset in DismissedAd, so the callbacks have to arrive in
 * that order. The caching callbacks overwrite one cacheFailSource shared by all slots, and
 * PriorityListWrapped then refines it.
 */
#include "ads/logging/AdSystemEventLogger.h"

#include <algorithm>

#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

AdSystemEventLogger::AdSystemEventLogger() {
    AdTrackingSystemLogger::SetAdSystemEventLogger(this);
}

// Clears the registration only while it still points here, so that a logger registered later isn't
// dropped along with this one.
AdSystemEventLogger::~AdSystemEventLogger() {
    if (AdTrackingSystemLogger::adSystemEventLogger() == this) {
        AdTrackingSystemLogger::SetAdSystemEventLogger(nullptr);
    }
}

void AdSystemEventLogger::ShowedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                   const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    AdTrackingSystemLogger::LogFlow(adType, location.id, providerTier, FLOW_ATTEMPT_TO_SHOW_AD, "ShowedAd");
    // Until FinishedWatchingVideo says otherwise, the video counts as broken off, so a dismissal
    // straight after this reads as "VideoEarly...".
    adState = AdState::ShownButNotFinished;
}

void AdSystemEventLogger::FailedToShowAd(AdType adType, const std::string& /*providerID*/,
                                         const std::string& providerTier, const AdCacheSlotInfo& /*slot*/,
                                         const AdLocationInfo& location) {
    AdTrackingSystemLogger::LogFlow(adType, location.id, providerTier, FLOW_ATTEMPT_TO_SHOW_AD, "FailedShowingAd");
}

void AdSystemEventLogger::CachedAd(AdType adType, const std::string& /*providerID*/, const std::string& providerTier,
                                   const AdCacheSlotInfo& slot, bool wasAlreadyCached) {
    // Only a fresh caching is compared with the slot's current tier; an ad that was there already
    // is reported as "AlreadyCached" whatever its tier.
    const std::string result = wasAlreadyCached ? "AlreadyCached" : CacheResult("Success", slot, providerTier);
    AdTrackingSystemLogger::LogAttemptToCacheResult(adType, providerTier, result);
    // A success in one slot also wipes the failure left by another, since the field tells only of
    // the latest result.
    cacheFailSource = CacheFailSource::NoFail;
}

void AdSystemEventLogger::FailedToCacheAd(AdType adType, const std::string& /*providerID*/,
                                          const std::string& providerTier, const AdCacheSlotInfo& slot) {
    AdTrackingSystemLogger::LogAttemptToCacheResult(adType, providerTier, CacheResult("Failed", slot, providerTier));
    cacheFailSource = CacheFailSource::CacheFail;
}

void AdSystemEventLogger::CachingTimedOut(AdType adType, const std::string& /*providerID*/,
                                          const std::string& providerTier, const AdCacheSlotInfo& /*slot*/) {
    // Unlike success and failure, a timeout is sent without the "NotCurrent" check.
    AdTrackingSystemLogger::LogAttemptToCacheResult(adType, providerTier, "Timedout");
    cacheFailSource = CacheFailSource::Timeout;
}

void AdSystemEventLogger::PriorityListWrapped(const std::string& /*waterfallID*/) {
    // Needs the failure to be reported before the wrap. CacheFail followed by a wrap becomes
    // Waterfall, while NoFail stays, so a wrap after a success doesn't look like a failure. The
    // next caching result overwrites Waterfall again.
    if (cacheFailSource == CacheFailSource::Timeout || cacheFailSource == CacheFailSource::CacheFail) {
        cacheFailSource = CacheFailSource::Waterfall;
    }
}

void AdSystemEventLogger::ClickedAd(AdType /*adType*/, const std::string& /*providerID*/,
                                    const std::string& /*providerTier*/, const AdCacheSlotInfo& /*slot*/,
                                    const AdLocationInfo& /*location*/) {
    clicked = true;
}

void AdSystemEventLogger::FinishedWatchingVideo(const std::string& /*providerID*/, const std::string& /*providerTier*/,
                                                const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& /*location*/) {
    adState = AdState::ShownAndFinished;
}

void AdSystemEventLogger::DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                      const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& location) {
    // The result has to be built before the two resets below, because ShownResult reads both
    // fields.
    AdTrackingSystemLogger::LogFlow(adType, location.id, providerTier, FLOW_RESULT_OF_AD_SHOWN,
                                    ShownResult(adType, ProviderReportsClicks(providerID, adType)));
    // Without this reset, the next ad would be reported as clicked too.
    clicked = false;
    adState = AdState::NotShown;
}

// Joins how far the ad got with how it was left. A video in state NotShown gets no prefix, so a
// second dismissal without a new show gives plain "Closed" or "NoClickInfo". Other types ignore
// adState.
std::string AdSystemEventLogger::ShownResult(AdType adType, bool providerReportsClicks) const {
    std::string prefix;
    if (adType == AdType::Video) {
        if (adState == AdState::ShownAndFinished) {
            prefix = EnumName(adType) + "Finished";
        } else if (adState == AdState::ShownButNotFinished) {
            prefix = EnumName(adType) + "Early";
        }
    } else {
        prefix = EnumName(adType);
    }
    // A click that was heard wins, even for a provider that isn't listed as reporting clicks.
    // "Closed" is claimed only where a click would have been reported.
    const char* suffix = clicked ? "Clicked" : providerReportsClicks ? "Closed" : "NoClickInfo";
    return prefix + suffix;
}

std::string AdSystemEventLogger::GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot) const {
    return AdSystemManager::GetCurrentProviderTierForCacheSlot(slot);
}

std::string AdSystemEventLogger::GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot) const {
    return AdSystemManager::GetCurrentProviderIDForCacheSlot(slot);
}

std::string AdSystemEventLogger::GetIdOfAdlocationBeingShown() const {
    return AdSystemManager::GetIdOfAdlocationBeingShown();
}

bool AdSystemEventLogger::ProviderReportsClicks(const std::string& providerID, AdType adType) {
    const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(providerID);
    // An unknown provider ends up as "NoClickInfo" in ShownResult, unless a click was heard.
    if (!provider) {
        return false;
    }
    const std::vector<AdType> reported = provider->adTypesWithClickCallbackSupport();
    return std::ranges::find(reported, adType) != reported.end();
}

// Marks an answer for a tier that the slot isn't on at the moment of the call. If the slot is now
// on tier "low" and a failure for "high" comes in, the result is "FailedNotCurrent"; for "low" it
// is "Failed".
std::string AdSystemEventLogger::CacheResult(const std::string& result, const AdCacheSlotInfo& slot,
                                             const std::string& providerTier) const {
    return GetCurrentProviderTierForCacheSlot(slot) != providerTier ? result + "NotCurrent" : result;
}

}  // namespace zemlin
