#pragma once

#include "ads/system/AbstractAdProvider.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

/// Interstitials and rewarded videos from the Chartboost network, whose locations are the ad system's cache ids. A
/// load's answer goes to the slot that asked for that location; a video pays out when it completed before it was
/// dismissed.
class ChartboostAdProvider final : public AbstractAdProvider {
public:
    static void Describe(TypeBuilder<ChartboostAdProvider>& type);

    static constexpr char ID[] = "chartboost";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }
    std::vector<AdType> adTypesWithClickCallbackSupport() const override {
        return {AdType::Video, AdType::Interstitial};
    }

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
    void AddListeners();
    void Loaded(AdType adType, const std::string& cacheID);
    void LoadFailed(AdType adType, const std::string& cacheID);
    void StartCaching(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID);

    bool _addedListeners = false;
    bool _completedRewardedVideo = false;
};

}  // namespace zemlin
