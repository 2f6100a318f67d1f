/*
 * Plays the part of an ad network without contacting one. `OnInitialize` builds an overlay for the
 * ads and one routine runner for each ad type; `Load` then waits a moment on the runner and lists
 * the cache id as ready, and `Show` takes the id off the list and hands the ad to the overlay.
 * Each outcome goes out through `eventInvoker()`, and the overlay's own events are passed on with
 * the provider's id, tier, slot and location added.
 */
#include "ads/system/DebugAdProvider.h"

#include <algorithm>

#include "ads/system/DebugAdGUI.h"
#include "engine/scene/Scene.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/NewComponent.h"

namespace zemlin {

DebugAdProvider::DebugAdProvider(std::string id, bool supportsMulticaching)
    : _id(std::move(id)), _supportsMulticaching(supportsMulticaching) {}

// Matches anywhere in the id, so "my-fail-provider-2" counts too.
bool DebugAdProvider::errorHappened() const {
    return _id.find("fail-provider") != std::string::npos;
}

void DebugAdProvider::CheckPlatformSupport(const AdProviderConfiguration& /*configuration*/) {
    _supportedAdTypes[AdType::Interstitial] = true;
    _supportedAdTypes[AdType::Video] = true;
}

void DebugAdProvider::OnInitialize(const AdProviderConfiguration& /*configuration*/) {
    // Leaving here keeps `_adGUI` and both runners null, which is why `Show` tests
    // `errorHappened()` before it touches the overlay.
    if (errorHappened()) {
        FinishInitialization(false);
        return;
    }
    SceneObject& overlay = Scene::Create(_id);
    _adGUI = overlay.Add<DebugAdGUI>();
    if (!PlatformManager::IsEditor()) {
        _adGUI->SetGuiProperties(DEVICE_CLOSE_BUTTON_SIZE, DEVICE_TEXT_FONT_SIZE);
    }
    _adGUI->finishedWatchingVideo.Add(this, &DebugAdProvider::OnFinishedWatchingVideo);
    _adGUI->dismissedAd.Add(this, &DebugAdProvider::OnDismissedAd);
    // Each type has its own runner so that `OnCacheTimeout` can stop all routines of one type
    // without ending the other's loads.
    SceneObject& videoRunner = Scene::Create("VideoRunner");
    videoRunner.Node().SetParent(&overlay.Node());
    _videoRunner = videoRunner.Add<NewComponent>();
    SceneObject& interstitialRunner = Scene::Create("InterstitialRunner");
    interstitialRunner.Node().SetParent(&overlay.Node());
    _interstitialRunner = interstitialRunner.Add<NewComponent>();
    FinishInitialization(true);
}

void DebugAdProvider::OnFinishedWatchingVideo() {
    const AdCacheSlotInfo& slot = *_adGUI->adCacheSlotInfo;
    eventInvoker().FinishedWatchingVideo(_id, GetCurrentTier(slot), slot, *_adGUI->adLocationInfo);
}

void DebugAdProvider::OnDismissedAd(AdType adType) {
    const AdCacheSlotInfo& slot = *_adGUI->adCacheSlotInfo;
    eventInvoker().DismissedAd(adType, _id, GetCurrentTier(slot), slot, *_adGUI->adLocationInfo);
}

void DebugAdProvider::Load(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID) {
    const std::vector<std::string>& cached = CachedOf(adType);
    // Without multicaching a type has one load at a time, and a request made meanwhile, or for an
    // id that is already cached, is dropped without an event. With multicaching neither test
    // applies, so the same id can be listed twice.
    if (!_supportsMulticaching && (IsCachingOf(adType) || std::ranges::find(cached, cacheID) != cached.end())) {
        return;
    }
    _cacheIDToSlot[cacheID] = &slot;
    IsCachingOf(adType) = true;
    eventInvoker().StartedCachingAd(adType, _id, GetCurrentTier(slot), slot);
    Ref<NewComponent>& runner = adType == AdType::Video ? _videoRunner : _interstitialRunner;
    runner->StartRoutine(SimulateLoad(adType, &slot, cacheID));
}

// `cacheID` is taken by value because the routine outlives the call that started it. `slot` is
// only a pointer, so its record must last until the load ends.
Routine DebugAdProvider::SimulateLoad(AdType adType, const AdCacheSlotInfo* slot, std::string cacheID) {
    co_await RealSeconds(SIMULATED_CACHE_TIME);
    // The caching flag is cleared before any event is raised, so a listener can start the next
    // load from inside its handler.
    IsCachingOf(adType) = false;
    _cacheIDToSlot.erase(cacheID);
    const bool fails = forceNextCacheToFail || errorHappened() || (adType == AdType::Video && forceCacheToFail);
    if (fails) {
        // The flag is static, so it is shared by all providers and both types. The first load to
        // fail uses it up, even if that load had another reason to fail.
        forceNextCacheToFail = false;
        eventInvoker().FailedToCacheAd(adType, _id, GetCurrentTier(*slot), *slot);
        co_return;
    }
    CachedOf(adType).push_back(cacheID);
    eventInvoker().CachedAd(adType, _id, GetCurrentTier(*slot), *slot, false);
}

void DebugAdProvider::OnCacheTimeout(AdType adType, const AdCacheSlotInfo& /*slot*/) {
    IsCachingOf(adType) = false;
    // The runner is null if initialization failed or hasn't happened yet. Stopping covers every
    // pending load of the type, not just the one for this slot.
    if (const Ref<NewComponent>& runner = adType == AdType::Video ? _videoRunner : _interstitialRunner) {
        runner->StopAllRoutines();
    }
}

void DebugAdProvider::Show(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                           const std::string& cacheID) {
    // The ad is used up even if showing it fails. `std::erase` removes every equal id, so one show
    // also clears duplicates.
    std::erase(CachedOf(adType), cacheID);
    if (errorHappened()) {
        eventInvoker().FailedToShowAd(adType, _id, GetCurrentTier(slot), slot, location);
        return;
    }
    if (adType == AdType::Video) {
        _adGUI->ShowVideo(slot, location, GetCurrentTier(slot));
    } else {
        _adGUI->ShowInterstitial(slot, location, GetCurrentTier(slot));
    }
    // Raised after the overlay has taken the ad, so listeners already find it showing.
    eventInvoker().ShowedAd(adType, _id, GetCurrentTier(slot), slot, location);
}

void DebugAdProvider::CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    Load(AdType::Interstitial, slot, cacheID);
}

void DebugAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    Load(AdType::Video, slot, cacheID);
}

void DebugAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                       const std::string& cacheID) {
    Show(AdType::Interstitial, slot, location, cacheID);
}

void DebugAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                const std::string& cacheID) {
    Show(AdType::Video, slot, location, cacheID);
}

// An id is listed only once its simulated load has succeeded, so one that is still loading for the
// first time gives false.
bool DebugAdProvider::HasCachedVideo(const std::string& cacheID) {
    return std::ranges::find(_cachedVideos, cacheID) != _cachedVideos.end();
}

bool DebugAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    return std::ranges::find(_cachedInterstitials, cacheID) != _cachedInterstitials.end();
}

}  // namespace zemlin
