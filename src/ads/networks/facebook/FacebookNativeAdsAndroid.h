#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/facebook/IFacebookNativeAdsBridge.h"
#include "engine/platform/native/NativeObject.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The ad plug-in on the Java side of an Android phone, made by `Initialize`. It is told no receiver: both sides know
/// "FacebookAdAndroidReceiver".
class FacebookNativeAdsAndroid : public Component,
                                 public IFacebookNativeAdsBridge,
                                 public PlatformBridge<FacebookNativeAdsAndroid> {
public:
    static void Describe(TypeBuilder<FacebookNativeAdsAndroid>& type);

    static constexpr char NATIVE_CLASS[] = "com.tarvo.facebookadsbridge.FacebookAdsNativeBridge";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "FacebookAdAndroidReceiver";
    static constexpr char INITIALIZE_SUCCESS[] = "true";
    static constexpr double NATIVE_AD_SCREEN_SHARE = 0.8;  ///< Of each side of the screen.

    static constexpr char LOG_PREFIX[] = "FacebookNativeAdsAndroid: ";

    void Initialize() override;
    bool IsNativeAdLoaded(const std::string& cacheID) override;
    bool IsVideoAdLoaded(const std::string& cacheID) override;
    /// Asks for nothing while an ad of that id is loaded.
    void CacheNativeAd(const std::string& cacheID) override;
    void LoadVideoAd(const std::string& cacheID) override;
    void ShowVideo(const std::string& cacheID) override;
    void ShowInterstitial(const std::string& cacheID) override;
    void AddTestDevice(const std::string& deviceID) override;
    void SetDebugLogs(bool enableLogs) override;

private:
    void _callback_onNativeAdInitialize(const std::string& text) { onInitialize.Raise(text == INITIALIZE_SUCCESS); }

    NativeObject _androidBridge;
};

}  // namespace zemlin
