#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's bridge to the video and interstitial network's own plug-in offers. Every callback message
/// carries the placement id, and raises one of these events with it.
class IMobVistaPlatformBridge {
public:
    virtual ~IMobVistaPlatformBridge() = default;

    Event<const std::string&> onVideoShow;
    Event<const std::string&> onVideoAdShowFailed;  ///< With an error text in place of the placement.
    Event<const std::string&> onVideoAdClose;
    Event<const std::string&> onVideoAdWatched;
    Event<const std::string&> onVideoLoadFailed;
    Event<const std::string&> onVideoLoaded;
    Event<const std::string&> onVideoAdClicked;
    Event<const std::string&> onInterstitialShow;
    Event<const std::string&> onInterstitialAdShowFailed;
    Event<const std::string&> onInterstitialAdClose;
    Event<const std::string&> onInterstitialAdWatched;
    Event<const std::string&> onInterstitialLoadFailed;
    Event<const std::string&> onInterstitialLoaded;
    Event<const std::string&> onInterstitialAdClicked;

    virtual void Initialize(const std::string& appId, const std::string& sdkKey, bool consent) = 0;
    virtual bool IsFullScreenAdLoaded(const std::string& placementId) = 0;
    virtual void LoadFullScreenAd(const std::string& placementId) = 0;
    virtual void ShowFullScreenAd(const std::string& placementId) = 0;
    virtual bool IsInterstitialAdLoaded(const std::string& placementId) = 0;
    virtual void LoadInterstitialAd(const std::string& placementId) = 0;
    virtual void ShowInterstitialAd(const std::string& placementId) = 0;
    virtual void EnableDebugLogs() = 0;
    virtual void DisableDebugLogs() = 0;
};

}  // namespace zemlin
