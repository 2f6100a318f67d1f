#include "ads/networks/supersonic/Supersonic.h"

#include "ads/networks/supersonic/SupersonicAndroid.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<SupersonicAndroid> bridge;
};

constinit FirstUse<State> state;

Ref<SupersonicAndroid> Bridge() {
    return state.Exists() ? state->bridge : nullptr;
}

void Relay(SupersonicAndroid& bridge) {
    bridge.onInitFinished.Add(Unowned([](bool success) { Supersonic::onInitFinished.Raise(success); }));
    bridge.onOfferWallAvailable.Add(
        Unowned([](const std::string& text) { Supersonic::onOfferwallAvailable.Raise(text); }));
    bridge.onOfferWallOpened.Add(Unowned([] { Supersonic::onOfferwallOpened.Raise(); }));
    bridge.onOfferWallShowFailed.Add(
        Unowned([](const std::string& error) { Supersonic::onOfferwallShowFailed.Raise(error); }));
    bridge.onOfferWallAdCredited.Add(
        Unowned([](const std::string& credits) { Supersonic::onOfferwallAdCredited.Raise(credits); }));
    bridge.onGetOfferWallCreditsFailed.Add(
        Unowned([](const std::string& error) { Supersonic::onGetOfferwallCreditsFailed.Raise(error); }));
    bridge.onOfferWallClosed.Add(Unowned([] { Supersonic::onOfferwallClosed.Raise(); }));
}

}  // namespace

void Supersonic::Init(const std::string& appKey, const std::string& userId) {
    if (Bridge()) {
        return;
    }
    if (PlatformManager::Get() != PlatformKind::Android) {
        if (!PlatformManager::IsEditor()) {
            LogError("There's no platform bridge for the current platform.");
        }
        return;
    }
    const Ref<SupersonicAndroid> bridge = SupersonicAndroid::CreatePlugin();
    state->bridge = bridge;
    Relay(*bridge);
    bridge->Init(appKey, userId);
    bridge->SetDebugLogsEnabled(false);
    bridge->ShouldTrackNetworkState(true);
}

bool Supersonic::IsInitialized() {
    return static_cast<bool>(Bridge());
}

bool Supersonic::IsOfferwallAvailable() {
    const Ref<SupersonicAndroid> bridge = Bridge();
    return bridge && bridge->IsOfferWallAvailable();
}

void Supersonic::ShowOfferwall() {
    if (const Ref<SupersonicAndroid> bridge = Bridge()) {
        bridge->ShowOfferWall();
    }
}

void Supersonic::GetOfferwallCredits() {
    if (const Ref<SupersonicAndroid> bridge = Bridge()) {
        bridge->GetOfferWallCredits();
    }
}

void Supersonic::LogError(const std::string& message) {
    QuexDebug::LogError("Supersonic: " + message);
}

}  // namespace zemlin
