/*
 * Carries the ad system's requests to the static `Inmobi` facade and turns the facade's events
 * back into the ad system's own. A cache request files its slot in `_cacheIDToSlot` under the
 * cache id, and the answer to the load finds it there again. A show request stores one slot and
 * one location, which the handlers for showing, dismissal and failure then report against. The
 * start counts as successful only when the network's own event says so.
 */
#include "ads/networks/inmobi/InMobiAdProvider.h"

#include <exception>

#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/inmobi/Inmobi.h"
#include "ads/system/AdSystemLog.h"

namespace zemlin {

void InMobiAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    // Both types stand or fall together: with an empty app id neither is offered, even on a
    // platform the network supports.
    const bool supported = Inmobi::IsSupportedOnPlatform() && !configuration.appID.empty();
    _supportedAdTypes[AdType::Interstitial] = supported;
    _supportedAdTypes[AdType::Video] = supported;
}

void InMobiAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    // The facade's events are static, so adding the handlers again on a second start would report
    // each answer twice. They go in before the start, so that an answer raised during the call is
    // heard.
    if (!_addedListeners) {
        Inmobi::willShowAd.Add(this, &InMobiAdProvider::OnWillShowAd);
        Inmobi::onCacheAd.Add(this, &InMobiAdProvider::OnCacheAd);
        Inmobi::onFailToLoadAd.Add(this, &InMobiAdProvider::OnFailToLoadAd);
        Inmobi::onCompleteIncentive.Add(this, &InMobiAdProvider::OnCompleteIncentive);
        Inmobi::onDismissAd.Add(this, &InMobiAdProvider::OnDismissAd);
        Inmobi::onInitSuccessfully.Add(this, &InMobiAdProvider::OnInitSuccessfully);
        Inmobi::onFailToDisplayAd.Add(this, &InMobiAdProvider::OnFailToDisplayAd);
        _addedListeners = true;
    }
    try {
        // Returning from here is not yet success, which `OnInitSuccessfully` reports. Only an
        // exception settles the start at once, as failed.
        Inmobi::Initialize(configuration.appID);
    } catch (const std::exception& error) {
        LogError(error.what());
        FinishInitialization(false);
    }
}

void InMobiAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    Cache(AdType::Interstitial, slot, cacheID);
}

void InMobiAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    Cache(AdType::Video, slot, cacheID);
}

void InMobiAdProvider::Cache(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // Filed before the request goes out, so that an immediate answer finds its slot. The map keeps
    // the slot's address, so the slot must live as long as its load is waiting.
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(adType, ID, GetCurrentTier(slot), slot);
    Inmobi::CacheAd(cacheID);
}

void InMobiAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                        const std::string& cacheID) {
    Show(slot, location, cacheID);
}

void InMobiAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                 const std::string& cacheID) {
    Show(slot, location, cacheID);
}

void InMobiAdProvider::Show(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID) {
    // The handlers dereference both pointers, so they are set before the ad can answer, and both
    // objects must outlive the show.
    _showCacheSlot = &slot;
    _showAdLocation = &location;
    Inmobi::ShowAd(cacheID);
}

bool InMobiAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    return Inmobi::HasCachedAd(cacheID);
}

bool InMobiAdProvider::HasCachedVideo(const std::string& cacheID) {
    return Inmobi::HasCachedAd(cacheID);
}

void InMobiAdProvider::OnInitSuccessfully(const std::string& /*text*/) {
    FinishInitialization(true);
}

void InMobiAdProvider::OnCacheAd(const std::string& cacheID) {
    const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID);
    if (!slot) {
        LogError("Received Cached Ad callback for unrecognised cache ID: " + cacheID);
        return;
    }
    // The answer names only a placement, so the ad type has to come from the slot.
    eventInvoker().CachedAd(slot->adType, ID, GetTierForCacheId(cacheID), *slot, false);
}

void InMobiAdProvider::OnFailToLoadAd(const std::string& cacheID) {
    const std::string tier = GetTierForCacheId(cacheID);
    if (const auto found = _cacheIDToSlot.find(cacheID); found != _cacheIDToSlot.end()) {
        // The entry stays: the next request for the id replaces it.
        eventInvoker().FailedToCacheAd(found->second->adType, ID, tier, *found->second);
        return;
    }
    LogError("Received Fail To Load Ad callback for unrecognised cache ID: " + cacheID);
    // A text that matches no request can't be pinned on one load, so every waiting load fails:
    // with ids A and B waiting, both slots are reported. The loop runs over a copy and the map is
    // emptied first, so a listener that requests A again at once files it in the fresh map without
    // disturbing the loop.
    const auto waiting = _cacheIDToSlot;
    _cacheIDToSlot.clear();
    for (const auto& [each, slot] : waiting) {
        eventInvoker().FailedToCacheAd(slot->adType, ID, tier, *slot);
    }
}

void InMobiAdProvider::OnWillShowAd(const std::string& cacheID) {
    // Cleared at each show, so that a reward left over from an earlier ad can't be paid for this
    // one.
    _completedVideo = false;
    eventInvoker().ShowedAd(_showCacheSlot->adType, ID, GetTierForCacheId(cacheID), *_showCacheSlot, *_showAdLocation);
}

void InMobiAdProvider::OnCompleteIncentive(const std::string& /*text*/) {
    _completedVideo = true;
}

void InMobiAdProvider::OnDismissAd(const std::string& cacheID) {
    const std::string tier = GetTierForCacheId(cacheID);
    // Reward, then dismissal raises `FinishedWatchingVideo` followed by `DismissedAd`; a dismissal
    // alone raises only the second. The flag is reset before the event, so one reward pays once.
    if (_completedVideo) {
        _completedVideo = false;
        eventInvoker().FinishedWatchingVideo(ID, tier, *_showCacheSlot, *_showAdLocation);
    }
    eventInvoker().DismissedAd(_showCacheSlot->adType, ID, tier, *_showCacheSlot, *_showAdLocation);
}

void InMobiAdProvider::OnFailToDisplayAd(const std::string& /*text*/) {
    // The text is not used as an id here, so the tier comes from the slot being shown.
    eventInvoker().FailedToShowAd(_showCacheSlot->adType, ID, GetCurrentTier(_showCacheSlot), *_showCacheSlot,
                                  *_showAdLocation);
}

void InMobiAdProvider::LogError(const std::string& message) {
    AdSystemLog::LogError("[InMobi] " + message);
}

}  // namespace zemlin
