/*
 * Drives the iOS plug-in library through static native functions and turns its callbacks into the
 * events of IFacebookNativeAdsBridge. CreatePlugin makes the scene object whose name the callbacks
 * are addressed to, and Initialize then starts the library. No native object is held; calls go
 * through the helper Call, which adds the library name.
 */
#include "ads/networks/facebook/FacebookNativeAdsIos.h"

#include "ads/networks/BridgeRelay.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "net/device/PluginUtil.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// Shared by all callers of CreatePlugin, so they get the same object and the same events.
constinit Ref<FacebookNativeAdsIos> _instance;

// Function names are strings looked up at run time, so a misspelled one still compiles. Callers
// without a use for the result drop the returned value.
Value Call(std::string_view function, const ValueList& arguments = {}) {
    return NativeObject::CallStatic(FacebookNativeAdsIos::NATIVE_LIBRARY, function, arguments);
}

// Gives callbacks that matter to nobody here a handler that does nothing.
void Ignore(FacebookNativeAdsIos&) {}

}  // namespace

ENGINE_REGISTER(FacebookNativeAdsIos);

void FacebookNativeAdsIos::Describe(TypeBuilder<FacebookNativeAdsIos>& type) {
    using Self = FacebookNativeAdsIos;
    using I = IFacebookNativeAdsBridge;
    // The library has no separate callback for a video's start here, so its impression callback
    // raises the started event. Of the two close callbacks just the later one, DidClose, raises
    // the closed event, which keeps it to one per video. Video clicks are ignored, in line with
    // the provider, which names interstitials alone as having click support.
    type.Base<Component>()
        .Namespace("Tarvo.Monetization.FacebookAds.Internal")
        .Handler("_callback_onInitialize", &Self::_callback_onInitialize)
        .Handler("_callback_onNativeAdDidLoad", &RaiseWithText<&I::onNativeAdLoaded, Self>)
        .Handler("_callback_onNativeAdShown", &RaiseWithText<&I::onNativeAdShown, Self>)
        .Handler("_callback_onNativeAdClosed", &RaiseWithText<&I::onNativeAdClosed, Self>)
        .Handler("_callback_onNativeAdError", &RaiseWithText<&I::onNativeAdError, Self>)
        .Handler("_callback_onNativeAdClick", &RaiseWithText<&I::onNativeClicked, Self>)
        .Handler("_callback_onNativeAdFinishHandlingClick", &Ignore)
        .Handler("_callback_onNativeAdWillLogImpression", &RaiseWithText<&I::onNativeLoggedImpression, Self>)
        .Handler("_callback_onVideoAdDidLoad", &RaiseWithText<&I::onRewardedVideoDidLoad, Self>)
        .Handler("_callback_onVideoAdDidClick", &Ignore)
        .Handler("_callback_onVideoAdWillLogImpression", &RaiseWithText<&I::onRewardedVideoStarted, Self>)
        .Handler("_callback_onVideoAdComplete", &RaiseWithText<&I::onRewardedVideoCompleted, Self>)
        .Handler("_callback_onVideoAdWillClose", &Ignore)
        .Handler("_callback_onVideoAdDidClose", &RaiseWithText<&I::onRewardedVideoClosed, Self>)
        .Handler("_callback_onVideoAdError", &Self::_callback_onVideoAdError);
}

Ref<FacebookNativeAdsIos> FacebookNativeAdsIos::CreatePlugin() {
    if (!_instance) {
        _instance = PluginUtil::CreateBridgeObject<FacebookNativeAdsIos>(CALLBACK_RECEIVER_NAME);
    }
    return _instance;
}

void FacebookNativeAdsIos::Initialize() {
    // The result is not returned; it comes through _callback_onInitialize, which takes no text and
    // reports success.
    Call("_facebookAdsBridge_InitializePlugin");
}

bool FacebookNativeAdsIos::IsNativeAdLoaded(const std::string& cacheID) {
    return Call("_facebookAdsBridge_IsNativeAdValid", {cacheID}).AsBool();
}

bool FacebookNativeAdsIos::IsVideoAdLoaded(const std::string& cacheID) {
    return Call("_facebookAdsBridge_IsVideoAdValid", {cacheID}).AsBool();
}

void FacebookNativeAdsIos::CacheNativeAd(const std::string& cacheID) {
    // Sent even when an ad of that id is already loaded, where the Android bridge would skip the
    // call.
    Call("_facebookAdsBridge_LoadNativeAd", {cacheID});
}

void FacebookNativeAdsIos::LoadVideoAd(const std::string& cacheID) {
    Call("_facebookAdsBridge_LoadVideoAd", {cacheID});
}

void FacebookNativeAdsIos::ShowVideo(const std::string& cacheID) {
    Call("_facebookAdsBridge_ShowVideoAd", {cacheID});
}

void FacebookNativeAdsIos::ShowInterstitial(const std::string& cacheID) {
    // The full screen size is sent, as doubles and without the share that Android applies: 750 by
    // 1334 goes out as 750.0 and 1334.0.
    Call("_facebookAdsBridge_ShowNativeAd",
         {cacheID, static_cast<double>(Display::Width()), static_cast<double>(Display::Height())});
}

void FacebookNativeAdsIos::AddTestDevice(const std::string& deviceID) {
    Call("_facebookAdsBridge_AddTestDevice", {deviceID});
}

void FacebookNativeAdsIos::SetDebugLogs(bool /*enableLogs*/) {
    // No native function is called, so the setting has no effect on this platform.
    LogWarning("SetDebugLogs is not supported for FB native bridge on IOS");
}

void FacebookNativeAdsIos::_callback_onVideoAdError(const std::string& text) {
    // The library's text is written to the log alone; the event below does not carry it.
    LogError("_callback_onVideoAdErrorVideoAdError " + text);
    onRewardedVideoError.Raise("");
}

void FacebookNativeAdsIos::LogError(const std::string& message) {
    QuexDebug::LogError("FacebookIOS: " + message);
}

}  // namespace zemlin
