/*
 * Holds the one platform bridge and stands between it and the static events. Calls go down through
 * CheckConfigured to the bridge; the bridge's answers come up through the On... handlers, which
 * raise the events again. Listeners can therefore subscribe before Configure has made a bridge.
 */
#include "ads/networks/adcolony/AdColony.h"

#include "ads/networks/adcolony/AdColonyAndroid.h"
#include "ads/networks/adcolony/AdColonyIOS.h"
#include "ads/networks/bridge/NetworkPlatforms.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

struct State {
    Ref<IAdColonyPlatformBridge> bridge;
    bool configured = false;  ///< Stays set when the bridge's object goes, as it does while the game closes.
};

constinit FirstUse<State> state;

// Reads the state only once it exists, so a call before Configure gets null.
Ref<IAdColonyPlatformBridge> Bridge() {
    return state.Exists() ? state->bridge : nullptr;
}

}  // namespace

void AdColony::Configure(const std::string& appId, const std::vector<std::string>& zoneIds) {
    if (Bridge()) {
        LogError("AdColony has already been configured. Ignoring new parameters.");
        return;
    }
    const Ref<IAdColonyPlatformBridge> bridge =
        CreatePlatformBridge<IAdColonyPlatformBridge, AdColonyAndroid, AdColonyIOS>();
    // Nothing is recorded on this path, so later calls still count as unconfigured.
    if (!bridge) {
        LogError("There's no platform bridge for the current platform: " + EnumName(PlatformManager::Get()));
        return;
    }
    // Recorded before the bridge is configured, so that a listener answering an early event
    // already passes CheckConfigured.
    state->bridge = bridge;
    state->configured = true;
    // The handlers go on before Configure runs, or an initialization that finishes within that
    // call would go unheard.
    bridge->onInitFinished.Add(&OnInitializationFinished);
    bridge->onReward.Add(&OnVideoRewardCallback);
    bridge->onAdClosed.Add(&OnAdClosedCallback);
    bridge->onAdStarted.Add(&OnAdStartedCallback);
    bridge->onCachingFailed.Add(&OnAdCachingFailedCallback);
    bridge->onCachingSuccess.Add(&OnAdCachingSuccessCallback);
    bridge->Configure(appId, zoneIds);
}

bool AdColony::IsSupportedOnPlatform() {
    // Both editors count as supported, as does Android without a version check here. With the
    // minimum of 10, iOS 9 is refused.
    switch (PlatformManager::Get()) {
        case PlatformKind::Android:
        case PlatformKind::MacEditor:
        case PlatformKind::WindowsEditor:
            return true;
        case PlatformKind::iOS:
            return IosMajorVersionAtLeast(MINIMUM_SUPPORTED_IOS_VERSION);
        default:
            return false;
    }
}

// Tells three cases apart: a live bridge passes, a bridge that has gone fails silently, and one
// never configured fails with a logged error.
bool AdColony::CheckConfigured() {
    if (Bridge()) {
        return true;
    }
    // While the game closes, objects made before the ads began still ask for their videos: there are none.
    if (state.Exists() && state->configured) {
        return false;
    }
    LogError("AdColony must be configured before this call.");
    return false;
}

void AdColony::LoadVideoAd(const std::string& zoneId) {
    if (CheckConfigured()) {
        Bridge()->LoadAd(zoneId);
    }
}

void AdColony::PlayVideoAd(const std::string& zoneId) {
    if (CheckConfigured()) {
        Bridge()->PlayVideoAd(zoneId);
    }
}

// False also when there is no bridge, so it doesn't prove that a video can be played.
bool AdColony::IsVideoExpired(const std::string& zoneId) {
    return CheckConfigured() && Bridge()->IsVideoExpired(zoneId);
}

void AdColony::OnInitializationFinished() {
    onInitFinished.Raise();
}

void AdColony::OnVideoRewardCallback(bool success) {
    onAdReward.Raise(success);
}

void AdColony::OnAdClosedCallback() {
    onAdClosed.Raise();
}

void AdColony::OnAdStartedCallback() {
    onAdStarted.Raise();
}

void AdColony::OnAdCachingFailedCallback(const std::string& zoneId) {
    onCachingFailed.Raise(zoneId);
}

void AdColony::OnAdCachingSuccessCallback(const std::string& zoneId) {
    onCachingSuccess.Raise(zoneId);
}

void AdColony::LogError(const std::string& message) {
    QuexDebug::LogError("AdColony: " + message);
}

}  // namespace zemlin
