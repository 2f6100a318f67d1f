#pragma once

#include "ads/networks/facebook/IFacebookNativeAdsBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The ad plug-in library on an iPhone. There is one, kept for good; it has no debug switch.
class FacebookNativeAdsIos : public Component, public IFacebookNativeAdsBridge {
public:
    static void Describe(TypeBuilder<FacebookNativeAdsIos>& type);

    static constexpr char NATIVE_LIBRARY[] = "FacebookAdsBridge";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "FacebookAdsBridgeReceiver";

    /// The one bridge, made again only if its scene object is gone.
    static Ref<FacebookNativeAdsIos> CreatePlugin();

    void Initialize() override;
    bool IsNativeAdLoaded(const std::string& cacheID) override;
    bool IsVideoAdLoaded(const std::string& cacheID) override;
    void CacheNativeAd(const std::string& cacheID) override;
    void LoadVideoAd(const std::string& cacheID) override;
    void ShowVideo(const std::string& cacheID) override;
    void ShowInterstitial(const std::string& cacheID) override;
    void AddTestDevice(const std::string& deviceID) override;
    void SetDebugLogs(bool enableLogs) override;

    static void LogError(const std::string& message);
    /// Warnings of the ad plug-in go nowhere.
    static void LogWarning(const std::string& /*message*/) {}

private:
    void _callback_onInitialize() { onInitialize.Raise(true); }
    void _callback_onVideoAdError(const std::string& text);
};

}  // namespace zemlin
