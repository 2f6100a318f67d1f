#pragma once

#include <string>
#include <vector>

#include "ads/system/AbstractAdProvider.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"

namespace zemlin {

class DebugAdGUI;
class NewComponent;

/// A provider that serves no real ads: it takes a second to "load" each, and shows it as a plain full-screen box. It
/// stands in under the id of the network it replaces, so that waterfalls, payouts and analytics all run without one.
class DebugAdProvider : public AbstractAdProvider {
public:
    static constexpr int DEVICE_CLOSE_BUTTON_SIZE = 150;  ///< Pixels, outside the editor.
    static constexpr int DEVICE_TEXT_FONT_SIZE = 60;      ///< Pixels, outside the editor.
    static constexpr float SIMULATED_CACHE_TIME = 1.0f;   ///< Seconds of real time.
    static constexpr bool simulateErrors = false;

    // For testers.
    static inline bool forceNextCacheToFail = false;  ///< The next load of either type fails.
    static inline bool forceCacheToFail = false;      ///< Every video load fails.

    DebugAdProvider(std::string id, bool supportsMulticaching);

    std::string id() const override { return _id; }
    bool supportsMulticaching() const override { return _supportsMulticaching; }
    /// An id with "fail-provider" in it never starts, nor shows.
    bool errorHappened() const;
    const Ref<DebugAdGUI>& adGUI() const { return _adGUI; }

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
    std::vector<std::string>& CachedOf(AdType adType) {
        return adType == AdType::Video ? _cachedVideos : _cachedInterstitials;
    }
    bool& IsCachingOf(AdType adType) { return adType == AdType::Video ? _isCachingVideo : _isCachingInterstitial; }
    void Load(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID);
    Routine SimulateLoad(AdType adType, const AdCacheSlotInfo* slot, std::string cacheID);
    void Show(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID);
    void OnFinishedWatchingVideo();
    void OnDismissedAd(AdType adType);

    std::string _id;
    bool _supportsMulticaching;
    std::vector<std::string> _cachedInterstitials;
    std::vector<std::string> _cachedVideos;
    bool _isCachingInterstitial = false;
    bool _isCachingVideo = false;
    Ref<DebugAdGUI> _adGUI;
    Ref<NewComponent> _interstitialRunner;
    Ref<NewComponent> _videoRunner;
};

}  // namespace zemlin
