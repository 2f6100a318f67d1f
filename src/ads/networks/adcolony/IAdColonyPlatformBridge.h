#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's bridge to the video network's plug-in offers. The plug-in answers on the scene object
/// "AdColonyBridgeReceiver", and each answer raises one of these events.
class IAdColonyPlatformBridge {
public:
    static constexpr char CALLBACK_RECEIVER_NAME[] = "AdColonyBridgeReceiver";

    virtual ~IAdColonyPlatformBridge() = default;

    Event<> onInitFinished;
    Event<const std::string&> onCachingFailed;   ///< The zone id.
    Event<const std::string&> onCachingSuccess;  ///< The zone id.
    Event<bool> onReward;                        ///< Whether the player earned the reward.
    Event<> onAdClosed;
    Event<> onAdStarted;
    Event<> onAdClicked;

    virtual void Configure(const std::string& appId, const std::vector<std::string>& zoneIds) = 0;
    virtual void PlayVideoAd(const std::string& zoneId) = 0;
    virtual bool IsVideoExpired(const std::string& zoneId) = 0;
    virtual void LoadAd(const std::string& zoneId) = 0;
};

}  // namespace zemlin
