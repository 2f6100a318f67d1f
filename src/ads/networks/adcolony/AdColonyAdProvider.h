#pragma once

#include <set>
#include <string>

#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

/// Rewarded videos from the network that addresses its ads by zone: the cache ids are its zone ids. It reports a show
/// as started the moment it asks for it, and pays out on a close that followed a reward.
class AdColonyAdProvider : public AbstractAdProvider {
public:
    static constexpr char ID[] = "adcolony";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }

    bool IsVideoExpired(const std::string& zoneId) const;

protected:
    void CheckPlatformSupport(const AdProviderConfiguration& configuration) override;
    void OnInitialize(const AdProviderConfiguration& configuration) override;
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& zoneId) override;
    void CacheVideo(const AdCacheSlotInfo& slot, const std::string& zoneId) override;
    bool HasCachedVideo(const std::string& zoneId) override;

private:
    static void LogError(const std::string& message);

    void AdStarted();
    void OnInitFinished();
    void OnAdReward(bool success);
    void OnAdClosed();
    void OnCachingSuccess(const std::string& zoneId);
    void OnCachingFailed(const std::string& zoneId);

    bool _addedListeners = false;
    bool _receivedReward = false;  ///< For the ad on screen.
    std::set<std::string> _availableVideos;
};

}  // namespace zemlin
