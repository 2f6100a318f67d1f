/*
 * Passes ad requests on to FacebookNativeAds and turns the events that come back into eventInvoker
 * reports. A cache request files its slot under the cache id in _cacheIDToSlot, and the load or
 * error event takes it from there to report on it. A show request keeps its slot and location in
 * the show members, which the later show events read, so those events need a show call before
 * them. OnInitialize comes first, because it hooks up the events and makes the bridge.
 */
#include "ads/networks/facebook/FacebookAdProvider.h"

#include <exception>

#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/facebook/FacebookNativeAds.h"
#include "foundation/collections/CollectionExtensions.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void FacebookAdProvider::CheckPlatformSupport(const AdProviderConfiguration& /*configuration*/) {
    // One answer serves both ad types, as they come from the same plug-in.
    const bool supported = FacebookNativeAds::IsSupportedOnPlatform();
    _supportedAdTypes[AdType::Interstitial] = supported;
    _supportedAdTypes[AdType::Video] = supported;
}

void FacebookAdProvider::OnInitialize(const AdProviderConfiguration& /*configuration*/) {
    // The handlers have to be in place before Initialize below: the simulated bridge reports
    // success inside that call, and click handlers are copied there. The flag keeps a repeated
    // initialization from adding them a second time.
    if (!_addedListeners) {
        FacebookNativeAds::onNativeInitialize.Add(this, &FacebookAdProvider::OnNativeInitialize);
        FacebookNativeAds::onNativeDidLoad.Add(this, &FacebookAdProvider::OnNativeDidLoad);
        FacebookNativeAds::onNativeAdError.Add(this, &FacebookAdProvider::OnNativeAdError);
        FacebookNativeAds::onNativeAdShown.Add(this, &FacebookAdProvider::OnNativeAdShown);
        FacebookNativeAds::onNativeAdClosed.Add(this, &FacebookAdProvider::OnNativeAdClosed);
        FacebookNativeAds::onNativeAdClicked.Add(this, &FacebookAdProvider::OnNativeAdClicked);
        FacebookNativeAds::onVideoDidLoad.Add(this, &FacebookAdProvider::OnVideoDidLoad);
        FacebookNativeAds::onVideoError.Add(this, &FacebookAdProvider::OnVideoError);
        FacebookNativeAds::onVideoViewStarted.Add(this, &FacebookAdProvider::OnVideoViewStarted);
        FacebookNativeAds::onVideoViewFinished.Add(this, &FacebookAdProvider::OnVideoViewFinished);
        FacebookNativeAds::onVideoViewClosed.Add(this, &FacebookAdProvider::OnVideoViewClosed);
        _addedListeners = true;
    }
    try {
        FacebookNativeAds::Initialize();
    } catch (const std::exception& error) {
        // An exception means no initialize event can be counted on, so the failure is reported
        // here. Otherwise the result arrives through OnNativeInitialize.
        LogError(error.what());
        FinishInitialization(false);
    }
}

void FacebookAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    _cacheIDToSlot[cacheID] = &slot;
    FacebookNativeAds::CacheNativeAd(cacheID);
    eventInvoker().StartedCachingAd(AdType::Interstitial, ID, GetCurrentTier(slot), slot);
}

void FacebookAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // The map holds the address, not a copy, so the slot must outlive the request. A second
    // request with the same cache id replaces the first slot. Filing and announcing come before
    // the load call, so an answer raised inside that call finds its slot and follows the start
    // report.
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(AdType::Video, ID, GetCurrentTier(slot), slot);
    FacebookNativeAds::LoadVideoAd(cacheID);
}

bool FacebookAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    // The plug-in is asked directly; _cacheIDToSlot knows just the requests still waiting, not the
    // ads that are ready.
    return FacebookNativeAds::IsNativeAdLoaded(cacheID);
}

bool FacebookAdProvider::HasCachedVideo(const std::string& cacheID) {
    return FacebookNativeAds::IsCachedVideoAvailable(cacheID);
}

void FacebookAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                          const std::string& cacheID) {
    FacebookNativeAds::ShowInterstitial(cacheID);
    _showInterstitialCacheSlot = &slot;
    _showInterstitialAdLocation = &location;
}

void FacebookAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                   const std::string& cacheID) {
    // Set before the call, so that an error raised while the video is being shown finds
    // isShowingVideo true and is reported against this slot.
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    FacebookNativeAds::ShowVideo(cacheID);
}

void FacebookAdProvider::OnNativeInitialize(bool success) {
    FinishInitialization(success);
}

void FacebookAdProvider::Loaded(AdType adType, const std::string& cacheID) {
    const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID);
    // A load event for an id that is not waiting has no slot to report on, so it ends in the log.
    if (!slot) {
        LogError("Received cache success for cacheId not in dictionary: " + cacheID);
        return;
    }
    eventInvoker().CachedAd(adType, ID, GetTierForCacheId(cacheID), *slot, false);
}

bool FacebookAdProvider::FailWaiting(AdType adType, const std::string& cacheID) {
    const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID);
    if (!slot) {
        return false;
    }
    eventInvoker().FailedToCacheAd(adType, ID, GetTierForCacheId(cacheID), *slot);
    return true;
}

// Example: interstitials A and C and video B are waiting, and an interstitial error arrives with a
// text that is no waiting id. A and C are reported as failed, and B goes on waiting.
void FacebookAdProvider::FailAllWaiting(AdType adType, const std::string& text) {
    const std::string tier = GetTierForCacheId(text);
    std::vector<const AdCacheSlotInfo*> failed;
    for (const auto& [cacheID, slot] : _cacheIDToSlot) {
        if (slot->adType == adType) {
            failed.push_back(slot);
        }
    }
    // The entries go before the reports are sent. A handler may ask for a new load at once, and
    // that changes the map: sent from inside the loop above, it would disturb the iteration, and
    // removal afterwards would drop the new request.
    RemoveWhere(_cacheIDToSlot, [adType](const auto& entry) { return entry.second->adType == adType; });
    for (const AdCacheSlotInfo* slot : failed) {
        eventInvoker().FailedToCacheAd(adType, ID, tier, *slot);
    }
}

void FacebookAdProvider::OnNativeDidLoad(const std::string& cacheID) {
    Loaded(AdType::Interstitial, cacheID);
}

void FacebookAdProvider::OnNativeAdError(const std::string& text) {
    // The text may be a cache id or a message. It is tried as an id first, so that one named
    // request fails alone.
    if (FailWaiting(AdType::Interstitial, text)) {
        return;
    }
    LogError("Received cache failed for cacheId not in dictionary: " + text);
    FailAllWaiting(AdType::Interstitial, text);
}

void FacebookAdProvider::OnNativeAdShown(const std::string& /*cacheID*/) {
    // The event's own id is not used; slot and location are those of the latest ShowInterstitial.
    // They are not reset on closing, so a click that arrives after the close still has them.
    eventInvoker().ShowedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                            *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
}

void FacebookAdProvider::OnNativeAdClosed(const std::string& /*cacheID*/) {
    eventInvoker().DismissedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                               *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
}

void FacebookAdProvider::OnNativeAdClicked(const std::string& /*cacheID*/) {
    eventInvoker().ClickedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                             *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
}

void FacebookAdProvider::OnVideoDidLoad(const std::string& cacheID) {
    Loaded(AdType::Video, cacheID);
}

bool FacebookAdProvider::isShowingVideo() const {
    // Null before the first show, the default slot after a close or a show error. The comparison
    // is by id, so a real slot must not share the default slot's id.
    return _showVideoCacheSlot && _showVideoCacheSlot->id != DEFAULT_SHOW_SLOT().id;
}

void FacebookAdProvider::OnVideoError(const std::string& text) {
    // The order decides the meaning: a waiting id is a failed load, otherwise a video on screen is
    // a failed show, and with neither the whole type fails.
    if (FailWaiting(AdType::Video, text)) {
        return;
    }
    if (isShowingVideo()) {
        const std::string tier = GetTierForCacheId(text);
        const AdCacheSlotInfo& slot = *_showVideoCacheSlot;
        // Resetting the pointer leaves the reference above on the old slot. It happens before the
        // reports, so a handler that starts the next video does not have its slot overwritten.
        _showVideoCacheSlot = &DEFAULT_SHOW_SLOT();
        if (_videoWatched) {
            _videoWatched = false;
            eventInvoker().FinishedWatchingVideo(ID, tier, slot, *_showVideoAdLocation);
        }
        eventInvoker().FailedToShowAd(AdType::Video, ID, tier, slot, *_showVideoAdLocation);
        return;
    }
    LogError("Received video error but no show slot set and cache ID not found as waiting. CacheID: " + text);
    FailAllWaiting(AdType::Video, text);
}

void FacebookAdProvider::OnVideoViewStarted(const std::string& cacheID) {
    eventInvoker().ShowedAd(AdType::Video, ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void FacebookAdProvider::OnVideoViewFinished(const std::string& /*cacheID*/) {
    // Just noted here; the report waits for the close or for an error during the show.
    _videoWatched = true;
}

void FacebookAdProvider::OnVideoViewClosed(const std::string& cacheID) {
    const std::string tier = GetTierForCacheId(cacheID);
    const AdCacheSlotInfo& slot = *_showVideoCacheSlot;
    _showVideoCacheSlot = &DEFAULT_SHOW_SLOT();
    // A video watched to its end gives two reports, finished and then dismissed; one closed early
    // gives just dismissed. The flag is cleared first, so it cannot count for the next video.
    if (_videoWatched) {
        _videoWatched = false;
        eventInvoker().FinishedWatchingVideo(ID, tier, slot, *_showVideoAdLocation);
    }
    eventInvoker().DismissedAd(AdType::Video, ID, tier, slot, *_showVideoAdLocation);
}

void FacebookAdProvider::LogError(const std::string& message) {
    QuexDebug::LogError("[FacebookAdProvider] " + message);
}

}  // namespace zemlin
