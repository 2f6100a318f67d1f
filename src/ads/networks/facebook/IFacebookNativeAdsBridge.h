#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's bridge to the social network's ad plug-in offers: native ads, which the plug-in lays out and
/// shows full screen, and rewarded videos. The texts are cache ids, unless an event says it carries an error.
class IFacebookNativeAdsBridge {
public:
    virtual ~IFacebookNativeAdsBridge() = default;

    Event<bool> onInitialize;  ///< Whether the plug-in started.
    Event<const std::string&> onNativeAdLoaded;
    Event<const std::string&> onNativeAdShown;
    Event<const std::string&> onNativeAdClosed;
    Event<const std::string&> onNativeAdError;  ///< An error text, or the cache id that failed.
    Event<const std::string&> onNativeClicked;
    Event<const std::string&> onNativeLoggedImpression;
    Event<const std::string&> onRewardedVideoDidLoad;
    Event<const std::string&> onRewardedVideoError;  ///< An error text, the cache id that failed, or nothing.
    Event<const std::string&> onRewardedVideoCompleted;
    Event<const std::string&> onRewardedVideoClosed;
    Event<const std::string&> onRewardedVideoStarted;

    virtual void Initialize() = 0;
    virtual bool IsNativeAdLoaded(const std::string& cacheID) = 0;
    virtual bool IsVideoAdLoaded(const std::string& cacheID) = 0;
    virtual void CacheNativeAd(const std::string& cacheID) = 0;
    virtual void LoadVideoAd(const std::string& cacheID) = 0;
    virtual void ShowVideo(const std::string& cacheID) = 0;
    virtual void ShowInterstitial(const std::string& cacheID) = 0;
    virtual void AddTestDevice(const std::string& deviceID) = 0;
    virtual void SetDebugLogs(bool enableLogs) = 0;
};

}  // namespace zemlin
