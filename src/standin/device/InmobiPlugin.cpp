#include <set>
#include <string>

#include "ads/networks/inmobi/InmobiAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/NativeClasses.h"

// The network's plug-in on the phone. Every placement has an ad whenever it is asked, and a shown ad plays to its end,
// earns its reward and closes. Answers come as messages on a later frame.

namespace zemlin {

namespace {

void Answer(const char* callback, const std::string& text = {}) {
    NativeBridge::Post(InmobiAndroid::CALLBACK_RECEIVER_NAME, callback, text);
}

class InmobiPlugin {
public:
    void SetDebugLogsEnabled(bool /*enabled*/) {}
    void Init(const std::string& /*accountId*/) { Answer("callback_didInitSuccessfully"); }

    void CacheAd(const std::string& placementId) {
        _cached.insert(placementId);
        Answer("callback_didCacheAd", placementId);
    }

    void ShowAd(const std::string& placementId) {
        if (_cached.erase(placementId) == 0) {
            Answer("callback_onAdDisplayFailed", "No ad is cached for " + placementId);
            return;
        }
        AdNetworkPlayer::Play(InmobiAndroid::CALLBACK_RECEIVER_NAME, {{"callback_willShowAd", placementId}},
                              {{"callback_didCompleteIncentive", "{}"}, {"callback_didDismissAd", placementId}},
                              AdNetworkPlayer::VIDEO_SECONDS);
    }

    bool HasCachedAd(const std::string& placementId) const { return _cached.contains(placementId); }

private:
    std::set<std::string> _cached;
};

}  // namespace

void DeclareInmobiPlugin() {
    using Plugin = InmobiPlugin;
    NativeClass<Plugin>(InmobiAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Method("setDebugLogsEnabled", &Plugin::SetDebugLogsEnabled)
        .Method("init", &Plugin::Init)
        .Method("cacheAd", &Plugin::CacheAd)
        .Method("showAd", &Plugin::ShowAd)
        .Method("hasCachedAd", &Plugin::HasCachedAd);
}

}  // namespace zemlin
