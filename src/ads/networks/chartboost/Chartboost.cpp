/*
 * Keeps one platform bridge in lazily made state and passes static calls down to it, while the
 * bridge's events go back up through the static events. The first successful StartSession makes
 * the bridge, stores it, wires its events and then starts the session; later starts reuse it. The
 * other calls look the bridge up anew and fall through quietly when there is none.
 */
#include "ads/networks/chartboost/Chartboost.h"

#include "ads/networks/BridgeRelay.h"
#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/chartboost/ChartboostBridges.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<IChartboostPlatformBridge> bridge;
};

constinit FirstUse<State> state;

// Asks whether the state exists before touching it, so a query made ahead of the first session
// gets null.
Ref<IChartboostPlatformBridge> Bridge() {
    return state.Exists() ? state->bridge : nullptr;
}

// Ties the bridge's events to their static counterparts. It must run once for a bridge, since a
// second run would add the same forwards again; StartSession therefore calls it only in the branch
// that has just made one.
void Relay(IChartboostPlatformBridge& bridge) {
    Forward(bridge.didCacheInterstitial, Chartboost::onCacheInterstitial);
    Forward(bridge.didClickInterstitial, Chartboost::onClickInterstitial);
    Forward(bridge.didCloseInterstitial, Chartboost::onCloseInterstitial);
    Forward(bridge.didDismissInterstitial, Chartboost::onDismissInterstitial);
    Forward(bridge.didFailToLoadInterstitial, Chartboost::onFailToLoadInterstitial);
    Forward(bridge.didDisplayInterstitial, Chartboost::onDisplayInterstitial);
    Forward(bridge.didCacheRewardedVideo, Chartboost::onCacheRewardedVideo);
    Forward(bridge.didFailToLoadRewardedVideo, Chartboost::onFailToLoadRewardedVideo);
    Forward(bridge.didDismissRewardedVideo, Chartboost::onDismissRewardedVideo);
    Forward(bridge.didCloseRewardedVideo, Chartboost::onCloseRewardedVideo);
    Forward(bridge.didClickRewardedVideo, Chartboost::onClickRewardedVideo);
    Forward(bridge.didCompleteRewardedVideo, Chartboost::onCompleteRewardedVideo);
    Forward(bridge.didDisplayRewardedVideo, Chartboost::onDisplayRewardedVideo);
    Forward(bridge.willDisplayVideo, Chartboost::onWillDisplayVideo);
    // Carries a success flag where the events above carry a location. The lambda captures nothing,
    // so it depends on no object's lifetime.
    bridge.onInitFinished.Add(Unowned([](bool success) { Chartboost::onInitFinished.Raise(success); }));
}

Ref<IChartboostPlatformBridge> MakeBridge() {
    Ref<IChartboostPlatformBridge> bridge =
        CreatePlatformBridge<IChartboostPlatformBridge, ChartboostAndroid, ChartboostIOS>();
    // The editors have no simulated network, and need none: their ads come from the debug provider.
    if (!bridge && !PlatformManager::IsEditor()) {
        Chartboost::LogError("There's no platform bridge for the current platform.");
    }
    // May be null. StartSession then stores nothing, and its next call tries to make a bridge
    // again.
    return bridge;
}

}  // namespace

// Tells that a bridge has been made, not that a session succeeded: it can be true before
// onInitFinished has answered.
bool Chartboost::IsInitialized() {
    return static_cast<bool>(Bridge());
}

// Editors count as supported although MakeBridge gives them no bridge. On iPhone the version
// decides: "7.1.2" fails against the minimum of 8, "8.0" passes.
bool Chartboost::IsSupportedOnPlatform() {
    switch (PlatformManager::Get()) {
        case PlatformKind::iOS:
            return IosMajorVersionAtLeast(MINIMUM_SUPPORTED_IOS_VERSION);
        case PlatformKind::Android:
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
            return true;
        default:
            return false;
    }
}

void Chartboost::StartSession(const std::string& appId, const std::string& appSignature) {
    if (!Bridge()) {
        const Ref<IChartboostPlatformBridge> bridge = MakeBridge();
        if (!bridge) {
            return;
        }
        // Stored and wired before the session starts, so an answer raised during the start already
        // reaches the static listeners. If the start throws, the bridge stays, and a later call
        // goes straight to the session.
        state->bridge = bridge;
        Relay(*bridge);
    }
    // The consent flag is the age restriction turned round and read afresh at each start: a
    // restricted player sends false.
    Bridge()->StartSession(appId, appSignature, !AgeRestriction::isRestricted());
}

void Chartboost::CacheInterstitial(const std::string& location) {
    if (const auto bridge = Bridge()) {
        bridge->CacheInterstitial(location);
    }
}

void Chartboost::ShowInterstitial(const std::string& location) {
    if (const auto bridge = Bridge()) {
        bridge->ShowInterstitial(location);
    }
}

bool Chartboost::HasCachedInterstitial(const std::string& location) {
    const auto bridge = Bridge();
    return bridge && bridge->HasCachedInterstitial(location);
}

void Chartboost::CacheRewardedVideo(const std::string& location) {
    if (const auto bridge = Bridge()) {
        bridge->CacheRewardedVideo(location);
    }
}

void Chartboost::ShowRewardedVideo(const std::string& location) {
    if (const auto bridge = Bridge()) {
        bridge->ShowRewardedVideo(location);
    }
}

bool Chartboost::HasCachedRewardedVideo(const std::string& location) {
    const auto bridge = Bridge();
    return bridge && bridge->HasCachedRewardedVideo(location);
}

// A value set before the bridge exists is dropped, not kept for later, so this and the two setters
// below take effect only after StartSession has made one.
void Chartboost::SetShouldRequestInterstitial(bool value) {
    if (const auto bridge = Bridge()) {
        bridge->SetShouldRequestInterstitial(value);
    }
}

void Chartboost::SetShouldDisplayInterstitial(bool value) {
    if (const auto bridge = Bridge()) {
        bridge->SetShouldDisplayInterstitial(value);
    }
}

void Chartboost::SetShouldRequestInterstitialsInFirstSession(bool value) {
    if (const auto bridge = Bridge()) {
        bridge->SetShouldRequestInterstitialsInFirstSession(value);
    }
}

void Chartboost::LogError(const std::string& message, const Object* context) {
    QuexDebug::LogError("Chartboost: " + message, context);
}

}  // namespace zemlin
