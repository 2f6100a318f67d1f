#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/mobvista/MobVistaPlatformBridgeBase.h"

namespace zemlin {

/// The network's plug-in library on an iPhone. The library has full-screen functions only, so interstitials go through
/// them too and are answered with the video messages.
class MobVistaIos : public MobVistaPlatformBridgeBase, public PlatformBridge<MobVistaIos> {
public:
    static void Describe(TypeBuilder<MobVistaIos>& type);

    static constexpr char NATIVE_LIBRARY[] = "MobVistaPlugin";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "MobVistaIOSVideoAdsReceiver";

    std::string platform() const override { return "IOS"; }

    void Initialize(const std::string& appId, const std::string& sdkKey, bool consent) override;
    bool IsFullScreenAdLoaded(const std::string& placementId) override;
    void LoadFullScreenAd(const std::string& placementId) override;
    void ShowFullScreenAd(const std::string& placementId) override;
    bool IsInterstitialAdLoaded(const std::string& placementId) override { return IsFullScreenAdLoaded(placementId); }
    void LoadInterstitialAd(const std::string& placementId) override { LoadFullScreenAd(placementId); }
    void ShowInterstitialAd(const std::string& placementId) override { ShowFullScreenAd(placementId); }
    void EnableDebugLogs() override;
    void DisableDebugLogs() override;
};

}  // namespace zemlin
