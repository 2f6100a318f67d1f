#include <set>
#include <string>
#include <vector>

#include "ads/networks/adcolony/AdColonyAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/NativeClasses.h"

// The zone-based video network's plug-in on the phone. Every zone that it was configured with has an ad whenever it is
// asked; a shown video plays to its end. Answers come as messages on a later frame.

namespace zemlin {

namespace {

void Answer(const char* callback, std::string text = {}) {
    NativeBridge::Post(AdColonyAndroid::CALLBACK_RECEIVER_NAME, callback, std::move(text));
}

class AdColonyPlugin {
public:
    void Configure(const std::string& /*appId*/, const std::vector<std::string>& zoneIds) {
        _zones = {zoneIds.begin(), zoneIds.end()};
        Answer("_callback_onInitFinished");
    }

    void LoadAd(const std::string& zoneId) {
        if (!_zones.contains(zoneId)) {
            Answer("_callback_onRequestNotFilled", zoneId);
            return;
        }
        _loaded.insert(zoneId);
        Answer("_callback_onRequestFilled", zoneId);
    }

    void PlayVideoAd(const std::string& zoneId) {
        if (_loaded.erase(zoneId) == 0) {
            Answer("_callback_onClosed");
            return;
        }
        AdNetworkPlayer::Play(AdColonyAndroid::CALLBACK_RECEIVER_NAME, {{"_callback_onOpened"}},
                              {{"_callback_onReward", "true"}, {"_callback_onClosed"}}, AdNetworkPlayer::VIDEO_SECONDS);
    }

    bool IsVideoExpired(const std::string& /*zoneId*/) const { return false; }

private:
    std::set<std::string> _zones;
    std::set<std::string> _loaded;
};

}  // namespace

void DeclareAdColonyPlugin() {
    using Plugin = AdColonyPlugin;
    NativeClass<Plugin>(AdColonyAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Method("configure", &Plugin::Configure)
        .Method("loadAd", &Plugin::LoadAd)
        .Method("playVideoAd", &Plugin::PlayVideoAd)
        .Method("isVideoExpired", &Plugin::IsVideoExpired);
}

}  // namespace zemlin
