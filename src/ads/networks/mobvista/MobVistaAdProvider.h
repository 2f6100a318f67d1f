#pragma once

#include <string>

#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

/// Rewarded videos and interstitials from the network that asks its own plug-in whether a placement is ready: the cache
/// ids are its placement ids. It counts as started as soon as the network has been told to start. The answers on the
/// video side take their ad type from the slot of the request or show, so an interstitial answered there keeps its
/// type.
class MobVistaAdProvider : public AbstractAdProvider {
public:
    static constexpr char ID[] = "mobvista";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }
    std::vector<AdType> adTypesWithClickCallbackSupport() const override { return {AdType::Video}; }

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
    void Subscribe();

    void OnVideoLoaded(const std::string& cacheID);
    void OnVideoLoadFailed(const std::string& cacheID);
    void OnVideoShow(const std::string& cacheID);
    void OnVideoAdClose(const std::string& cacheID);
    void OnVideoAdWatched(const std::string& cacheID);
    void OnVideoAdClicked(const std::string& cacheID);
    void OnVideoAdShowFailed(const std::string& error);
    void OnInterstitialLoaded(const std::string& cacheID);
    void OnInterstitialLoadFailed(const std::string& cacheID);
    void OnInterstitialShow(const std::string& cacheID);
    void OnInterstitialAdClose(const std::string& cacheID);
    void OnInterstitialAdWatched(const std::string& cacheID);
    void OnInterstitialAdClicked(const std::string& unitId);
    void OnInterstitialAdShowFailed(const std::string& error);

    bool _addedListeners = false;
};

}  // namespace zemlin
