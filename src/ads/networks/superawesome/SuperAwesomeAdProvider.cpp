/*
 * Runs the SuperAwesome network through a bridge that is created in `OnInitialize`. Loads, shows
 * and readiness questions go out through the bridge's method invoker, while its events come back
 * through listeners attached once. Each show first records its slot and location, which those
 * listeners read when an event arrives. Caching and showing therefore need `OnInitialize` to have
 * run.
 */
#include "ads/networks/superawesome/SuperAwesomeAdProvider.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/superawesome/SuperAwesomeAdBridge.h"
#include "engine/render/Display.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {

ENGINE_REGISTER(SuperAwesomeAdProvider);

void SuperAwesomeAdProvider::Describe(TypeBuilder<SuperAwesomeAdProvider>& type) {
    type.Namespace("Tarvo.Monetization.SuperAwesome");
}

// Both are defined here, where `SuperAwesomeAdBridge` is a complete type; the header only declares
// it, and the `unique_ptr` needs the full type to delete it.
SuperAwesomeAdProvider::SuperAwesomeAdProvider() = default;
SuperAwesomeAdProvider::~SuperAwesomeAdProvider() = default;

bool SuperAwesomeAdProvider::IsSupportedOnPlatform() {
    switch (PlatformManager::Get()) {
        case PlatformKind::iOS:
            return IosMajorVersionAtLeast(MIN_SUPPORTED_IOS_VERSION);
        case PlatformKind::Android:
            return DeviceUtility::GetAndroidApiLevel() >= MIN_SUPPORTED_ANDROID_API_VERSION;
        default:
            return false;
    }
}

void SuperAwesomeAdProvider::UpdateTestAdsState() {
    // Decided at compile time: while the constant is false, the call is not part of the running
    // program and the invoker is not touched.
    if constexpr (ENABLE_TEST_ADS) {
        _superAwesomeMethodInvoker->EnableTestAds();
    }
}

void SuperAwesomeAdProvider::CheckPlatformSupport(const AdProviderConfiguration&) {
    const bool supported = IsSupportedOnPlatform();
    _supportedAdTypes[AdType::Video] = supported;
    _supportedAdTypes[AdType::Interstitial] = supported;
}

void SuperAwesomeAdProvider::OnInitialize(const AdProviderConfiguration&) {
    _superAwesomeAdBridge = std::make_unique<SuperAwesomeAdBridge>(*this);
    // The cast drops the fraction: a screen of 1334 by 750 pixels gives 1067.2 and 600, so the
    // frame is 1067 by 600.
    const int width = static_cast<int>(Display::Width() * AD_SIZE_FRACTION);
    const int height = static_cast<int>(Display::Height() * AD_SIZE_FRACTION);
    _superAwesomeAdBridge->Initialize({width, height});
    // Borrowed from the bridge, which owns the invoker; the pointer must not be used once
    // `_superAwesomeAdBridge` is replaced or destroyed.
    _superAwesomeMethodInvoker = &_superAwesomeAdBridge->adBridgeMethodInvoker();
    AddListenersIfNotAdded();
    FinishInitialization(true);
}

void SuperAwesomeAdProvider::AddListenersIfNotAdded() {
    if (_addedListeners) {
        return;
    }
    // The tier is the one of the default show slot, fixed now; the slot and location follow each show.
    const Shared<SuperAwesomeAdProvider> self = SharedFrom(this);
    // The two lambdas look the pointers up at each call, so one subscription serves all later
    // shows.
    _superAwesomeAdBridge->SubscribeAdListenerToAdBridgeEvents(
        eventInvoker(), GetCurrentTier(_showCacheSlot),
        [self]() -> const AdCacheSlotInfo& { return *self->_showCacheSlot; },
        [self]() -> const AdLocationInfo& { return *self->_showAdLocation; });
    _addedListeners = true;
}

void SuperAwesomeAdProvider::ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                              const std::string& cacheID) {
    // Only the addresses are kept, so the slot and location must outlive the show's callbacks.
    // They are set before the native call so that even an immediate callback finds the new ones.
    _showCacheSlot = &slot;
    _showAdLocation = &location;
    _superAwesomeMethodInvoker->ShowInterstitial(cacheID);
}

void SuperAwesomeAdProvider::CacheInterstitial(const AdCacheSlotInfo&, const std::string& cacheID) {
    _superAwesomeMethodInvoker->LoadInterstitial(cacheID);
}

void SuperAwesomeAdProvider::ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                       const std::string& cacheID) {
    _showCacheSlot = &slot;
    _showAdLocation = &location;
    _superAwesomeMethodInvoker->ShowVideoAd(cacheID);
}

void SuperAwesomeAdProvider::CacheVideo(const AdCacheSlotInfo&, const std::string& cacheID) {
    _superAwesomeMethodInvoker->LoadVideoAd(cacheID);
}

bool SuperAwesomeAdProvider::HasCachedVideo(const std::string& cacheID) {
    return _superAwesomeMethodInvoker->IsVideoAdLoaded(cacheID);
}

bool SuperAwesomeAdProvider::HasCachedInterstitial(const std::string& cacheID) {
    return _superAwesomeMethodInvoker->IsInterstitialLoaded(cacheID);
}

}  // namespace zemlin
