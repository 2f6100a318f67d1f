#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/facebook/IFacebookNativeAdsBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The editor's stand-in for the ad plug-in. It starts at once, but no load ever completes, so the network never has
/// an ad there.
class FacebookNativeAdsSimulated : public Component,
                                   public IFacebookNativeAdsBridge,
                                   public PlatformBridge<FacebookNativeAdsSimulated> {
public:
    static void Describe(TypeBuilder<FacebookNativeAdsSimulated>& type);

    static constexpr char CALLBACK_RECEIVER_NAME[] = "FacebookAdSimulatedReceiver";

    static constexpr char LOG_PREFIX[] = "FacebookNativeAdsSimulated: ";

    void Initialize() override;
    bool IsNativeAdLoaded(const std::string&) override { return _adReady; }
    bool IsVideoAdLoaded(const std::string&) override { return false; }
    void CacheNativeAd(const std::string& cacheID) override;
    void LoadVideoAd(const std::string&) override {}
    void ShowVideo(const std::string&) override {}
    void ShowInterstitial(const std::string&) override {}
    void AddTestDevice(const std::string&) override {}
    void SetDebugLogs(bool) override {}

private:
    bool _adReady = false;
    bool _adLoading = false;
    bool _initialized = false;
};

}  // namespace zemlin
