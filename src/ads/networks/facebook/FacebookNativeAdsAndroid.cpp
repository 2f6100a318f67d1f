/*
 * Drives the Java plug-in through one NativeObject and turns its callbacks into the events of
 * IFacebookNativeAdsBridge. Calls go out by method name; answers come back by callback name to the
 * handlers listed in Describe. Initialize must run first, since it creates the Java object that
 * the other methods use without a check.
 */
#include "ads/networks/facebook/FacebookNativeAdsAndroid.h"

#include "ads/networks/BridgeRelay.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"

namespace zemlin {

namespace {

/// Part of a side of the screen, in whole pixels.
int ShareOf(int pixels) {
    // The cast drops the fraction: 1080 pixels give 864, and 1334 give 1067 from 1067.2.
    return static_cast<int>(pixels * FacebookNativeAdsAndroid::NATIVE_AD_SCREEN_SHARE);
}

}  // namespace

ENGINE_REGISTER(FacebookNativeAdsAndroid);

void FacebookNativeAdsAndroid::Describe(TypeBuilder<FacebookNativeAdsAndroid>& type) {
    using Self = FacebookNativeAdsAndroid;
    using I = IFacebookNativeAdsBridge;
    // The callback names are plain strings that have to match the Java side exactly; the compiler
    // cannot check them. Load errors and show errors share one event for native ads and another
    // for videos, so a listener has to tell them apart by its own state.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.FacebookAds.Internal")
        .Handler("_callback_onNativeAdInitialize", &Self::_callback_onNativeAdInitialize)
        .Handler("_callback_onNativeAdLoaded", &RaiseWithText<&I::onNativeAdLoaded, Self>)
        .Handler("_callback_onNativeAdShown", &RaiseWithText<&I::onNativeAdShown, Self>)
        .Handler("_callback_onNativeAdClosed", &RaiseWithText<&I::onNativeAdClosed, Self>)
        .Handler("_callback_onNativeAdError", &RaiseWithText<&I::onNativeAdError, Self>)
        .Handler("_callback_onNativeAdCacheError", &RaiseWithText<&I::onNativeAdError, Self>)
        .Handler("_callback_onNativeAdClicked", &RaiseWithText<&I::onNativeClicked, Self>)
        .Handler("_callback_onNativeLoggedImpression", &RaiseWithText<&I::onNativeLoggedImpression, Self>)
        .Handler("_callback_onRewardedVideoDidLoad", &RaiseWithText<&I::onRewardedVideoDidLoad, Self>)
        .Handler("_callback_onVideoAdError", &RaiseWithText<&I::onRewardedVideoError, Self>)
        .Handler("_callback_onVideoCacheAdError", &RaiseWithText<&I::onRewardedVideoError, Self>)
        .Handler("_callback_onRewardedVideoStarted", &RaiseWithText<&I::onRewardedVideoStarted, Self>)
        .Handler("_callback_onRewardedVideoCompleted", &RaiseWithText<&I::onRewardedVideoCompleted, Self>)
        .Handler("_callback_onRewardedVideoClosed", &RaiseWithText<&I::onRewardedVideoClosed, Self>);
}

void FacebookNativeAdsAndroid::Initialize() {
    // A repeated call keeps the existing Java object but sends the log setting and init again.
    if (!_androidBridge) {
        _androidBridge = NativeObject(NATIVE_CLASS);
    }
    SetDebugLogs(false);
    _androidBridge.Call("init");
}

void FacebookNativeAdsAndroid::SetDebugLogs(bool enableLogs) {
    _androidBridge.Call("setDebugLogs", {enableLogs});
}

bool FacebookNativeAdsAndroid::IsNativeAdLoaded(const std::string& cacheID) {
    return _androidBridge.Call("isNativeAdLoaded", {cacheID}).AsBool();
}

void FacebookNativeAdsAndroid::CacheNativeAd(const std::string& cacheID) {
    // While the ad is loaded no load call goes to Java.
    if (!IsNativeAdLoaded(cacheID)) {
        _androidBridge.Call("loadNativeAd", {cacheID});
    }
}

void FacebookNativeAdsAndroid::ShowInterstitial(const std::string& cacheID) {
    // Java gets the id and then width and height, each cut to the share. A 1080 by 1920 screen is
    // sent as 864 and 1536.
    _androidBridge.Call("ShowNativeAd", {cacheID, ShareOf(Display::Width()), ShareOf(Display::Height())});
}

bool FacebookNativeAdsAndroid::IsVideoAdLoaded(const std::string& cacheID) {
    return _androidBridge.Call("IsVideoLoaded", {cacheID}).AsBool();
}

void FacebookNativeAdsAndroid::LoadVideoAd(const std::string& cacheID) {
    // Unlike CacheNativeAd, this asks Java without looking first whether a video is already
    // loaded.
    _androidBridge.Call("LoadVideoAd", {cacheID});
}

void FacebookNativeAdsAndroid::ShowVideo(const std::string& cacheID) {
    _androidBridge.Call("ShowVideoAd", {cacheID});
}

void FacebookNativeAdsAndroid::AddTestDevice(const std::string& deviceID) {
    _androidBridge.Call("addTestDevice", {deviceID});
}

}  // namespace zemlin
