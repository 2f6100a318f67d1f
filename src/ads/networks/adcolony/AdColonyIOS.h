/*
 * Declares the iPhone side of the video-ad bridge, which keeps no native object of its own: calls
 * go to a library by name, and private callbacks raise the inherited events. No callback here
 * brings a reward answer, so the close handler supplies it.
 */
#pragma once

#include "ads/networks/adcolony/IAdColonyPlatformBridge.h"
#include "ads/networks/bridge/PlatformBridge.h"
#include "engine/scene/Component.h"

namespace zemlin {

/// The video network's plug-in library on an iPhone. There, closing an ad also earns its reward.
class AdColonyIOS : public Component, public IAdColonyPlatformBridge, public PlatformBridge<AdColonyIOS> {
public:
    static void Describe(TypeBuilder<AdColonyIOS>& type);

    static constexpr char NATIVE_LIBRARY[] = "AdColonyPlugin";
    // Goes to the plug-in as the last argument of Configure, so a change takes effect at the next
    // Configure call.
    static constexpr bool DEBUG_LOGS_ENABLED = false;

    static constexpr char LOG_PREFIX[] = "AdColonyIOS: ";

    void Configure(const std::string& appId, const std::vector<std::string>& zoneIds) override;
    void PlayVideoAd(const std::string& zoneId) override;
    bool IsVideoExpired(const std::string& zoneId) override;
    void LoadAd(const std::string& zoneId) override;

private:
    void _callback_onInitFinished() { onInitFinished.Raise(); }
    void _callback_onAdLoadedSuccess(const std::string& zoneId) { onCachingSuccess.Raise(zoneId); }
    void _callback_onAdLoadedFailed(const std::string& zoneId) { onCachingFailed.Raise(zoneId); }
    void _callback_onAdStarted() { onAdStarted.Raise(); }
    void _callback_onAdClosed();
    void _callback_onAdClicked() { onAdClicked.Raise(); }
};

}  // namespace zemlin
