/*
 * Keeps the one platform bridge behind the static calls and relays its events to the facade's own.
 * Each call fetches the bridge through `Bridge()`, and only `Initialize` fills it in, adding the
 * forwards in the same step so that each bridge gets them once.
 */
#include "ads/networks/inmobi/Inmobi.h"

#include "ads/networks/bridge/NetworkPlatforms.h"
#include "ads/networks/inmobi/InmobiAndroid.h"
#include "ads/networks/inmobi/InmobiIOS.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<IInmobiPlatformBridge> platformBridge;
};

constinit FirstUse<State> state;

// Asks `Exists` first, so a call before `Initialize` gets null.
IInmobiPlatformBridge* Bridge() {
    return state.Exists() ? state->platformBridge.Get() : nullptr;
}

/// Each reads the facade's event only when the answer comes.
template <Inmobi::InmobiCallback& facadeEvent>
void Forward(const std::string& data) {
    // The event is a template argument, so each forward is a plain function that can be added to a
    // bridge event without an object.
    Inmobi::TriggerEvent(facadeEvent, data);
}

}  // namespace

bool Inmobi::IsSupportedOnPlatform() {
    // Looks at the platform alone, so it can be asked before `Initialize`.
    switch (PlatformManager::Get()) {
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
        case PlatformKind::iOS:
        case PlatformKind::Android:
            return true;
        default:
            return false;
    }
}

void Inmobi::Initialize(const std::string& accountId) {
    // A second start goes to the same plug-in, which answers it once more; the forwards stay as they are.
    if (!Bridge()) {
        const Ref<IInmobiPlatformBridge> bridge =
            CreatePlatformBridge<IInmobiPlatformBridge, InmobiAndroid, InmobiIOS>();
        if (!bridge) {
            // Logged, not thrown. Nothing has been stored yet, so `IsInitialized` stays false and
            // the next call tries again.
            LogError("There's no platform bridge for the current platform: " + EnumName(PlatformManager::Get()));
            return;
        }
        // Stored and wired before `Init` below, so that an answer raised during the start is
        // already passed on.
        state->platformBridge = bridge;
        bridge->didCacheAd.Add(&Forward<onCacheAd>);
        bridge->didDismissAd.Add(&Forward<onDismissAd>);
        bridge->didFailToLoadAd.Add(&Forward<onFailToLoadAd>);
        bridge->willShowAd.Add(&Forward<willShowAd>);
        bridge->didCompleteIncentive.Add(&Forward<onCompleteIncentive>);
        bridge->didInitSuccessfully.Add(&Forward<onInitSuccessfully>);
        bridge->didFailToDisplayAd.Add(&Forward<onFailToDisplayAd>);
    }
    Bridge()->Init(accountId);
}

bool Inmobi::IsInitialized() {
    // True as soon as a bridge exists, which is before the network has answered;
    // `onInitSuccessfully` marks that moment.
    return Bridge() != nullptr;
}

void Inmobi::CacheAd(const std::string& placementId) {
    if (IInmobiPlatformBridge* bridge = Bridge()) {
        bridge->CacheAd(placementId);
    }
}

void Inmobi::ShowAd(const std::string& placementId) {
    if (IInmobiPlatformBridge* bridge = Bridge()) {
        bridge->ShowAd(placementId);
    }
}

bool Inmobi::HasCachedAd(const std::string& placementId) {
    IInmobiPlatformBridge* bridge = Bridge();
    return bridge && bridge->HasCachedAd(placementId);
}

void Inmobi::TriggerEvent(const InmobiCallback& evt, const std::string& data) {
    evt.Raise(data);
}

void Inmobi::LogError(const std::string& message) {
    QuexDebug::LogError("[Inmobi] " + message);
}

}  // namespace zemlin
