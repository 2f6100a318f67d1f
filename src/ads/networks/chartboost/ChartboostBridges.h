/*
 * Declares the Android and iPhone forms of the Chartboost bridge, one of which
 * CreatePlatformBridge picks at run time. Each joins the shared interface, which brings the events
 * and callbacks, with PlatformBridge, which builds the receiver object and logs errors from
 * constants that it reads off the class.
 */
#pragma once

#include "ads/networks/bridge/PlatformBridge.h"
#include "ads/networks/chartboost/IChartboostPlatformBridge.h"
#include "engine/platform/native/NativeObject.h"

namespace zemlin {

/// Over a Java object of the publisher's bridge class, made at the first session.
class ChartboostAndroid final : public IChartboostPlatformBridge, public PlatformBridge<ChartboostAndroid> {
public:
    static void Describe(TypeBuilder<ChartboostAndroid>& type);

    // Must match the Java class's full name, since the object is made from this text at run time.
    static constexpr char NATIVE_CLASS[] = "com.tarvo.engineplugin.chartboost.ChartboostBridgeAndroid";

    // Must stay public: PlatformBridge reads it from outside the class.
    static constexpr char LOG_PREFIX[] = "ChartboostAndroid: ";

    void StartSession(const std::string& appId, const std::string& appSignature, bool consentGiven) override;
    void CacheInterstitial(const std::string& location) override;
    void ShowInterstitial(const std::string& location) override;
    bool HasCachedInterstitial(const std::string& location) override;
    void SetShouldRequestInterstitial(bool value) override;
    void SetShouldDisplayInterstitial(bool value) override;
    void SetShouldRequestInterstitialsInFirstSession(bool value) override;
    void CacheRewardedVideo(const std::string& location) override;
    void ShowRewardedVideo(const std::string& location) override;
    bool HasCachedRewardedVideo(const std::string& location) override;

protected:
    // Compared letter for letter, so "True" would count as a failed start.
    const char* InitSuccessText() const override { return "true"; }

private:
    // Empty until the first StartSession; the other methods test it before use.
    NativeObject _androidBridge;
};

/// Over the functions of the iPhone plug-in's library, one a call.
class ChartboostIOS final : public IChartboostPlatformBridge, public PlatformBridge<ChartboostIOS> {
public:
    static void Describe(TypeBuilder<ChartboostIOS>& type);

    // Public because the free helper that makes the iPhone calls reads it.
    static constexpr char NATIVE_LIBRARY[] = "libChartboostPlugin";

    static constexpr char LOG_PREFIX[] = "ChartboostIOS: ";

    void StartSession(const std::string& appId, const std::string& appSignature, bool consentGiven) override;
    void CacheInterstitial(const std::string& location) override;
    void ShowInterstitial(const std::string& location) override;
    bool HasCachedInterstitial(const std::string& location) override;
    void SetShouldRequestInterstitial(bool value) override;
    void SetShouldDisplayInterstitial(bool value) override;
    void SetShouldRequestInterstitialsInFirstSession(bool value) override;
    void CacheRewardedVideo(const std::string& location) override;
    void ShowRewardedVideo(const std::string& location) override;
    bool HasCachedRewardedVideo(const std::string& location) override;

protected:
    // Differs from Android's word, so a "true" arriving here would count as a failure.
    const char* InitSuccessText() const override { return "YES"; }
};

}  // namespace zemlin
