#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The static door to the rewarded-video network that addresses its ads by zone. `Configure` makes the platform's
/// bridge once, for good; every other call before it is logged and dropped. The bridge's answers come back as the
/// events below; clicks are not passed on. Main thread only.
class AdColony {
public:
    static constexpr int MINIMUM_SUPPORTED_IOS_VERSION = 10;
    static constexpr int MINIMUM_SUPPORTED_ANDROID_API = 21;  ///< Declared by the network; phones below it are rare.

    /// Throws when the plug-in can't be made.
    static void Configure(const std::string& appId, const std::vector<std::string>& zoneIds);
    static bool IsSupportedOnPlatform();
    static bool CheckConfigured();
    static void LoadVideoAd(const std::string& zoneId);
    static void PlayVideoAd(const std::string& zoneId);
    static bool IsVideoExpired(const std::string& zoneId);

    static void OnInitializationFinished();
    static void OnVideoRewardCallback(bool success);
    static void OnAdClosedCallback();
    static void OnAdStartedCallback();
    static void OnAdCachingFailedCallback(const std::string& zoneId);
    static void OnAdCachingSuccessCallback(const std::string& zoneId);

    static void LogError(const std::string& message);

    static inline constinit Event<bool> onAdReward;  ///< Whether the player earned the reward.
    static inline constinit Event<> onAdClosed;
    static inline constinit Event<> onAdStarted;
    static inline constinit Event<const std::string&> onCachingFailed;   ///< The zone id.
    static inline constinit Event<const std::string&> onCachingSuccess;  ///< The zone id.
    static inline constinit Event<> onInitFinished;
};

}  // namespace zemlin
