/*
 * Keeps the one platform bridge behind the static calls and routes its events through the `On...`
 * functions to the facade's own. `Initialize` makes and starts a bridge before storing it, and
 * subscribes to it last. The other ad calls fetch it through `Bridge()`, which throws before the
 * first start and gives null once the bridge's object has gone.
 */
#include "ads/networks/mobvista/MobVista.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/mobvista/MobVistaAndroid.h"
#include "ads/networks/mobvista/MobVistaIos.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/DeviceUtility.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// An empty bridge alone can't tell "never started" from "started, then gone"; the flag separates
// the two.
struct State {
    Ref<MobVistaPlatformBridgeBase> platformBridge;
    bool started = false;  ///< Stays set when the bridge's object goes, as it does while the game closes.
};

constinit FirstUse<State> state;

// Turns a missing bridge into an exception, so the caller can use the result without a check.
Ref<MobVistaPlatformBridgeBase> CreateBridge() {
    Ref<MobVistaPlatformBridgeBase> bridge =
        CreatePlatformBridge<MobVistaPlatformBridgeBase, MobVistaAndroid, MobVistaIos>();
    if (!bridge) {
        throw NotSupportedError("There's no platform bridge for the current platform: " +
                                EnumName(PlatformManager::Get()));
    }
    return bridge;
}

// The listeners are static functions, so they need no object to stay alive. Nothing here looks for
// an earlier subscription: it must run once per bridge, or each answer would be raised twice.
void Subscribe(IMobVistaPlatformBridge& bridge) {
    bridge.onVideoShow.Add(&MobVista::OnVideoShow);
    bridge.onVideoAdShowFailed.Add(&MobVista::OnVideoAdShowFailed);
    bridge.onVideoAdClose.Add(&MobVista::OnVideoAdClose);
    bridge.onVideoAdWatched.Add(&MobVista::OnVideoAdWatched);
    bridge.onVideoLoadFailed.Add(&MobVista::OnVideoLoadFailed);
    bridge.onVideoLoaded.Add(&MobVista::OnVideoLoaded);
    bridge.onVideoAdClicked.Add(&MobVista::OnVideoAdClicked);
    bridge.onInterstitialShow.Add(&MobVista::OnInterstitialShow);
    bridge.onInterstitialAdShowFailed.Add(&MobVista::OnInterstitialAdShowFailed);
    bridge.onInterstitialAdClose.Add(&MobVista::OnInterstitialAdClose);
    bridge.onInterstitialAdWatched.Add(&MobVista::OnInterstitialAdWatched);
    bridge.onInterstitialLoadFailed.Add(&MobVista::OnInterstitialLoadFailed);
    bridge.onInterstitialLoaded.Add(&MobVista::OnInterstitialLoaded);
    bridge.onInterstitialAdClicked.Add(&MobVista::OnInterstitialAdClicked);
}

/// Calls on a network that was never started have nothing to reach. One that was started answers nothing once its
/// bridge is gone: while the game closes, objects made before the ads began still ask for their videos.
MobVistaPlatformBridgeBase* Bridge() {
    // Throws only when both are unset. With the flag set and the bridge gone, the line below
    // returns null, which each caller has to check.
    if (!state->platformBridge && !state->started) {
        throw InvalidOperationError("MobVista has not been initialized.");
    }
    return state->platformBridge.Get();
}

}  // namespace

// On Android only the one API level is shut out: 20 and 22 get videos, 21 doesn't.
bool MobVista::isSupportedOnPlatform() {
    // Android phones get the videos too, over the network's complete Java bridge, except on the one version it fails.
    return PlatformManager::Get() == PlatformKind::iOS ||
           (PlatformManager::Get() == PlatformKind::Android &&
            DeviceUtility::GetAndroidApiLevel() != UNSUPPORTED_ANDROID_API);
}

// Narrower than the check for videos, so an Android phone can have videos without interstitials.
bool MobVista::isInterstitialSupportedOnPlatform() {
    return PlatformManager::Get() == PlatformKind::iOS;
}

void MobVista::Initialize(const std::string& appId, const std::string& sdkKey) {
    const Ref<MobVistaPlatformBridgeBase> bridge = CreateBridge();
    // Consent is the opposite of the age restriction: a restricted player starts the network with
    // false. This runs before the state is written, so if it throws, the state stays as it was and
    // a first start still counts as not made.
    bridge->Initialize(appId, sdkKey, !AgeRestriction::isRestricted());
    state->platformBridge = bridge;
    state->started = true;
    bridge->DisableDebugLogs();
    Subscribe(*bridge);
}

void MobVista::LoadFullScreenAd(const std::string& placementId) {
    // Once the bridge has gone the request is dropped silently; before the first start `Bridge()`
    // throws instead.
    if (MobVistaPlatformBridgeBase* bridge = Bridge()) {
        bridge->LoadFullScreenAd(placementId);
    }
}

void MobVista::ShowFullScreenAd(const std::string& placementId) {
    if (MobVistaPlatformBridgeBase* bridge = Bridge()) {
        bridge->ShowFullScreenAd(placementId);
    }
}

bool MobVista::IsFullScreenAdLoaded(const std::string& placementId) {
    MobVistaPlatformBridgeBase* bridge = Bridge();
    // False covers both "not loaded" and "bridge gone", but asking before the first start throws.
    return bridge && bridge->IsFullScreenAdLoaded(placementId);
}

void MobVista::LoadInterstitialAd(const std::string& placementId) {
    if (MobVistaPlatformBridgeBase* bridge = Bridge()) {
        bridge->LoadInterstitialAd(placementId);
    }
}

void MobVista::ShowInterstitialAd(const std::string& placementId) {
    if (MobVistaPlatformBridgeBase* bridge = Bridge()) {
        bridge->ShowInterstitialAd(placementId);
    }
}

bool MobVista::IsInterstitialAdLoaded(const std::string& placementId) {
    MobVistaPlatformBridgeBase* bridge = Bridge();
    return bridge && bridge->IsInterstitialAdLoaded(placementId);
}

void MobVista::LogError(const std::string& message) {
    QuexDebug::LogError("Mobvista " + message);
}

}  // namespace zemlin
