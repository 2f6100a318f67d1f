/*
 * Keeps the one platform bridge and passes static calls on to it. Initialize picks the bridge by
 * platform, stores it and joins its events to the static ones, through which the answers reach the
 * listeners. The other calls look the bridge up through Bridge and do without it when it is null,
 * so nothing asked before Initialize is kept for later.
 */
#include "ads/networks/facebook/FacebookNativeAds.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/facebook/FacebookNativeAdsAndroid.h"
#include "ads/networks/facebook/FacebookNativeAdsIos.h"
#include "ads/networks/facebook/FacebookNativeAdsSimulated.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<IFacebookNativeAdsBridge> platformBridge;
};

constinit FirstUse<State> state;

IFacebookNativeAdsBridge* Bridge() {
    // Exists is asked first, so that a mere question does not create the state; the arrow in
    // Initialize does that.
    return state.Exists() ? state->platformBridge.Get() : nullptr;
}

Ref<IFacebookNativeAdsBridge> CreateBridge() {
    const PlatformKind platform = PlatformManager::Get();
    if (platform == PlatformKind::MacEditor || platform == PlatformKind::WindowsEditor) {
        return FacebookNativeAdsSimulated::CreatePlugin();
    }
    // May come back null, which Initialize handles.
    return CreatePlatformBridge<IFacebookNativeAdsBridge, FacebookNativeAdsAndroid, FacebookNativeAdsIos>();
}

}  // namespace

bool FacebookNativeAds::IsSupportedOnPlatform() {
    // Android phones get the network too, over the plug-in's complete Java bridge.
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            return true;
        case PlatformKind::iOS:
            // With a minimum of 9, iOS 8 answers false and iOS 9 true.
            return IosMajorVersionAtLeast(MINIMUM_SUPPORTED_IOS_VERSION);
        default:
            return false;
    }
}

void FacebookNativeAds::Initialize() {
    if (Bridge()) {
        return;
    }
    const Ref<IFacebookNativeAdsBridge> bridge = CreateBridge();
    // Nothing has been stored yet, so a later Initialize tries again.
    if (!bridge) {
        LogError("Facebook ads are not supported for: " + EnumName(PlatformManager::Get()));
        return;
    }
    // Stored before the bridge starts: a handler of the initialize event may ask for an ad at once
    // and must find the bridge.
    state->platformBridge = bridge;
    // Added before the bridge's Initialize, because the simulated bridge raises this event inside
    // it and the result would otherwise be lost.
    bridge->onInitialize.Add(&OnInitialize);
    bridge->onNativeAdLoaded.Add(&OnNativeDidLoad);
    bridge->onNativeClicked = onNativeAdClicked;
    bridge->onNativeAdShown.Add(&OnNativeAdShown);
    bridge->onNativeAdClosed.Add(&OnNativeAdClosed);
    bridge->onNativeAdError.Add(&OnNativeAdError);
    bridge->Initialize();
    bridge->onRewardedVideoDidLoad.Add(&OnVideoDidLoad);
    bridge->onRewardedVideoError.Add(&OnVideoError);
    bridge->onRewardedVideoStarted.Add(&OnVideoViewStarted);
    bridge->onRewardedVideoCompleted.Add(&OnVideoViewFinished);
    bridge->onRewardedVideoClosed.Add(&OnVideoViewClosed);
}

bool FacebookNativeAds::IsInitialized() {
    // True once the bridge is stored, which is before the plug-in has reported success or failure.
    return Bridge() != nullptr;
}

void FacebookNativeAds::CacheNativeAd(const std::string& cacheID) {
    if (IFacebookNativeAdsBridge* bridge = Bridge()) {
        bridge->CacheNativeAd(cacheID);
    }
}

bool FacebookNativeAds::IsNativeAdLoaded(const std::string& cacheID) {
    IFacebookNativeAdsBridge* bridge = Bridge();
    return bridge && bridge->IsNativeAdLoaded(cacheID);
}

void FacebookNativeAds::ShowInterstitial(const std::string& cacheID) {
    if (IFacebookNativeAdsBridge* bridge = Bridge()) {
        bridge->ShowInterstitial(cacheID);
    }
}

void FacebookNativeAds::LoadVideoAd(const std::string& cacheID) {
    if (IFacebookNativeAdsBridge* bridge = Bridge()) {
        bridge->LoadVideoAd(cacheID);
    }
}

bool FacebookNativeAds::IsCachedVideoAvailable(const std::string& placementId) {
    IFacebookNativeAdsBridge* bridge = Bridge();
    return bridge && bridge->IsVideoAdLoaded(placementId);
}

void FacebookNativeAds::ShowVideo(const std::string& cacheID) {
    if (IFacebookNativeAdsBridge* bridge = Bridge()) {
        bridge->ShowVideo(cacheID);
    }
}

void FacebookNativeAds::AddTestDevice(const std::string& deviceID) {
    if (IFacebookNativeAdsBridge* bridge = Bridge()) {
        // Devices named before Initialize are dropped, not remembered.
        bridge->AddTestDevice(deviceID);
    }
}

void FacebookNativeAds::AddTestDevices(const std::vector<std::string>& deviceIDs) {
    for (const std::string& deviceID : deviceIDs) {
        AddTestDevice(deviceID);
    }
}

void FacebookNativeAds::OnNativeAdError(const std::string& text) {
    // Native ad errors are logged here as well as raised; video errors are passed on without a log
    // line.
    LogError("OnNativeAdError: " + text);
    onNativeAdError.Raise(text);
}

void FacebookNativeAds::LogError(const std::string& message) {
    QuexDebug::LogError("FacebookNativeAds: " + message);
}

}  // namespace zemlin
