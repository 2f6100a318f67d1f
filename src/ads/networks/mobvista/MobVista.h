#pragma once

#include <string>

#include "ads/networks/mobvista/IMobVistaPlatformBridge.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The static door to the video and interstitial network. `Initialize` makes the platform's bridge, starts the network
/// with the player's consent and switches its debug logs off, all at once; it waits for no answer. Every later call is
/// passed on as it stands. The bridge's answers come back as the events below, each with the placement id. Main
/// thread only.
class MobVista {
public:
    static constexpr int UNSUPPORTED_ANDROID_API = 21;  ///< The network misbehaves on this one Android version.

    static bool isSupportedOnPlatform();
    static bool isInterstitialSupportedOnPlatform();

    /// Throws on a platform without a bridge, or when the plug-in can't be made.
    static void Initialize(const std::string& appId, const std::string& sdkKey);
    static void LoadFullScreenAd(const std::string& placementId);
    static void ShowFullScreenAd(const std::string& placementId);
    static bool IsFullScreenAdLoaded(const std::string& placementId);
    static void LoadInterstitialAd(const std::string& placementId);
    static void ShowInterstitialAd(const std::string& placementId);
    static bool IsInterstitialAdLoaded(const std::string& placementId);

    static void OnVideoShow(const std::string& id) { onVideoShow.Raise(id); }
    static void OnVideoAdShowFailed(const std::string& id) { onVideoAdShowFailed.Raise(id); }
    static void OnVideoAdClose(const std::string& id) { onVideoAdClose.Raise(id); }
    static void OnVideoAdWatched(const std::string& id) { onVideoAdWatched.Raise(id); }
    static void OnVideoLoadFailed(const std::string& id) { onVideoLoadFailed.Raise(id); }
    static void OnVideoLoaded(const std::string& id) { onVideoLoaded.Raise(id); }
    static void OnVideoAdClicked(const std::string& id) { onVideoAdClicked.Raise(id); }
    static void OnInterstitialShow(const std::string& id) { onInterstitialShow.Raise(id); }
    static void OnInterstitialAdShowFailed(const std::string& id) { onInterstitialAdShowFailed.Raise(id); }
    static void OnInterstitialAdClose(const std::string& id) { onInterstitialAdClose.Raise(id); }
    static void OnInterstitialAdWatched(const std::string& id) { onInterstitialAdWatched.Raise(id); }
    static void OnInterstitialLoadFailed(const std::string& id) { onInterstitialLoadFailed.Raise(id); }
    static void OnInterstitialLoaded(const std::string& id) { onInterstitialLoaded.Raise(id); }
    static void OnInterstitialAdClicked(const std::string& id) { onInterstitialAdClicked.Raise(id); }

    static void LogError(const std::string& message);

    static inline constinit MobVistaVideoShowEvent onVideoShow;
    static inline constinit MobVistaVideoAdShowFailedEvent onVideoAdShowFailed;
    static inline constinit MobVistaVideoAdCloseEvent onVideoAdClose;
    static inline constinit MobVistaVideoAdCloseEvent onVideoAdWatched;
    static inline constinit MobVistaVideoLoadFailedEvent onVideoLoadFailed;
    static inline constinit MobVistaVideoLoaded onVideoLoaded;
    static inline constinit MobVistaVideoAdClicked onVideoAdClicked;
    static inline constinit MobVistaVideoShowEvent onInterstitialShow;
    static inline constinit MobVistaVideoAdShowFailedEvent onInterstitialAdShowFailed;
    static inline constinit MobVistaVideoAdCloseEvent onInterstitialAdClose;
    static inline constinit MobVistaVideoAdCloseEvent onInterstitialAdWatched;
    static inline constinit MobVistaVideoLoadFailedEvent onInterstitialLoadFailed;
    static inline constinit MobVistaVideoLoaded onInterstitialLoaded;
    static inline constinit MobVistaVideoAdClicked onInterstitialAdClicked;
};

}  // namespace zemlin
