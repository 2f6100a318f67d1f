/*
 * Offers the Supersonic network as static calls and static events over one shared platform bridge.
 * The first successful `Init` makes the bridge, stores it in `state` and relays its events to the
 * static ones; later calls reach it through `Bridge()`. Before that, actions do nothing and
 * questions answer false. Two of the relayed events also update `state`, which is how `HasStarted`
 * and `IsRewardedVideoAvailable` know what the network last said.
 */
#include "ads/networks/supersonic/Supersonic.h"

#include "ads/networks/BridgeRelay.h"
#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/supersonic/SupersonicBridges.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<ISupersonicPlatformBridge> bridge;
    // The latest availability message; false until the first one arrives.
    bool rewardedVideoIsAvailable = false;
    // Follows the network's own answer, so it stays false between `Init` and that answer.
    bool started = false;
    bool failedToStart = false;  ///< The network said so; the next start tries again.
};

constinit FirstUse<State> state;

// Checks `Exists` first, so that a mere question before `Init` finds no bridge and does not touch
// the state.
Ref<ISupersonicPlatformBridge> Bridge() {
    return state.Exists() ? state->bridge : nullptr;
}

// Must run once for each bridge: a second run would attach the listeners again and raise every
// static event twice.
void Relay(ISupersonicPlatformBridge& bridge) {
    bridge.onInitFinished.Add(Unowned([](bool success) {
        // Both flags are set before the event is raised, so a listener that calls `HasStarted` or
        // tries `Init` again sees the new state.
        state->started = success;
        state->failedToStart = !success;
        Supersonic::onInitFinished.Raise(success);
    }));
    Forward(bridge.onRewardedVideoAdShowFailed, Supersonic::onRewardedVideoAdShowFailed);
    Forward(bridge.onRewardedVideoAdOpened, Supersonic::onRewardedVideoAdOpened);
    Forward(bridge.onRewardedVideoAdClosed, Supersonic::onRewardedVideoAdClosed);
    Forward(bridge.onRewardedVideoAdRewarded, Supersonic::onRewardedVideoAdRewarded);
    bridge.onRewardedVideoAvailabilityChanged.Add(Unowned([](bool available) {
        // Stored before raising, so a listener that asks `IsRewardedVideoAvailable` at once is not
        // answered from the old value.
        state->rewardedVideoIsAvailable = available;
        Supersonic::onRewardedVideoAvailabilityChanged.Raise(available);
    }));
    Forward(bridge.onRewardedVideoAdStarted, Supersonic::onRewardedVideoAdStarted);
    Forward(bridge.onRewardedVideoAdEnded, Supersonic::onRewardedVideoAdEnded);
    Forward(bridge.onInterstitialAdReady, Supersonic::onInterstitialAdReady);
    Forward(bridge.onInterstitialAdLoadFailed, Supersonic::onInterstitialAdLoadFailed);
    Forward(bridge.onInterstitialAdOpened, Supersonic::onInterstitialAdOpened);
    Forward(bridge.onInterstitialAdClosed, Supersonic::onInterstitialAdClosed);
    Forward(bridge.onInterstitialAdShowSucceeded, Supersonic::onInterstitialAdShowSucceeded);
    Forward(bridge.onInterstitialAdShowFailed, Supersonic::onInterstitialAdShowFailed);
    Forward(bridge.onInterstitialAdClicked, Supersonic::onInterstitialAdClicked);
    Forward(bridge.onOfferWallAvailable, Supersonic::onOfferwallAvailable);
    Forward(bridge.onOfferWallOpened, Supersonic::onOfferwallOpened);
    Forward(bridge.onOfferWallShowFailed, Supersonic::onOfferwallShowFailed);
    Forward(bridge.onOfferWallAdCredited, Supersonic::onOfferwallAdCredited);
    Forward(bridge.onGetOfferWallCreditsFailed, Supersonic::onGetOfferwallCreditsFailed);
    Forward(bridge.onOfferWallClosed, Supersonic::onOfferwallClosed);
}

// May return null; outside the editors that is also logged as an error.
Ref<ISupersonicPlatformBridge> MakeBridge() {
    Ref<ISupersonicPlatformBridge> bridge =
        CreatePlatformBridge<ISupersonicPlatformBridge, SupersonicAndroid, SupersonicIOS>();
    // The editors have no simulated network, and need none: their ads come from the debug provider.
    if (!bridge && !PlatformManager::IsEditor()) {
        Supersonic::LogError("There's no platform bridge for the current platform.");
    }
    return bridge;
}

}  // namespace

void Supersonic::Init(const std::string& appKey, const std::string& userId) {
    Ref<ISupersonicPlatformBridge> bridge = Bridge();
    // A bridge that is starting will answer, and one that has started needs nothing; one whose network failed would
    // otherwise leave this start unanswered for good, so it starts the network again, as its `Init` may.
    if (bridge && !state->failedToStart) {
        return;
    }
    if (bridge) {
        // Cleared before the new attempt, so another `Init` made while the answer is pending
        // returns early. After a failed start the next call comes through here with the old
        // bridge, whose events are already relayed.
        state->failedToStart = false;
    } else {
        bridge = MakeBridge();
        if (!bridge) {
            // Nothing has been stored yet, so a later `Init` tries to make the bridge again.
            return;
        }
        state->bridge = bridge;
        // The listeners are attached before the network is started, so an answer given during
        // `Init` is not missed.
        Relay(*bridge);
    }
    bridge->Init(appKey, userId);
    bridge->SetDebugLogsEnabled(false);
    bridge->ShouldTrackNetworkState(true);
}

// Says that a bridge exists, not that the network answered: it is true right after `Init` and
// stays true after a failed start, while `HasStarted` is false in both cases until a success is
// reported.
bool Supersonic::IsInitialized() {
    return static_cast<bool>(Bridge());
}

bool Supersonic::HasStarted() {
    return state.Exists() && state->started;
}

// The ad type plays no part in the answer.
bool Supersonic::IsSupportedOnPlatform(AdType) {
    // Asked before the switch, so an editor says yes whatever platform `PlatformManager::Get`
    // reports.
    if (PlatformManager::IsEditor()) {
        return true;
    }
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
            return true;
        case PlatformKind::iOS:
            return IosMajorVersionAtLeast(MINIMUM_SUPPORTED_IOS_VERSION);
        default:
            return false;
    }
}

void Supersonic::ShowRewardedVideo() {
    // Without a bridge the request is dropped silently, and no failure event is raised; the other
    // actions below do the same.
    if (const auto bridge = Bridge()) {
        bridge->ShowRewardedVideo();
    }
}

void Supersonic::ShowRewardedVideo(const std::string& placementName) {
    if (const auto bridge = Bridge()) {
        bridge->ShowRewardedVideo(placementName);
    }
}

bool Supersonic::IsRewardedVideoAvailable() {
    const auto bridge = Bridge();
    // Needs both the last message and the bridge's present answer to be yes; the bridge is not
    // asked while the message says no.
    return bridge && state->rewardedVideoIsAvailable && bridge->IsRewardedVideoAvailable();
}

void Supersonic::LoadInterstitial() {
    if (const auto bridge = Bridge()) {
        bridge->LoadInterstitial();
    }
}

bool Supersonic::IsInterstitialReady() {
    const auto bridge = Bridge();
    return bridge && bridge->IsInterstitialReady();
}

bool Supersonic::IsInterstitialPlacementCapped(const std::string& placementName) {
    const auto bridge = Bridge();
    // False can also mean that there is no bridge yet, so it does not prove that the placement may
    // be shown.
    return bridge && bridge->IsInterstitialPlacementCapped(placementName);
}

void Supersonic::ShowInterstitial() {
    if (const auto bridge = Bridge()) {
        bridge->ShowInterstitial();
    }
}

void Supersonic::ShowInterstitial(const std::string& placementName) {
    if (const auto bridge = Bridge()) {
        bridge->ShowInterstitial(placementName);
    }
}

bool Supersonic::IsOfferwallAvailable() {
    const auto bridge = Bridge();
    // Asks the bridge each time; the text from the availability message is passed to listeners but
    // not kept here.
    return bridge && bridge->IsOfferWallAvailable();
}

void Supersonic::ShowOfferwall() {
    if (const auto bridge = Bridge()) {
        bridge->ShowOfferWall();
    }
}

void Supersonic::GetOfferwallCredits() {
    if (const auto bridge = Bridge()) {
        bridge->GetOfferWallCredits();
    }
}

void Supersonic::ValidateIntegration() {
    if (const auto bridge = Bridge()) {
        bridge->ValidateIntegration();
    }
}

void Supersonic::ShouldTrackNetworkState(bool track) {
    if (const auto bridge = Bridge()) {
        bridge->ShouldTrackNetworkState(track);
    }
}

void Supersonic::LogError(const std::string& message, const Object* context) {
    QuexDebug::LogError("Supersonic: " + message, context);
}

}  // namespace zemlin
