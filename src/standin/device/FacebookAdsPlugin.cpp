#include <set>
#include <string>

#include "ads/networks/facebook/FacebookNativeAdsAndroid.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/platform/native/NativeClass.h"
#include "foundation/UsingEngine.h"
#include "standin/device/AdNetworkPlayer.h"
#include "standin/device/NativeClasses.h"

// The social network's ad plug-in on the phone. Every placement has a native ad and a video whenever it is asked; a
// shown native ad is looked at and closed, and a shown video plays to its end. Answers come as messages on a later
// frame.

namespace zemlin {

namespace {

void Answer(const char* callback, const std::string& text) {
    NativeBridge::Post(FacebookNativeAdsAndroid::CALLBACK_RECEIVER_NAME, callback, text);
}

class FacebookAdsPlugin {
public:
    void SetDebugLogs(bool /*enabled*/) {}
    void Init() { Answer("_callback_onNativeAdInitialize", "true"); }
    void AddTestDevice(const std::string& /*deviceID*/) {}

    bool IsNativeAdLoaded(const std::string& cacheID) const { return _nativeAds.contains(cacheID); }

    void LoadNativeAd(const std::string& cacheID) {
        _nativeAds.insert(cacheID);
        Answer("_callback_onNativeAdLoaded", cacheID);
    }

    void ShowNativeAd(const std::string& cacheID, int /*width*/, int /*height*/) {
        if (_nativeAds.erase(cacheID) == 0) {
            Answer("_callback_onNativeAdError", "No native ad is loaded for " + cacheID);
            return;
        }
        AdNetworkPlayer::Play(FacebookNativeAdsAndroid::CALLBACK_RECEIVER_NAME,
                              {{"_callback_onNativeAdShown", cacheID}, {"_callback_onNativeLoggedImpression", cacheID}},
                              {{"_callback_onNativeAdClosed", cacheID}}, AdNetworkPlayer::INTERSTITIAL_SECONDS);
    }

    bool IsVideoLoaded(const std::string& cacheID) const { return _videos.contains(cacheID); }

    void LoadVideoAd(const std::string& cacheID) {
        _videos.insert(cacheID);
        Answer("_callback_onRewardedVideoDidLoad", cacheID);
    }

    void ShowVideoAd(const std::string& cacheID) {
        if (_videos.erase(cacheID) == 0) {
            Answer("_callback_onVideoAdError", "No video is loaded for " + cacheID);
            return;
        }
        AdNetworkPlayer::Play(
            FacebookNativeAdsAndroid::CALLBACK_RECEIVER_NAME, {{"_callback_onRewardedVideoStarted", cacheID}},
            {{"_callback_onRewardedVideoCompleted", cacheID}, {"_callback_onRewardedVideoClosed", cacheID}},
            AdNetworkPlayer::VIDEO_SECONDS);
    }

private:
    std::set<std::string> _nativeAds;
    std::set<std::string> _videos;
};

}  // namespace

void DeclareFacebookAdsPlugin() {
    using Plugin = FacebookAdsPlugin;
    NativeClass<Plugin>(FacebookNativeAdsAndroid::NATIVE_CLASS)
        .Constructor<>()
        .Method("setDebugLogs", &Plugin::SetDebugLogs)
        .Method("init", &Plugin::Init)
        .Method("addTestDevice", &Plugin::AddTestDevice)
        .Method("isNativeAdLoaded", &Plugin::IsNativeAdLoaded)
        .Method("loadNativeAd", &Plugin::LoadNativeAd)
        .Method("ShowNativeAd", &Plugin::ShowNativeAd)
        .Method("IsVideoLoaded", &Plugin::IsVideoLoaded)
        .Method("LoadVideoAd", &Plugin::LoadVideoAd)
        .Method("ShowVideoAd", &Plugin::ShowVideoAd);
}

}  // namespace zemlin
