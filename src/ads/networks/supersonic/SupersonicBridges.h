/*
 * Declares the Android and iPhone forms of one bridge interface, so that callers can work through
 * the interface without knowing the platform. Each class also derives from a shared template that
 * takes the class itself as its argument, and supplies it with what differs by platform, such as
 * the log prefix and the word for yes.
 */
#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/supersonic/ISupersonicPlatformBridge.h"
#include "engine/platform/native/NativeObject.h"

namespace zemlin {

/// Over a Java object of the publisher's bridge class. Each `Init` makes a fresh one, which every later call uses.
class SupersonicAndroid final : public ISupersonicPlatformBridge, public PlatformBridge<SupersonicAndroid> {
public:
    static void Describe(TypeBuilder<SupersonicAndroid>& type);

    // Looked up by text when `Init` runs, so it must match the Java class's full name, package
    // included; the compiler can't check it.
    static constexpr char NATIVE_CLASS[] = "com.tarvo.engineplugin.supersonic.SupersonicBridgeAndroid";

    static constexpr char LOG_PREFIX[] = "SupersonicAndroid: ";

    void Init(const std::string& appKey, const std::string& userId) override;
    void ValidateIntegration() override;
    void ShouldTrackNetworkState(bool track) override;
    void SetDebugLogsEnabled(bool enabled) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placementName) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsInterstitialPlacementCapped(const std::string& placementName) override;
    void ShowInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    void ShowOfferWall() override;
    bool IsOfferWallAvailable() override;
    void GetOfferWallCredits() override;

protected:
    // The platforms differ in this word: "true" here, "YES" on iPhones. Shared code has to ask for
    // it instead of comparing a report with a fixed text.
    const char* YesText() const override { return "true"; }

private:
    // Holds no plug-in object until `Init` assigns one.
    NativeObject _androidBridge;
};

/// Over the functions of the iPhone plug-in's library. The offer wall is not served on iPhones.
class SupersonicIOS final : public ISupersonicPlatformBridge, public PlatformBridge<SupersonicIOS> {
public:
    static void Describe(TypeBuilder<SupersonicIOS>& type);

    // Handed over with the function name in each native call; the class needs no member object,
    // since the library's functions are static.
    static constexpr char NATIVE_LIBRARY[] = "libSupersonicPlugin";

    static constexpr char LOG_PREFIX[] = "SupersonicIOS: ";

    void Init(const std::string& appKey, const std::string& userId) override;
    void ValidateIntegration() override;
    void ShouldTrackNetworkState(bool track) override;
    void SetDebugLogsEnabled(bool enabled) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placementName) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsInterstitialPlacementCapped(const std::string& placementName) override;
    void ShowInterstitial() override;
    void ShowInterstitial(const std::string& placementName) override;
    // These three log an error and do nothing else, except that the availability query also
    // answers false.
    void ShowOfferWall() override;
    bool IsOfferWallAvailable() override;
    void GetOfferWallCredits() override;

protected:
    const char* YesText() const override { return "YES"; }
};

}  // namespace zemlin
