#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The static door to the social network's ad plug-in: native ads shown as interstitials, and rewarded videos, each
/// loaded, checked and shown by cache id. `Initialize` makes the platform's bridge once, for good; without one every
/// question answers false and every other call does nothing. The bridge's answers come back as the events below.
/// Main thread only.
class FacebookNativeAds {
public:
    static constexpr int MINIMUM_SUPPORTED_IOS_VERSION = 9;

    static bool IsSupportedOnPlatform();
    static void Initialize();
    static bool IsInitialized();
    static void CacheNativeAd(const std::string& cacheID);
    static bool IsNativeAdLoaded(const std::string& cacheID);
    static void ShowInterstitial(const std::string& cacheID);
    static void LoadVideoAd(const std::string& cacheID);
    static bool IsCachedVideoAvailable(const std::string& placementId);
    static void ShowVideo(const std::string& cacheID);
    static void AddTestDevice(const std::string& deviceID);
    static void AddTestDevices(const std::vector<std::string>& deviceIDs);

    static void OnInitialize(bool succeeded) { onNativeInitialize.Raise(succeeded); }
    static void OnNativeDidLoad(const std::string& cacheID) { onNativeDidLoad.Raise(cacheID); }
    static void OnNativeAdShown(const std::string& cacheID) { onNativeAdShown.Raise(cacheID); }
    static void OnNativeAdClosed(const std::string& cacheID) { onNativeAdClosed.Raise(cacheID); }
    static void OnNativeAdError(const std::string& text);
    static void OnVideoDidLoad(const std::string& cacheID) { onVideoDidLoad.Raise(cacheID); }
    static void OnVideoError(const std::string& text) { onVideoError.Raise(text); }
    static void OnVideoViewStarted(const std::string& cacheID) { onVideoViewStarted.Raise(cacheID); }
    static void OnVideoViewFinished(const std::string& cacheID) { onVideoViewFinished.Raise(cacheID); }
    static void OnVideoViewClosed(const std::string& cacheID) { onVideoViewClosed.Raise(cacheID); }

    static void LogError(const std::string& message);

    static inline constinit Event<bool> onNativeInitialize;
    static inline constinit Event<const std::string&> onNativeDidLoad;
    static inline constinit Event<const std::string&> onNativeAdShown;
    static inline constinit Event<const std::string&> onNativeAdClosed;
    /// Only the handlers that are there when `Initialize` runs hear the clicks.
    static inline constinit Event<const std::string&> onNativeAdClicked;
    static inline constinit Event<const std::string&> onNativeAdError;
    static inline constinit Event<const std::string&> onVideoDidLoad;
    static inline constinit Event<const std::string&> onVideoError;
    static inline constinit Event<const std::string&> onVideoViewStarted;
    static inline constinit Event<const std::string&> onVideoViewFinished;
    static inline constinit Event<const std::string&> onVideoViewClosed;
};

}  // namespace zemlin
