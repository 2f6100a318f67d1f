#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The callback kinds of the network's plug-in. Each carries the placement id.
using MobVistaVideoShowEvent = Event<const std::string&>;
using MobVistaVideoAdShowFailedEvent = Event<const std::string&>;
using MobVistaVideoAdCloseEvent = Event<const std::string&>;
using MobVistaVideoAdWatchedEvent = Event<const std::string&>;
using MobVistaVideoLoadFailedEvent = Event<const std::string&>;
using MobVistaVideoLoaded = Event<const std::string&>;
using MobVistaVideoAdClicked = Event<const std::string&>;

/// What each platform's bridge to the video and interstitial network's own plug-in offers. Every callback message
/// carries the placement id, and raises one of these events with it.
class IMobVistaPlatformBridge {
public:
    virtual ~IMobVistaPlatformBridge() = default;

    MobVistaVideoShowEvent onVideoShow;
    MobVistaVideoAdShowFailedEvent onVideoAdShowFailed;  ///< With an error text in place of the placement.
    MobVistaVideoAdCloseEvent onVideoAdClose;
    MobVistaVideoAdWatchedEvent onVideoAdWatched;
    MobVistaVideoLoadFailedEvent onVideoLoadFailed;
    MobVistaVideoLoaded onVideoLoaded;
    MobVistaVideoAdClicked onVideoAdClicked;
    MobVistaVideoShowEvent onInterstitialShow;
    MobVistaVideoAdShowFailedEvent onInterstitialAdShowFailed;
    MobVistaVideoAdCloseEvent onInterstitialAdClose;
    MobVistaVideoAdWatchedEvent onInterstitialAdWatched;
    MobVistaVideoLoadFailedEvent onInterstitialLoadFailed;
    MobVistaVideoLoaded onInterstitialLoaded;
    MobVistaVideoAdClicked onInterstitialAdClicked;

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
