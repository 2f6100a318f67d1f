#pragma once

#include <string>

#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

/// Interstitials and rewarded videos from the network that serves both as one kind of ad: the cache ids are its
/// placement ids, and one show slot serves both types. It pays out a dismissal that followed the reward.
class InMobiAdProvider : public AbstractAdProvider {
public:
    static constexpr char ID[] = "inmobi";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }

    static void LogError(const std::string& message);

protected:
    void CheckPlatformSupport(const AdProviderConfiguration& configuration) override;
    void OnInitialize(const AdProviderConfiguration& configuration) override;
    void ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                          const std::string& cacheID) override;
    void CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID) override;
    void CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    bool HasCachedVideo(const std::string& cacheID) override;
    bool HasCachedInterstitial(const std::string& cacheID) override;

private:
    void Cache(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID);
    void Show(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID);

    void OnInitSuccessfully(const std::string& text);
    void OnCacheAd(const std::string& cacheID);
    void OnFailToLoadAd(const std::string& cacheID);
    void OnWillShowAd(const std::string& cacheID);
    void OnCompleteIncentive(const std::string& text);
    void OnDismissAd(const std::string& cacheID);
    void OnFailToDisplayAd(const std::string& text);

    bool _completedVideo = false;  ///< The ad on screen earned its reward.
    bool _addedListeners = false;
};

}  // namespace zemlin
