/*
 * Turns cache and show requests from the ad system into calls on the static Supersonic class, and
 * turns that class's events back into calls on the event invoker. Initialization subscribes to the
 * events first and starts the network second. A cache request records its slot under its cache id,
 * and the network's next report on that ad type takes the slots of the type out of the record and
 * answers them. The show events name no slot, so a show request first stores its slot and
 * location, and the listeners read those when the network reports back.
 */
#include "ads/networks/supersonic/SupersonicAdProvider.h"

#include <exception>

#include "ads/networks/supersonic/Supersonic.h"
#include "ads/system/AdSystemLog.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

ENGINE_REGISTER(SupersonicAdProvider);

void SupersonicAdProvider::Describe(TypeBuilder<SupersonicAdProvider>&) {}

// An ad type counts as supported only when the platform has the network and the configuration
// carries an app ID. The platform check ignores the type, so the types here all get the same
// answer: an empty app ID turns every one of them off.
void SupersonicAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    for (const AdType adType : _allAdTypes) {
        _supportedAdTypes[adType] = Supersonic::IsSupportedOnPlatform(adType) && !configuration.appID.empty();
    }
}

void SupersonicAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    // The events are static and outlive one initialization, so a second pass must not subscribe
    // again, or a single report would be answered twice. Subscribing comes before `Init` so that a
    // report raised during that call is heard.
    if (!_addedListeners) {
        AddListeners();
        _addedListeners = true;
    }
    try {
        Supersonic::Init(configuration.appID, DeviceUtility::GetDeviceIdentifier());
    } catch (const std::exception& error) {
        // A failed start ends here as a finished initialization with a negative result; the return
        // keeps the check below from reporting a second result.
        AdSystemLog::LogError(std::string("Supersonic could not start: ") + error.what());
        FinishInitialization(false);
        return;
    }
    // The offer wall starts the network too, and usually first: its report of the start has gone by, and no second
    // one comes.
    if (Supersonic::HasStarted()) {
        FinishInitialization(true);
    }
}

void SupersonicAdProvider::AddListeners() {
    Supersonic::onInitFinished.Add(this, &SupersonicAdProvider::FinishInitialization);
    // The listeners for opened, failed, clicked and closed ads dereference the slot and location
    // that `ShowVideo` or `ShowInterstitial` stored, so a show through this provider must come
    // before them.
    Supersonic::onRewardedVideoAdOpened.Add(this, [this] {
        eventInvoker().ShowedAd(AdType::Video, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                                *_showVideoAdLocation);
    });
    // The reward is only noted here; the payout waits for the close. The reward text is ignored.
    Supersonic::onRewardedVideoAdRewarded.Add(this, [this](const std::string&) { _videoWatched = true; });
    Supersonic::onRewardedVideoAdClosed.Add(this, &SupersonicAdProvider::OnRewardedVideoAdClosed);
    Supersonic::onRewardedVideoAvailabilityChanged.Add(this, &SupersonicAdProvider::OnRewardedVideoAvailabilityChanged);
    Supersonic::onRewardedVideoAdShowFailed.Add(this, [this](const std::string&) {
        eventInvoker().FailedToShowAd(AdType::Video, ID, GetCurrentTier(_showVideoCacheSlot), *_showVideoCacheSlot,
                                      *_showVideoAdLocation);
    });
    Supersonic::onInterstitialAdClicked.Add(this, [this] {
        eventInvoker().ClickedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                 *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    Supersonic::onInterstitialAdReady.Add(this, [this] { OnInterstitialLoaded(true); });
    Supersonic::onInterstitialAdLoadFailed.Add(this, [this](const std::string&) { OnInterstitialLoaded(false); });
    Supersonic::onInterstitialAdOpened.Add(this, [this] {
        eventInvoker().ShowedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    Supersonic::onInterstitialAdShowFailed.Add(this, [this](const std::string&) {
        eventInvoker().FailedToShowAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                      *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
    Supersonic::onInterstitialAdClosed.Add(this, [this] {
        eventInvoker().DismissedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                   *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
    });
}

// With a reward noted, the close raises the finished-watching event and then the dismissal;
// without one, it raises only the dismissal. Clearing the flag before the first event means one
// reward pays out once.
void SupersonicAdProvider::OnRewardedVideoAdClosed() {
    const std::string tier = GetCurrentTier(_showVideoCacheSlot);
    if (_videoWatched) {
        _videoWatched = false;
        eventInvoker().FinishedWatchingVideo(ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
    }
    eventInvoker().DismissedAd(AdType::Video, ID, tier, *_showVideoCacheSlot, *_showVideoAdLocation);
}

std::vector<const AdCacheSlotInfo*> SupersonicAdProvider::TakeRecordedSlots(AdType adType) {
    std::vector<const AdCacheSlotInfo*> slots;
    // The ids are gathered first and erased in a second loop, because erasing inside the first
    // would change the container while it is being walked. The pointers returned still refer to
    // slots owned elsewhere.
    std::vector<std::string> ids;
    for (const auto& [cacheID, slot] : _cacheIDToSlot) {
        if (slot->adType == adType) {
            slots.push_back(slot);
            ids.push_back(cacheID);
        }
    }
    for (const std::string& cacheID : ids) {
        _cacheIDToSlot.erase(cacheID);
    }
    return slots;
}

void SupersonicAdProvider::OnRewardedVideoAvailabilityChanged(bool available) {
    // Recorded interstitial slots don't count. With no video slot waiting, the report is dropped
    // and the caching flag stays as it is.
    const bool anyVideoSlot =
        std::ranges::any_of(_cacheIDToSlot, [](const auto& entry) { return entry.second->adType == AdType::Video; });
    if (!anyVideoSlot) {
        return;
    }
    // Read and cleared before any event goes out: a handler that calls `CacheVideo` at once sets
    // the flag again, and that new value must survive.
    const bool wasCaching = std::exchange(_isVideoCaching, false);
    // Out of the record before anyone hears, so that a slot that asks again at once is recorded afresh.
    for (const AdCacheSlotInfo* slot : TakeRecordedSlots(AdType::Video)) {
        // With two video slots recorded, a report of true gives both a cached event, even after a
        // timeout. A report of false gives both a failure while caching is under way, and raises
        // nothing once the timeout has cleared the flag.
        if (wasCaching && !available) {
            eventInvoker().FailedToCacheAd(AdType::Video, ID, GetCurrentTier(slot), *slot);
        } else if (available) {
            eventInvoker().CachedAd(AdType::Video, ID, GetCurrentTier(slot), *slot, false);
        }
    }
}

// The load request names no placement, so one report answers all the interstitial slots recorded
// so far, with the same result.
void SupersonicAdProvider::OnInterstitialLoaded(bool success) {
    for (const AdCacheSlotInfo* slot : TakeRecordedSlots(AdType::Interstitial)) {
        if (success) {
            eventInvoker().CachedAd(AdType::Interstitial, ID, GetCurrentTier(slot), *slot, false);
        } else {
            eventInvoker().FailedToCacheAd(AdType::Interstitial, ID, GetCurrentTier(slot), *slot);
        }
    }
}

void SupersonicAdProvider::OnCacheTimeout(AdType adType, const AdCacheSlotInfo&) {
    // The slot stays recorded: a later report of a video still answers it.
    if (adType == AdType::Video) {
        _isVideoCaching = false;
    }
}

void SupersonicAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // No call: the network loads videos by itself and reports when it has one.
    _isVideoCaching = true;
    // Keyed by cache id, so caching again under the same id replaces the entry and the slot is
    // answered once. Only the address is kept: the slot must live until it is answered.
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(AdType::Video, ID, GetCurrentTier(slot), slot);
}

// The cache id plays no part: availability is asked of the network as a whole, not per placement.
bool SupersonicAdProvider::HasCachedVideo(const std::string&) {
    return Supersonic::IsRewardedVideoAvailable();
}

void SupersonicAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                     const std::string& cacheID) {
    // A reward that arrived after the previous video closed would still be noted, and would pay
    // out this video even if the player left it early.
    _videoWatched = false;
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    Supersonic::ShowRewardedVideo(cacheID);
}

void SupersonicAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(AdType::Interstitial, ID, GetCurrentTier(slot), slot);
    // Comes last, so that a report raised during the call already finds the slot in the record.
    Supersonic::LoadInterstitial();
}

bool SupersonicAdProvider::HasCachedInterstitial(const std::string&) {
    return Supersonic::IsInterstitialReady();
}

void SupersonicAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                            const std::string& cacheID) {
    // Stored before the show call, since the opened or failed event may come while that call is
    // still running.
    _showInterstitialCacheSlot = &slot;
    _showInterstitialAdLocation = &location;
    Supersonic::ShowInterstitial(cacheID);
}

}  // namespace zemlin
