#pragma once

#include <string>

#include "ads/AdType.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ISupersonicPlatformBridge;

/// The static door to the Supersonic network: rewarded videos, interstitials and the offer wall. Until `Init` has made
/// a bridge for the platform every call does nothing and every query answers false; only Android phones and iPhones
/// have one, and the editors stay without. The network answers with the events below, relayed unchanged from the
/// bridge. Main thread only.
class Supersonic {
public:
    static constexpr int MINIMUM_SUPPORTED_IOS_VERSION = 8;
    static constexpr int MINIMUM_SUPPORTED_ANDROID_API = 17;
    static constexpr int DISALLOWED_INTERSTITIAL_ANDROID_API = 26;

    /// Makes the bridge and starts the network on the first call; later calls change nothing, even after the
    /// network reported a failed start.
    static void Init(const std::string& appKey, const std::string& userId);
    static bool IsInitialized();
    /// The network has reported a successful start. The offer wall may have started it before the ad system did.
    static bool HasStarted();
    /// Whatever the type: iPhones from iOS 8, Android phones and the editors.
    static bool IsSupportedOnPlatform(AdType adType);

    static void ShowRewardedVideo();
    static void ShowRewardedVideo(const std::string& placementName);
    /// False until the network has reported a video, and after it reported none, without asking it.
    static bool IsRewardedVideoAvailable();
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static bool IsInterstitialPlacementCapped(const std::string& placementName);
    static void ShowInterstitial();
    static void ShowInterstitial(const std::string& placementName);
    static bool IsOfferwallAvailable();
    static void ShowOfferwall();
    /// The answer comes later, as `onOfferwallAdCredited` or `onGetOfferwallCreditsFailed`.
    static void GetOfferwallCredits();
    static void ValidateIntegration();
    static void ShouldTrackNetworkState(bool track);

    static void LogError(const std::string& message, const Object* context = nullptr);
    static void LogWarning(const std::string&, const Object* = nullptr) {}
    static void Log(const std::string&, const Object* = nullptr) {}

    static inline constinit Event<bool> onInitFinished;
    /// The network's error text.
    static inline constinit Event<const std::string&> onRewardedVideoAdShowFailed;
    static inline constinit Event<> onRewardedVideoAdOpened;
    static inline constinit Event<> onRewardedVideoAdClosed;
    /// The network's reward text, which nothing reads.
    static inline constinit Event<const std::string&> onRewardedVideoAdRewarded;
    static inline constinit Event<bool> onRewardedVideoAvailabilityChanged;
    static inline constinit Event<> onRewardedVideoAdStarted;
    static inline constinit Event<> onRewardedVideoAdEnded;
    static inline constinit Event<> onInterstitialAdReady;
    static inline constinit Event<const std::string&> onInterstitialAdLoadFailed;
    static inline constinit Event<> onInterstitialAdOpened;
    static inline constinit Event<> onInterstitialAdClosed;
    static inline constinit Event<> onInterstitialAdShowSucceeded;
    static inline constinit Event<const std::string&> onInterstitialAdShowFailed;
    static inline constinit Event<> onInterstitialAdClicked;
    /// "true" or "false".
    static inline constinit Event<const std::string&> onOfferwallAvailable;
    static inline constinit Event<> onOfferwallOpened;
    static inline constinit Event<const std::string&> onOfferwallShowFailed;
    /// A JSON object with "credits", "totalCredits" and "totalCreditsFlag".
    static inline constinit Event<const std::string&> onOfferwallAdCredited;
    static inline constinit Event<const std::string&> onGetOfferwallCreditsFailed;
    static inline constinit Event<> onOfferwallClosed;
};

}  // namespace zemlin
