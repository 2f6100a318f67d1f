#pragma once

#include "ads/system/AbstractAdProvider.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

/// Rewarded videos and interstitials from the Supersonic network; its cache ids are the network's placement names.
/// The network loads videos by itself and reports whether one is there, which answers every video slot that waits;
/// a video pays out when its reward came before it closed. The offer wall goes past the provider.
class SupersonicAdProvider final : public AbstractAdProvider {
public:
    static void Describe(TypeBuilder<SupersonicAdProvider>& type);

    static constexpr char ID[] = "supersonic";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }
    std::vector<AdType> adTypesWithClickCallbackSupport() const override { return {AdType::Interstitial}; }

protected:
    void CheckPlatformSupport(const AdProviderConfiguration& configuration) override;
    void OnInitialize(const AdProviderConfiguration& configuration) override;
    void OnCacheTimeout(AdType adType, const AdCacheSlotInfo& slot) override;
    void ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                          const std::string& cacheID) override;
    void CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID) override;
    void CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    bool HasCachedVideo(const std::string& cacheID) override;
    bool HasCachedInterstitial(const std::string& cacheID) override;

private:
    void AddListeners();
    void OnRewardedVideoAvailabilityChanged(bool available);
    void OnRewardedVideoAdClosed();
    void OnInterstitialLoaded(bool success);
    /// The recorded slots of that type, in the order they were recorded, taken out of the record.
    std::vector<const AdCacheSlotInfo*> TakeRecordedSlots(AdType adType);

    bool _addedListeners = false;
    bool _videoWatched = false;
    bool _isVideoCaching = false;
};

}  // namespace zemlin
