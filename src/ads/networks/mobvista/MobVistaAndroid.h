#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/mobvista/MobVistaPlatformBridgeBase.h"
#include "engine/platform/native/NativeObject.h"

namespace zemlin {

/// The network's own Java classes on an Android phone, which serve full-screen videos only. They are told no
/// receiver: they always answer on the scene object "MobVistaAndroidVideoAdsReceiver".
class MobVistaAndroid : public MobVistaPlatformBridgeBase, public PlatformBridge<MobVistaAndroid> {
public:
    static void Describe(TypeBuilder<MobVistaAndroid>& type);

    static constexpr char SDK_INIT_CLASS[] = "com.mobvista.MobVistaBridge.MobVistaSdkInit";
    static constexpr char VIDEO_ADS_CLASS[] = "com.mobvista.MobVistaBridge.MobVistaVideoAdsBridge";
    static constexpr char CALLBACK_RECEIVER_NAME[] = "MobVistaAndroidVideoAdsReceiver";

    std::string platform() const override { return "Android"; }

    /// Starts the network with a throwaway initialiser, then makes the video bridge that every later call uses.
    void Initialize(const std::string& appId, const std::string& sdkKey, bool consent) override;
    bool IsFullScreenAdLoaded(const std::string& placementId) override;
    void LoadFullScreenAd(const std::string& placementId) override;
    void ShowFullScreenAd(const std::string& placementId) override;
    bool IsInterstitialAdLoaded(const std::string&) override { return false; }
    void LoadInterstitialAd(const std::string&) override {}
    void ShowInterstitialAd(const std::string&) override {}
    void EnableDebugLogs() override;
    void DisableDebugLogs() override;

private:
    NativeObject _androidBridge;
};

}  // namespace zemlin
