/*
 * Stands in for the network's two classes: an initialiser that does nothing, and a video bridge
 * that remembers which placements are loaded. A load is answered at once; a show uses the load up
 * and hands its messages to AdNetworkPlayer.
 */
#include <set>
#include <string>

#include "ads/networks/mobvista/MobVistaAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/NativeClasses.h"

// The video network's own Java classes on the phone: an initialiser, and the video bridge that answers. Every placement
// has a video whenever it is asked, and a shown video plays to its end. Answers come as messages on a
// later frame.

namespace zemlin {

namespace {

// On a failed show the second argument is an error text, not a placement.
void Answer(const char* callback, const std::string& placementId) {
    NativeBridge::Post(MobVistaAndroid::CALLBACK_RECEIVER_NAME, callback, placementId);
}

class MobVistaSdkInit {
public:
    void Initialize(const std::string& /*appId*/, const std::string& /*sdkKey*/, bool /*consent*/) {}
};

class MobVistaVideoAdsPlugin {
public:
    void Initialize() {}

    bool IsFullScreenAdLoaded(const std::string& placementId) const { return _loaded.contains(placementId); }

    void LoadFullScreenAd(const std::string& placementId) {
        // Loading a placement again adds no second video, but is answered again.
        _loaded.insert(placementId);
        Answer("CallBackOnVideoLoaded", placementId);
    }

    void ShowFullScreenAd(const std::string& placementId) {
        // Checks and uses up the load in one step: erase returns 0 when nothing was there. After
        // one load, a first show plays and a second fails.
        if (_loaded.erase(placementId) == 0) {
            Answer("CallBackOnVideoAdShowFailed", "No video is loaded for " + placementId);
            return;
        }
        // The first list opens the ad and the second ends it, with the close as its last message.
        AdNetworkPlayer::Play(MobVistaAndroid::CALLBACK_RECEIVER_NAME, {{"CallBackOnVideoAdShow", placementId}},
                              {{"CallBackOnVideoComplete", placementId},
                               {"CallBackOnVideoAdWatched", placementId},
                               {"CallBackOnEndcardShow", placementId},
                               {"CallBackOnVideoAdClose", placementId}},
                              AdNetworkPlayer::VIDEO_SECONDS);
    }

    void EnableDebugLogs() {}
    void DisableDebugLogs() {}

private:
    std::set<std::string> _loaded;
};

}  // namespace

// The two classes share no state, so each is registered with its own constructor.
void DeclareMobVistaPlugin() {
    NativeClass<MobVistaSdkInit>(MobVistaAndroid::SDK_INIT_CLASS)
        .Constructor<>()
        .Method("initialize", &MobVistaSdkInit::Initialize);
    using Plugin = MobVistaVideoAdsPlugin;
    NativeClass<Plugin>(MobVistaAndroid::VIDEO_ADS_CLASS)
        .Constructor<>()
        .Method("initialize", &Plugin::Initialize)
        .Method("isFullScreenAdLoaded", &Plugin::IsFullScreenAdLoaded)
        .Method("loadFullScreenAd", &Plugin::LoadFullScreenAd)
        .Method("showFullScreenAd", &Plugin::ShowFullScreenAd)
        .Method("enableDebugLogs", &Plugin::EnableDebugLogs)
        .Method("disableDebugLogs", &Plugin::DisableDebugLogs);
}

}  // namespace zemlin
