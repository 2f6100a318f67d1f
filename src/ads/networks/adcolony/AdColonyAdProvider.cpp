/*
 * Connects the static AdColony events to the provider's slots. CacheVideo records which slot waits
 * for a zone, and the caching answers take that record out and tell the listeners. ShowVideo
 * remembers one slot and location for the ad on screen, which the reward and close handlers then
 * use, so one show must end before the next begins.
 */
#include "ads/networks/adcolony/AdColonyAdProvider.h"

#include <exception>

#include "ads/networks/adcolony/AdColony.h"
#include "ads/networks/bridge/PendingLoads.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void AdColonyAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    // Without an app id or at least one zone, video counts as unsupported even on a suitable
    // platform.
    _supportedAdTypes[AdType::Video] =
        AdColony::IsSupportedOnPlatform() && !configuration.appID.empty() && !configuration.zoneIDs.empty();
}

void AdColonyAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    // A repeated initialization must not add the handlers again, or each answer would be handled
    // twice.
    if (!_addedListeners) {
        AdColony::onInitFinished.Add(this, &AdColonyAdProvider::OnInitFinished);
        AdColony::onAdReward.Add(this, &AdColonyAdProvider::OnAdReward);
        AdColony::onAdClosed.Add(this, &AdColonyAdProvider::OnAdClosed);
        AdColony::onCachingSuccess.Add(this, &AdColonyAdProvider::OnCachingSuccess);
        AdColony::onCachingFailed.Add(this, &AdColonyAdProvider::OnCachingFailed);
        _addedListeners = true;
    }
    // Only a throw ends the initialization here; success is reported later, through
    // OnInitFinished.
    try {
        AdColony::Configure(configuration.appID, configuration.zoneIDs);
    } catch (const std::exception& error) {
        LogError(error.what());
        FinishInitialization(false);
    }
}

void AdColonyAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& zoneId) {
    // Recorded before the load is asked for, so that an answer arriving within the call finds its
    // slot. The slot is kept by address and must outlive the load.
    _cacheIDToSlot[zoneId] = &slot;
    eventInvoker().StartedCachingAd(slot.adType, ID, GetCurrentTier(slot), slot);
    AdColony::LoadVideoAd(zoneId);
}

bool AdColonyAdProvider::HasCachedVideo(const std::string& zoneId) {
    // Expiry is noticed only when someone asks: an expired zone leaves the set here, and the
    // answer is then false until a new load succeeds.
    if (IsVideoExpired(zoneId)) {
        _availableVideos.erase(zoneId);
    }
    return _availableVideos.contains(zoneId);
}

bool AdColonyAdProvider::IsVideoExpired(const std::string& zoneId) const {
    return AdColony::IsVideoExpired(zoneId);
}

void AdColonyAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                   const std::string& zoneId) {
    // Kept by address until the ad closes, so both objects must live that long.
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    _availableVideos.erase(zoneId);  // One ad a load: a second show of the zone needs a new one.
    // Comes before the play call, because it clears the reward flag and would otherwise wipe a
    // reward raised during that call.
    AdStarted();
    AdColony::PlayVideoAd(zoneId);
}

void AdColonyAdProvider::AdStarted() {
    _receivedReward = false;
    eventInvoker().ShowedAd(_showVideoCacheSlot->adType, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                            *_showVideoAdLocation);
}

void AdColonyAdProvider::OnInitFinished() {
    FinishInitialization(true);
}

void AdColonyAdProvider::OnAdReward(bool success) {
    _receivedReward = success;
}

// Needs an earlier ShowVideo, as it dereferences the remembered slot and location. The finish goes
// out before the dismissal because AdSystemEventLogger settles its result on dismissal: in the
// other order a rewarded video would be logged as "VideoEarly...".
void AdColonyAdProvider::OnAdClosed() {
    const std::string tier = GetCurrentTier(_showVideoCacheSlot);
    if (_receivedReward) {
        _receivedReward = false;
        eventInvoker().FinishedWatchingVideo(ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
    }
    eventInvoker().DismissedAd(AdType::Video, ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
}

void AdColonyAdProvider::OnCachingSuccess(const std::string& zoneId) {
    // Out of the record before anyone hears, so that a slot that asks again at once is recorded afresh.
    const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, zoneId);
    // An answer for a zone that no slot waits for is dropped, and the zone isn't marked as
    // available.
    if (!slot) {
        return;
    }
    _availableVideos.insert(zoneId);
    eventInvoker().CachedAd(slot->adType, ID, GetTierForCacheId(zoneId), *slot, false);
}

void AdColonyAdProvider::OnCachingFailed(const std::string& zoneId) {
    const std::string tier = GetTierForCacheId(zoneId);
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, zoneId)) {
        eventInvoker().FailedToCacheAd(slot->adType, ID, tier, *slot);
        return;
    }
    // A failure the provider can't place fails everything it waits for.
    const auto waiting = _cacheIDToSlot;
    // Emptied before the listeners hear, while the loop runs over the copy: a listener that asks
    // for a new caching at once neither disturbs the loop nor loses its fresh record. With two
    // zones waiting, a failure for a third one fails both.
    _cacheIDToSlot.clear();
    for (const auto& [each, slot] : waiting) {
        eventInvoker().FailedToCacheAd(slot->adType, ID, tier, *slot);
    }
}

void AdColonyAdProvider::LogError(const std::string& message) {
    QuexDebug::LogError("AdColony: " + message);
}

}  // namespace zemlin
