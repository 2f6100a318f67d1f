#pragma once

#include <string>

#include "ads/networks/chartboost/IChartboostPlatformBridge.h"

namespace zemlin {

/// The static door to the Chartboost network. Until the first session has made a bridge for the platform, every
/// call does nothing and every query answers false; only Android phones and iPhones have one. The network's
/// callbacks come out as the events below, each with the location that it concerns. Main thread only.
class Chartboost {
public:
    static constexpr int MINIMUM_SUPPORTED_IOS_VERSION = 8;

    static bool IsInitialized();
    static bool IsSupportedOnPlatform();
    /// Makes the bridge on the first call; every call starts a session, which answers with `onInitFinished`. Throws
    /// when the native side cannot be reached.
    static void StartSession(const std::string& appId, const std::string& appSignature);

    static void CacheInterstitial(const std::string& location);
    static void ShowInterstitial(const std::string& location);
    static bool HasCachedInterstitial(const std::string& location);
    static void CacheRewardedVideo(const std::string& location);
    static void ShowRewardedVideo(const std::string& location);
    static bool HasCachedRewardedVideo(const std::string& location);
    static void SetShouldRequestInterstitial(bool value);
    static void SetShouldDisplayInterstitial(bool value);
    static void SetShouldRequestInterstitialsInFirstSession(bool value);

    static void LogError(const std::string& message, const Object* context = nullptr);

    static inline constinit ChartboostLocationCallback onCacheInterstitial;
    static inline constinit ChartboostLocationCallback onFailToLoadInterstitial;
    static inline constinit ChartboostLocationCallback onDismissInterstitial;
    static inline constinit ChartboostLocationCallback onCloseInterstitial;
    static inline constinit ChartboostLocationCallback onClickInterstitial;
    static inline constinit ChartboostLocationCallback onDisplayInterstitial;
    static inline constinit ChartboostLocationCallback onCacheRewardedVideo;
    static inline constinit ChartboostLocationCallback onFailToLoadRewardedVideo;
    static inline constinit ChartboostLocationCallback onDismissRewardedVideo;
    static inline constinit ChartboostLocationCallback onCloseRewardedVideo;
    static inline constinit ChartboostLocationCallback onClickRewardedVideo;
    static inline constinit ChartboostLocationCallback onCompleteRewardedVideo;
    static inline constinit ChartboostLocationCallback onDisplayRewardedVideo;
    static inline constinit ChartboostLocationCallback onWillDisplayVideo;
    static inline constinit Event<bool> onInitFinished;
};

}  // namespace zemlin
