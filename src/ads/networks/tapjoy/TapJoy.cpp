/*
 * Passes ad, offer wall and currency requests to one platform bridge and hands the bridge's
 * answers on as static events. A single state object holds the bridge, the connection state and
 * the mark that the handlers are attached. Initialize chooses the bridge, attaches the handlers
 * and starts connecting; the connect answer then settles the state, and requests get through only
 * once it is Connected. Answers travel the other way, from the bridge's event through a static
 * handler to the static event that the rest of the program listens to.
 */
#include "ads/networks/tapjoy/TapJoy.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/tapjoy/TapjoyAndroid.h"
#include "ads/networks/tapjoy/TapjoyIOS.h"
#include "data/options/AgeRestriction.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    TapJoy::TapJoyConnectionState connectionState = TapJoy::TapJoyConnectionState::Disconnected;
    Ref<ITapjoyBridge> platformBridge;
    // Keeps a retry after a failed connection, which reuses the bridge, from attaching the
    // handlers a second time.
    bool listenersAdded = false;
};

constinit FirstUse<State> state;

// Covers every event that ITapjoyBridge declares. An event added there needs a line here too, or
// its answers stop at the bridge.
void AddListeners(ITapjoyBridge& bridge) {
    bridge.onConnect.Add(&TapJoy::OnInitializeFinished);
    bridge.onGetFullScreenAdSuccess.Add(&TapJoy::OnFullScreenAdSuccess);
    bridge.onGetFullScreenAdFail.Add(&TapJoy::OnFullScreenAdFail);
    bridge.onGetOfferWallResponse.Add(&TapJoy::OnOfferWallResponse);
    bridge.onViewDidAppear.Add(&TapJoy::OnViewDidAppear);
    bridge.onViewDidDisappear.Add(&TapJoy::OnViewDidDisappear);
    bridge.onViewWillAppear.Add(&TapJoy::OnViewWillAppear);
    bridge.onViewWillDisappear.Add(&TapJoy::OnViewWillDisappear);
    bridge.onVideoStart.Add(&TapJoy::OnVideoStart);
    bridge.onVideoError.Add(&TapJoy::OnVideoError);
    bridge.onVideoComplete.Add(&TapJoy::OnVideoComplete);
    bridge.onEarnedPoints.Add(&TapJoy::OnEarnPoints);
    bridge.onGetPoints.Add(&TapJoy::OnGetPoints);
    bridge.onGetPointsError.Add(&TapJoy::OnGetPointsError);
    bridge.onSpendPoints.Add(&TapJoy::OnSpendPoints);
    bridge.onSpendPointsError.Add(&TapJoy::OnSpendPointsError);
}

/// The bridge, once connected.
ITapjoyBridge* Connected() {
    // The pointer is borrowed from the state, which keeps its own reference. Null means that the
    // request must be dropped.
    return TapJoy::isInitialized() ? state->platformBridge.Get() : nullptr;
}

}  // namespace

bool TapJoy::isInitialized() {
    // The order matters: the bridge and the connection state are read only when the state exists.
    return state.Exists() && state->platformBridge && state->connectionState == TapJoyConnectionState::Connected;
}

TapJoy::TapJoyConnectionState TapJoy::connectionState() {
    // Reads Disconnected until the first Initialize, the same value as after a failed connection.
    return state->connectionState;
}

bool TapJoy::IsSupportedOnPlatform() {
    // Android phones get the network too, over its complete Java bridge.
    return PlatformManager::Get() == PlatformKind::iOS || PlatformManager::Get() == PlatformKind::Android;
}

void TapJoy::Initialize(const std::string& appId, const std::string& appKey) {
    // Only Disconnected gets past this test, so a second caller can't restart a connection whose
    // answer is still due.
    if (state->connectionState == TapJoyConnectionState::Connecting || isInitialized()) {
        LogError("TapJoy has already been configured. Ignoring new parameters.");
        return;
    }
    // Set before the bridge is called, so that an answer given during that call isn't overwritten:
    // "success" would set Connected, and it stays so.
    state->connectionState = TapJoyConnectionState::Connecting;
    if (!state->platformBridge) {
        state->platformBridge = CreatePlatformBridge<ITapjoyBridge, TapjoyAndroid, TapjoyIOS>();
        if (!state->platformBridge) {
            LogError("There's no platform bridge for the current platform: " + EnumName(PlatformManager::Get()));
            return;
        }
    }
    // The handlers must be in place before the bridge starts, or an early connect answer would
    // reach nobody.
    if (!state->listenersAdded) {
        AddListeners(*state->platformBridge);
        state->listenersAdded = true;
    }
    state->platformBridge->Initialize(appId, appKey);
    // Consent is the opposite of the age restriction: a restricted player gives false. It comes
    // after the bridge's Initialize because the Android bridge makes its Java object there, and it
    // goes to the bridge directly since the connection is usually still open at this point.
    state->platformBridge->SetGdprConsent(!AgeRestriction::isRestricted());
}

// A request dropped here raises no failure event either, so a caller that waits for an answer has
// to check isInitialized first.
void TapJoy::GetFullScreenAd(const std::string& placement) {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->GetFullScreenAd(placement);
    }
}

void TapJoy::ShowFullScreenAd(const std::string& placement) {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->ShowFullScreenAd(placement);
    }
}

void TapJoy::GetOfferWall(const std::string& eventname) {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->GetOfferWall(eventname);
    }
}

void TapJoy::ShowOfferWall() {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->ShowOfferWall();
    }
}

bool TapJoy::IsOfferWallReady() {
    ITapjoyBridge* bridge = Connected();
    // Without a connection the answer is false, and the bridge isn't touched.
    return bridge && bridge->IsOfferWallReady();
}

void TapJoy::GetPoints() {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->GetPoints();
    }
}

// Nothing is returned here. An outcome arrives later through OnSpendPoints or OnSpendPointsError,
// and the iOS bridge ignores the request.
void TapJoy::SpendPoints(int amount) {
    if (ITapjoyBridge* bridge = Connected()) {
        bridge->SpendPoints(amount);
    }
}

void TapJoy::OnInitializeFinished(const std::string& result) {
    // The comparison is exact: "success" gives Connected, while "Success" or an error text gives
    // Disconnected, which allows Initialize to run again.
    state->connectionState = result == INITIALIZE_SUCCESS_RETURN_VALUE ? TapJoyConnectionState::Connected
                                                                       : TapJoyConnectionState::Disconnected;
    // Listeners may ask isInitialized in their handlers, as TapJoyAdProvider does instead of
    // reading the text, so the state has to be settled by now.
    onInitializeFinished.Raise(result);
}

void TapJoy::OnFullScreenAdSuccess(const std::string& placement) {
    onFullScreenAdSuccess.Raise(placement);
}

void TapJoy::OnFullScreenAdFail(const std::string& placement) {
    onFullScreenAdFail.Raise(placement);
}

void TapJoy::OnOfferWallResponse(const std::string& result) {
    onOfferWallResponse.Raise(result);
}

void TapJoy::OnViewDidAppear(const std::string& placement) {
    onViewDidAppear.Raise(placement);
}

void TapJoy::OnViewDidDisappear(const std::string& placement) {
    onViewDidDisappear.Raise(placement);
}

void TapJoy::OnViewWillAppear(const std::string& placement) {
    onViewWillAppear.Raise(placement);
}

void TapJoy::OnViewWillDisappear(const std::string& placement) {
    onViewWillDisappear.Raise(placement);
}

void TapJoy::OnVideoStart() {
    onVideoStart.Raise();
}

void TapJoy::OnVideoError(const std::string& error) {
    onVideoError.Raise(error);
}

void TapJoy::OnVideoComplete() {
    onVideoComplete.Raise();
}

void TapJoy::OnEarnPoints(const std::string& amount) {
    onEarnPoints.Raise(amount);
}

void TapJoy::OnGetPoints(const std::string& amount) {
    onGetPoints.Raise(amount);
}

void TapJoy::OnGetPointsError() {
    onGetPointsError.Raise();
}

void TapJoy::OnSpendPoints(const std::string& amount) {
    onSpendPoints.Raise(amount);
}

void TapJoy::OnSpendPointsError() {
    onSpendPointsError.Raise();
}

void TapJoy::LogError(const std::string& message) {
    QuexDebug::LogError("TapJoy: " + message);
}

}  // namespace zemlin
