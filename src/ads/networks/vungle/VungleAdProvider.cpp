/*
 * Serves video ads through the generic ad bridge. OnInitialize builds the bridge, attaches the
 * handlers and sends the app id with the consent; until then there is no method invoker to load or
 * show with. CacheVideo notes the slot under its cache id until a loaded or failed answer takes it
 * out. ShowVideo notes the slot and location, which the showed, clicked, watched and closed
 * reports then use.
 */
#include "ads/networks/vungle/VungleAdProvider.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/bridge/PendingLoads.h"
#include "ads/networks/vungle/VungleAdBridge.h"
#include "ads/system/AdSystemLog.h"
#include "data/options/AgeRestriction.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

ENGINE_REGISTER(VungleAdProvider);

void VungleAdProvider::Describe(TypeBuilder<VungleAdProvider>& type) {
    type.Namespace("Tarvo.Monetization.Vungle");
}

VungleAdProvider::VungleAdProvider() = default;
// Defined here, where VungleAdBridge is a complete type, because destroying the owned bridge needs
// its full definition.
VungleAdProvider::~VungleAdProvider() = default;

bool VungleAdProvider::IsSupportedOnPlatform() {
    switch (PlatformManager::Get()) {
        case PlatformKind::iOS:
            return IosMajorVersionAtLeast(MIN_SUPPORTED_IOS_VERSION);
        case PlatformKind::Android:
            // The API level matters on Kindle devices only: other Android devices pass at any
            // level, a Kindle from MIN_SUPPORTED_KINDLE_API on.
            return !DeviceUtility::isKindleDevice() || DeviceUtility::GetAndroidApiLevel() >= MIN_SUPPORTED_KINDLE_API;
        default:
            return false;
    }
}

void VungleAdProvider::CheckPlatformSupport(const AdProviderConfiguration& configuration) {
    // The app id is the only text required; no SDK key is checked or sent.
    _supportedAdTypes[AdType::Video] = !configuration.appID.empty() && IsSupportedOnPlatform();
}

void VungleAdProvider::OnInitialize(const AdProviderConfiguration& configuration) {
    _vungleAdBridge = std::make_unique<VungleAdBridge>(*this);
    // Borrowed from the bridge, so it has to be fetched again whenever the bridge is replaced.
    _vungleMethodInvoker = &_vungleAdBridge->adBridgeMethodInvoker();
    if (!_addedListeners) {
        // Attached before the bridge's Initialize, so that a quick answer isn't missed.
        AddListeners();
        _addedListeners = true;
    }
    // A player under the age restriction gives no consent.
    const bool consent = !AgeRestriction::isRestricted();
    _vungleAdBridge->Initialize({configuration.appID, consent});
}

void VungleAdProvider::AddListeners() {
    // Only the first bridge's receiver hears: the native side posts to the oldest object of the receiver's name.
    VungleCallbackReceiver& receiver = *_vungleAdBridge->adBridgeCallbackReceiver();
    // The bool from the receiver goes straight into FinishInitialization, so a "false" ends the
    // start as failed.
    receiver.onInitialized.Add(this, &VungleAdProvider::FinishInitialization);
    receiver.onAdLoaded.Add(this, &VungleAdProvider::OnAdLoaded);
    receiver.onAdLoadFailed.Add(this, &VungleAdProvider::OnAdLoadFailed);
    receiver.onAdShowed.Add(this, &VungleAdProvider::OnAdShowed);
    receiver.onAdClicked.Add(this, &VungleAdProvider::OnAdClicked);
    receiver.onAdWatched.Add(this, &VungleAdProvider::OnAdWatched);
    receiver.onAdClosed.Add(this, &VungleAdProvider::OnAdClosed);
}

void VungleAdProvider::OnAdLoaded(const std::string& cacheID, AdType adType) {
    // A loaded answer without a waiting slot, such as a repeated one, is ignored without a log
    // entry.
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().CachedAd(adType, ID, GetTierForCacheId(cacheID), *slot, false);
    }
}

void VungleAdProvider::OnAdLoadFailed(const std::string& cacheID, AdType adType) {
    const std::string tier = GetTierForCacheId(cacheID);
    if (const AdCacheSlotInfo* slot = TakePendingSlot(_cacheIDToSlot, cacheID)) {
        eventInvoker().FailedToCacheAd(adType, ID, tier, *slot);
        return;
    }
    // The network lost track of a request: none that waits will be answered now.
    AdSystemLog::LogError("Received cache fail for cacheId not in dictionary: " + cacheID);
    // The map is emptied before the first report, so a listener that asks for a new load at once
    // adds to a fresh map: the walk isn't disturbed and the new request isn't failed with the old
    // ones.
    const auto waiting = std::exchange(_cacheIDToSlot, {});
    for (const auto& [id, slot] : waiting) {
        eventInvoker().FailedToCacheAd(adType, ID, tier, *slot);
    }
}

void VungleAdProvider::OnAdShowed(const std::string& cacheID, AdType adType) {
    // The slot and location are those of the latest ShowVideo, not looked up by cache id, so this
    // and the three handlers below need a show to have come first.
    eventInvoker().ShowedAd(adType, ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void VungleAdProvider::OnAdClicked(const std::string& cacheID, AdType adType) {
    eventInvoker().ClickedAd(adType, ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void VungleAdProvider::OnAdWatched(const std::string& cacheID, AdType) {
    // The watched report takes no ad type, so the one received is left unnamed.
    eventInvoker().FinishedWatchingVideo(ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void VungleAdProvider::OnAdClosed(const std::string& cacheID, AdType adType) {
    eventInvoker().DismissedAd(adType, ID, GetTierForCacheId(cacheID), *_showVideoCacheSlot, *_showVideoAdLocation);
}

void VungleAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                 const std::string& cacheID) {
    // Stored before the call, because the showed event reads both pointers and may follow at once.
    // Only addresses are kept, so both objects must live until the ad is closed.
    _showVideoCacheSlot = &slot;
    _showVideoAdLocation = &location;
    _vungleMethodInvoker->ShowVideoAd(cacheID);
}

void VungleAdProvider::CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) {
    // Noted before the load starts, so that its answer finds the slot. Asking again for the same
    // id replaces the waiting slot.
    _cacheIDToSlot[cacheID] = &slot;
    _vungleMethodInvoker->LoadVideoAd(cacheID);
    eventInvoker().StartedCachingAd(AdType::Video, ID, GetCurrentTier(slot), slot);
}

bool VungleAdProvider::HasCachedVideo(const std::string& cacheID) {
    // Asks the bridge every time; the provider keeps no list of ready ads of its own.
    return _vungleMethodInvoker->IsVideoAdLoaded(cacheID);
}

}  // namespace zemlin
