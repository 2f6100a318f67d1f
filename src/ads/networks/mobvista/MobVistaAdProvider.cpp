/*
 * Connects the ad system to the static `MobVista` facade. A cache request files its slot in
 * `_cacheIDToSlot`, and the load's answer finds it by cache id. A show request stores the slot and
 * location that the later handlers report against; interstitials have a second pair of their own,
 * which a video show leaves alone. The start is settled inside `OnInitialize`, and the handlers
 * are added once, after the first start that succeeds.
 */
#include "ads/networks/mobvista/MobVistaAdProvider.h"

#include <exception>

#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/mobvista/MobVista.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

void MobVistaAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    // Both the app id and the SDK key are needed. With both set, iOS offers both types, Android at
    // API level 30 only videos, and Android at level 21 neither; with either one empty, nothing is
    // offered anywhere.
    const bool hasAccount = !configuration.appID.empty() && !configuration.appSDKKey.empty();
    _supportedAdTypes[AdType::Video] = hasAccount && MobVista::isSupportedOnPlatform();
    _supportedAdTypes[AdType::Interstitial] = hasAccount && MobVista::isInterstitialSupportedOnPlatform();
}

void MobVistaAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    // A plug-in that can't be made must not take the ad system down with it: the start fails, to be tried again.
    try {
        MobVista::Initialize(configuration.appID, configuration.appSDKKey);
    } catch (const std::exception& error) {
        LogError(error.what());
        FinishInitialization(false);
        // Leaves before `Subscribe`, so after a failed first start `_addedListeners` is still
        // false and a later attempt adds the handlers.
        return;
    }
    Subscribe();
    // The facade reports no answer to the start, so success here means only that nothing was
    // thrown.
    FinishInitialization(true);
}

void MobVistaAdProvider::Subscribe() {
    // The facade's events are static and outlast a single start, so a second round of adding would
    // report each answer twice.
    if (_addedListeners) {
        return;
    }
    _addedListeners = true;
    MobVista::onVideoLoaded.Add(this, &MobVistaAdProvider::OnVideoLoaded);
    MobVista::onVideoLoadFailed.Add(this, &MobVistaAdProvider::OnVideoLoadFailed);
    MobVista::onVideoShow.Add(this, &MobVistaAdProvider::OnVideoShow);
    MobVista::onVideoAdClose.Add(this, &MobVistaAdProvider::OnVideoAdClose);
    MobVista::onVideoAdWatched.Add(this, &MobVistaAdProvider::OnVideoAdWatched);
    MobVista::onVideoAdClicked.Add(this, &MobVistaAdProvider::OnVideoAdClicked);
    MobVista::onVideoAdShowFailed.Add(this, &MobVistaAdProvider::OnVideoAdShowFailed);
    MobVista::onInterstitialLoaded.Add(this, &MobVistaAdProvider::OnInterstitialLoaded);
    MobVista::onInterstitialLoadFailed.Add(this, &MobVistaAdProvider::OnInterstitialLoadFailed);
    MobVista::onInterstitialShow.Add(this, &MobVistaAdProvider::OnInterstitialShow);
    MobVista::onInterstitialAdClose.Add(this, &MobVistaAdProvider::OnInterstitialAdClose);
    MobVista::onInterstitialAdWatched.Add(this, &MobVistaAdProvider::OnInterstitialAdWatched);
    MobVista::onInterstitialAdClicked.Add(this, &MobVistaAdProvider::OnInterstitialAdClicked);
    MobVista::onInterstitialAdShowFailed.Add(this, &MobVistaAdProvider::OnInterstitialAdShowFailed);
}

bool MobVistaAdProvider::HasCachedVideo(const std::string& cacheID) {
    // Ask only after a successful start: until then the facade throws rather than answering false.
    return MobVista::IsFullScreenAdLoaded(cacheID);
}

bool MobVistaAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    return MobVista::IsInterstitialAdLoaded(cacheID);
}

void MobVistaAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // Filed before the load starts, so that an immediate answer finds it. The map keeps an
    // address, so the slot must outlive the load. Videos and interstitials share the map, and a
    // later request for the same id, of either type, replaces the earlier slot.
    _cacheIDToSlot[cacheID] = &slot;
    // Raised before the load, so that listeners hear of the start ahead of its outcome.
    eventInvoker().StartedCachingAd(AdType::Video, ID, GetCurrentTier(slot), slot);
    MobVista::LoadFullScreenAd(cacheID);
}

void MobVistaAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    _cacheIDToSlot[cacheID] = &slot;
    eventInvoker().StartedCachingAd(AdType::Interstitial, ID, GetCurrentTier(slot), slot);
    MobVista::LoadInterstitialAd(cacheID);
}

void MobVistaAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                   const std::string& cacheID) {
    // Set before the call, because the handlers dereference them as soon as the plug-in answers.
    // Slot and location must stay alive until the last message about this show. The interstitial
    // pair is left as it is.
    _showCacheSlot = &slot;
    _showAdLocation = &location;
    MobVista::ShowFullScreenAd(cacheID);
}

void MobVistaAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                          const std::string& cacheID) {
    // Fills both pairs. The video handlers read the general one and most take the ad type from its
    // slot, so a video message that arrives during an interstitial is reported against this slot.
    _showInterstitialCacheSlot = _showCacheSlot = &slot;
    _showInterstitialAdLocation = _showAdLocation = &location;
    MobVista::ShowInterstitialAd(cacheID);
    // The network may never say so itself.
    eventInvoker().ShowedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot), slot, location);
}

void MobVistaAdProvider::OnVideoLoaded(const std::string& cacheID) {
    // An id with no waiting slot gives null, and the answer is then dropped without an event or a
    // log entry.
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().CachedAd(slot->adType, ID, GetTierForCacheId(cacheID), *slot, false);
    }
}

void MobVistaAdProvider::OnVideoLoadFailed(const std::string& cacheID) {
    // Only the load with this id fails; the others go on waiting.
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().FailedToCacheAd(slot->adType, ID, GetTierForCacheId(cacheID), *slot);
    }
}

void MobVistaAdProvider::OnVideoShow(const std::string& cacheID) {
    // The id supplies only the tier. Slot and location are those of the latest show request, so
    // one must have been made before this message can be handled.
    eventInvoker().ShowedAd(_showCacheSlot->adType, ID, GetTierForCacheId(cacheID), *_showCacheSlot, *_showAdLocation);
}

void MobVistaAdProvider::OnVideoAdClose(const std::string& cacheID) {
    // The stored pair is not cleared on closing, so a message that comes after it, such as a late
    // click, still has a slot and a location to report.
    eventInvoker().DismissedAd(_showCacheSlot->adType, ID, GetTierForCacheId(cacheID), *_showCacheSlot,
                               *_showAdLocation);
}

void MobVistaAdProvider::OnVideoAdWatched(const std::string& cacheID) {
    // Raised as soon as the message comes, without waiting for the close, so the order of the two
    // events is the order in which the plug-in sends them.
    eventInvoker().FinishedWatchingVideo(ID, GetTierForCacheId(cacheID), *_showCacheSlot, *_showAdLocation);
}

void MobVistaAdProvider::OnVideoAdClicked(const std::string& cacheID) {
    eventInvoker().ClickedAd(_showCacheSlot->adType, ID, GetTierForCacheId(cacheID), *_showCacheSlot, *_showAdLocation);
}

void MobVistaAdProvider::OnVideoAdShowFailed(const std::string& /*error*/) {
    // This message carries an error text in place of the placement, so the tier is taken from the
    // slot being shown.
    eventInvoker().FailedToShowAd(_showCacheSlot->adType, ID, GetCurrentTier(_showCacheSlot), *_showCacheSlot,
                                  *_showAdLocation);
}

void MobVistaAdProvider::OnInterstitialLoaded(const std::string& cacheID) {
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        // The type is fixed by the event that was raised, where `OnVideoLoaded` reads it from the
        // slot.
        eventInvoker().CachedAd(AdType::Interstitial, ID, GetTierForCacheId(cacheID), *slot, false);
    }
}

void MobVistaAdProvider::OnInterstitialLoadFailed(const std::string& cacheID) {
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().FailedToCacheAd(AdType::Interstitial, ID, GetTierForCacheId(cacheID), *slot);
    }
}

void MobVistaAdProvider::OnInterstitialShow(const std::string& cacheID) {
    eventInvoker().ShowedAd(AdType::Interstitial, ID, GetTierForCacheId(cacheID), *_showInterstitialCacheSlot,
                            *_showInterstitialAdLocation);
}

void MobVistaAdProvider::OnInterstitialAdClose(const std::string& cacheID) {
    // Reads the interstitial's own pair. If slot A was shown as an interstitial and slot B then as
    // a video, the general pair holds B, but this still reports A.
    eventInvoker().DismissedAd(AdType::Interstitial, ID, GetTierForCacheId(cacheID), *_showInterstitialCacheSlot,
                               *_showInterstitialAdLocation);
}

void MobVistaAdProvider::OnInterstitialAdWatched(const std::string& cacheID) {
    // The event takes no ad type, so the slot is what ties it to the interstitial.
    eventInvoker().FinishedWatchingVideo(ID, GetTierForCacheId(cacheID), *_showInterstitialCacheSlot,
                                         *_showInterstitialAdLocation);
}

void MobVistaAdProvider::OnInterstitialAdClicked(const std::string& /*unitId*/) {
    // The id is ignored here, and the tier comes from the stored slot instead.
    eventInvoker().ClickedAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                             *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
}

void MobVistaAdProvider::OnInterstitialAdShowFailed(const std::string& /*error*/) {
    // As with videos, the text is not used as a placement, so slot, location and tier all come
    // from the stored interstitial pair.
    eventInvoker().FailedToShowAd(AdType::Interstitial, ID, GetCurrentTier(_showInterstitialCacheSlot),
                                  *_showInterstitialCacheSlot, *_showInterstitialAdLocation);
}

void MobVistaAdProvider::LogError(const std::string& message) {
    QuexDebug::LogError("[MobvistaVideoAdProvider] " + message);
}

}  // namespace zemlin
