/*
 * Stands in for two ad networks with one class, registered under each network's class path.
 * Loading marks a placement as ready and sends the loaded message after a delay; showing takes the
 * mark away, puts up a FullScreenAd and sends the messages of its course. The two registrations
 * differ in how they initialise, and in one extra method for SuperAwesome. The receiver has to be
 * named before anything else, because the messages are addressed to it.
 */
#include <set>
#include <string>

#include "ads/networks/superawesome/SuperAwesomeAdBridge.h"
#include "ads/networks/vungle/VungleAdBridge.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/FullScreenAd.h"
#include "standin/device/NativeClasses.h"

// The plug-ins of the networks that speak the common ad vocabulary, Vungle's and SuperAwesome's. Each loads any
// placement, and its player watches every video to its end. Answers go to the receiver last named.

namespace zemlin {

namespace {

// These numbers go out in each message as adType, so they are part of what the receiver reads.
constexpr int INTERSTITIAL = 0;
constexpr int VIDEO = 1;

class GenericAdBridgePlugin {
public:
    void SetEngineCallbackReceiverName(const std::string& name) { _receiver = name; }
    void EnableDebugLogs() {}
    void DisableDebugLogs() {}

    /// Vungle's native side answers its start; SuperAwesome's starts without a word.
    void InitializeVungle(const std::string& /*appId*/, bool /*consent*/) {
        NativeBridge::Post(_receiver, "CallbackOnInitialized", "true");
    }
    void InitializeSuperAwesome(int /*width*/, int /*height*/) {}
    void EnableTestAds() {}

    // Videos and interstitials share Load and Show and differ in the set, the type and the length
    // they pass.
    void LoadVideoAd(const std::string& placementId) { Load(_videos, placementId, VIDEO); }
    bool IsVideoAdLoaded(const std::string& placementId) const { return _videos.contains(placementId); }
    void ShowVideoAd(const std::string& placementId) {
        Show(_videos, placementId, VIDEO, AdNetworkPlayer::VIDEO_SECONDS);
    }

    void LoadInterstitial(const std::string& placementId) { Load(_interstitials, placementId, INTERSTITIAL); }
    bool IsInterstitialLoaded(const std::string& placementId) const { return _interstitials.contains(placementId); }
    void ShowInterstitial(const std::string& placementId) {
        Show(_interstitials, placementId, INTERSTITIAL, AdNetworkPlayer::INTERSTITIAL_SECONDS);
    }

private:
    // Builds the JSON text that the load and show messages carry. Placement p1 as a video gives
    // {"placementId": "p1", "adType": 1}.
    static std::string Message(const std::string& placementId, int adType) {
        return R"({"placementId": ")" + placementId + R"(", "adType": )" + std::to_string(adType) + "}";
    }

    // The placement counts as loaded from this call on, before the message arrives. Loading it
    // twice keeps one entry but sends two messages.
    void Load(std::set<std::string>& loaded, const std::string& placementId, int adType) {
        loaded.insert(placementId);
        AdNetworkPlayer::PostLater(AdNetworkPlayer::LOAD_SECONDS, _receiver, "CallbackOnAdLoaded",
                                   Message(placementId, adType));
    }

    void Show(std::set<std::string>& loaded, const std::string& placementId, int adType, float seconds) {
        // An ad is used up by showing it, so the placement needs another load before it is
        // reported as loaded again.
        loaded.erase(placementId);
        const std::string message = Message(placementId, adType);
        FullScreenAd::Show(seconds);
        NativeBridge::Post(_receiver, "CallbackOnAdShowed", message);
        // Only a video reports that it was watched. That message has the same delay as the closing
        // one and is queued ahead of it, so that the receiver can learn of the watching before the
        // ad is closed.
        if (adType == VIDEO) {
            AdNetworkPlayer::PostLater(seconds, _receiver, "CallbackOnAdWatched", message);
        }
        AdNetworkPlayer::PostLater(seconds, _receiver, "CallbackOnAdClosed", message);
    }

    std::string _receiver;
    // Kept apart from the interstitials, so that one placement ID can be loaded as both and
    // showing one leaves the other ready.
    std::set<std::string> _videos;  ///< Loaded, and not yet shown.
    std::set<std::string> _interstitials;
};

// A template because the two initialisers take different parameters and so have different pointer
// types. The declaration is returned so that a caller can add methods to it.
template <class Initialize>
NativeClass<GenericAdBridgePlugin> Declare(const std::string& classPath, Initialize initialize) {
    using Plugin = GenericAdBridgePlugin;
    NativeClass<Plugin> plugin(classPath);
    plugin.Constructor<>()
        .Method(AdBridgeMethodInvoker::SET_CALLBACK_RECEIVER_NAME_METHOD_NAME, &Plugin::SetEngineCallbackReceiverName)
        .Method(AdBridgeMethodInvoker::ENABLE_DEBUG_LOGS_METHOD_NAME, &Plugin::EnableDebugLogs)
        .Method(AdBridgeMethodInvoker::DISABLE_DEBUG_LOGS_METHOD_NAME, &Plugin::DisableDebugLogs)
        .Method(AdBridgeMethodInvoker::INITIALIZE_METHOD_NAME, initialize)
        .Method(AdBridgeMethodInvoker::LOAD_VIDEO_AD_METHOD_NAME, &Plugin::LoadVideoAd)
        .Method(AdBridgeMethodInvoker::SHOW_VIDEO_AD_METHOD_NAME, &Plugin::ShowVideoAd)
        .Method(AdBridgeMethodInvoker::IS_VIDEO_AD_LOADED_METHOD_NAME, &Plugin::IsVideoAdLoaded)
        .Method(AdBridgeMethodInvoker::LOAD_INTERSTITIAL_METHOD_NAME, &Plugin::LoadInterstitial)
        .Method(AdBridgeMethodInvoker::SHOW_INTERSTITIAL_METHOD_NAME, &Plugin::ShowInterstitial)
        .Method(AdBridgeMethodInvoker::IS_INTERSTITIAL_LOADED_METHOD_NAME, &Plugin::IsInterstitialLoaded);
    return plugin;
}

}  // namespace

void DeclareGenericAdBridgePlugins() {
    using Plugin = GenericAdBridgePlugin;
    Declare(VungleAdBridge::ANDROID_CLASS_PATH, &Plugin::InitializeVungle);
    Declare(SuperAwesomeAdBridge::ANDROID_CLASS_PATH, &Plugin::InitializeSuperAwesome)
        .Method(SuperAwesomeMethodInvoker::ENABLE_TEST_ADS_METHOD_NAME, &Plugin::EnableTestAds);
}

}  // namespace zemlin
