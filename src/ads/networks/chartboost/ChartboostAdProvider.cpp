/*
 * Connects the ad system's slots to the static Chartboost facade, using cache ids as locations. A
 * cache request files its slot in the map of loads in flight and then asks the network; the answer
 * comes back as a static event, takes the slot out again and is reported through the event
 * invoker. A show request remembers its slot and ad location, which the click, display and dismiss
 * handlers read later. Both ad types share the one map, but each has its own pair of show
 * pointers.
 */
#include "ads/networks/chartboost/ChartboostAdProvider.h"

#include <exception>

#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/chartboost/Chartboost.h"
#include "ads/system/AdSystemLog.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

ENGINE_REGISTER(ChartboostAdProvider);

void ChartboostAdProvider::Describe(TypeBuilder<ChartboostAdProvider>& type) {
    type.Namespace("Tarvo.Monetization");
}

// Both ad types need a supported platform and both credentials; a missing signature alone turns
// both off. A Kindle with full credentials ends with interstitials on and videos off. Both entries
// are written on each call, so a later configuration replaces the earlier result.
void ChartboostAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    const bool credentials = !configuration.appID.empty() && !configuration.appSignature.empty();
    const bool supported = Chartboost::IsSupportedOnPlatform() && credentials;
    _supportedAdTypes[AdType::Interstitial] = supported;
    _supportedAdTypes[AdType::Video] = supported && !DeviceUtility::isKindleDevice();
}

// The listeners go in before the session starts, so an answer that comes during the start is
// heard. The flag keeps a second initialization from adding them again, which would report events
// twice.
void ChartboostAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    if (!_addedListeners) {
        AddListeners();
        _addedListeners = true;
    }
    // A throw from the native side becomes a logged, failed initialization and goes no further up.
    try {
        Chartboost::StartSession(configuration.appID, configuration.appSignature);
    } catch (const std::exception& error) {
        AdSystemLog::LogError(std::string("Chartboost could not start: ") + error.what());
        FinishInitialization(false);
    }
}

void ChartboostAdProvider::AddListeners() {
    // The facade's events are static, so these stay for the provider's whole life, through later starts.
    Chartboost::onInitFinished.Add(this, &ChartboostAdProvider::FinishInitialization);
    // The location in the event is ignored: the report uses the slot and ad location that the
    // latest ShowInterstitial stored. Both pointers are dereferenced, so a show must come before
    // this event, as for the other click, display and dismiss handlers.
    Chartboost::onClickInterstitial.Add(this, [this](const std::string&) {
        eventInvoker().ClickedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                 *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    // The event decides the ad type; the cache id alone doesn't tell it.
    Chartboost::onFailToLoadInterstitial.Add(
        this, [this](const std::string& cacheID) { LoadFailed(AdType::Interstitial, cacheID); });
    Chartboost::onCacheInterstitial.Add(this,
                                        [this](const std::string& cacheID) { Loaded(AdType::Interstitial, cacheID); });
    Chartboost::onDismissInterstitial.Add(this, [this](const std::string&) {
        eventInvoker().DismissedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                   *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    Chartboost::onDisplayInterstitial.Add(this, [this](const std::string&) {
        eventInvoker().ShowedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    Chartboost::onCacheRewardedVideo.Add(this, [this](const std::string& cacheID) { Loaded(AdType::Video, cacheID); });
    Chartboost::onFailToLoadRewardedVideo.Add(
        this, [this](const std::string& cacheID) { LoadFailed(AdType::Video, cacheID); });
    Chartboost::onClickRewardedVideo.Add(this, [this](const std::string&) {
        eventInvoker().ClickedAd(AdType::Video, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                                 *_showVideoAdLocation);
    });
    Chartboost::onDisplayRewardedVideo.Add(this, [this](const std::string&) {
        _completedRewardedVideo = false;  // A completion can only count for the video now on screen.
        eventInvoker().ShowedAd(AdType::Video, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                                *_showVideoAdLocation);
    });
    // Only notes the completion. The report waits for the dismissal, when the player is back from
    // the video.
    Chartboost::onCompleteRewardedVideo.Add(this, [this](const std::string&) { _completedRewardedVideo = true; });
    // Display, complete, dismiss reports FinishedWatchingVideo and then DismissedAd; display,
    // dismiss without a completion reports DismissedAd alone.
    Chartboost::onDismissRewardedVideo.Add(this, [this](const std::string&) {
        // Read once up front, so both reports below name the same tier even if a listener to the
        // first changes it.
        const std::string tier = GetCurrentTier(_showVideoCacheSlot);
        if (_completedRewardedVideo) {
            // Cleared before the report, so one completion can't count for a second dismissal.
            _completedRewardedVideo = false;
            eventInvoker().FinishedWatchingVideo(ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
        }
        eventInvoker().DismissedAd(AdType::Video, ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
    });
}

// The slot leaves the map before the report goes out, so a listener may ask for the same id again
// at once without its new entry being erased. A second success for one request finds no slot and
// is only logged.
void ChartboostAdProvider::Loaded(AdType adType, const std::string& cacheID) {
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().CachedAd(adType, ID, GetTierForCacheId(cacheID), *slot, false);
        return;
    }
    AdSystemLog::LogError("Received cached success for cacheID not in dictionary: " + cacheID);
}

void ChartboostAdProvider::LoadFailed(AdType adType, const std::string& cacheID) {
    const std::string tier = GetTierForCacheId(cacheID);
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().FailedToCacheAd(adType, ID, tier, *slot);
        return;
    }
    // The network lost track of a request of this type: fail every one that waits, since none will be answered.
    AdSystemLog::LogError("Received cache failed for cacheID not in dictionary: " + cacheID);
    // The ids are gathered first because a listener to the failure may start another load, which
    // would change the map while it is being walked. With interstitials "a" and "b" and video "c"
    // waiting, an interstitial failure for an unknown "x" fails "a" and "b" and leaves "c" in
    // place.
    std::vector<std::string> failed;
    for (const auto& [id, slot] : _cacheIDToSlot) {
        if (slot->adType == adType) {
            failed.push_back(id);
        }
    }
    for (const std::string& id : failed) {
        // Skips one that a listener asked for again meanwhile and that has been answered.
        if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, id)) {
            eventInvoker().FailedToCacheAd(adType, ID, tier, *slot);
        }
    }
}

// Keeps the slot's address, so the slot must outlive the load. A second request for the same id
// overwrites the first entry, and the answer then goes to the later slot.
void ChartboostAdProvider::StartCaching(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID) {
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(adType, ID, GetCurrentTier(slot), slot);
}

// The slot is filed before the network is asked; an answer that came first would find nothing in
// the map and count as unknown. CacheVideo keeps the same order.
void ChartboostAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    StartCaching(AdType::Interstitial, slot, cacheID);
    Chartboost::CacheInterstitial(cacheID);
}

void ChartboostAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    StartCaching(AdType::Video, slot, cacheID);
    Chartboost::CacheRewardedVideo(cacheID);
}

// The pointers are set before the show call, since the display event may follow at once. They keep
// addresses only, so both objects must live until the ad's last event, and the next show replaces
// them.
void ChartboostAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                            const std::string& cacheID) {
    _showInterstitialCacheSlot = &slot;
    _showInterstitialAdLocation = &location;
    Chartboost::ShowInterstitial(cacheID);
}

void ChartboostAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                     const std::string& cacheID) {
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    Chartboost::ShowRewardedVideo(cacheID);
}

// Asks the network itself; the map can't answer this, as it holds loads still in flight and drops
// them once answered.
bool ChartboostAdProvider::HasCachedVideo(const std::string& cacheID) {
    return Chartboost::HasCachedRewardedVideo(cacheID);
}

bool ChartboostAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    return Chartboost::HasCachedInterstitial(cacheID);
}

}  // namespace zemlin
