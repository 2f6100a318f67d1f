#pragma once

#include <memory>

#include "ads/system/AbstractAdProvider.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

class SuperAwesomeAdBridge;
class SuperAwesomeMethodInvoker;

/// Rewarded videos and interstitials from the SuperAwesome network, over the generic bridge. It counts as started as
/// soon as it has told the native side to start, and every callback is forwarded with the slot and location of the
/// latest show. The cache id is the network's placement id.
class SuperAwesomeAdProvider final : public AbstractAdProvider {
public:
    static void Describe(TypeBuilder<SuperAwesomeAdProvider>& type);

    static constexpr char ID[] = "superawesome";
    static constexpr bool ENABLE_TEST_ADS = false;
    static constexpr int MIN_SUPPORTED_IOS_VERSION = 8;
    static constexpr int MIN_SUPPORTED_ANDROID_API_VERSION = 16;
    /// Of the screen's pixels on each side, for the ads' own frame.
    static constexpr double AD_SIZE_FRACTION = 0.8;

    SuperAwesomeAdProvider();
    ~SuperAwesomeAdProvider() override;

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }

    /// iPhones from iOS 8 and Android phones from API level 16.
    static bool IsSupportedOnPlatform();
    /// Does nothing while test ads are switched off.
    void UpdateTestAdsState();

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
    void AddListenersIfNotAdded();

    std::unique_ptr<SuperAwesomeAdBridge> _superAwesomeAdBridge;
    SuperAwesomeMethodInvoker* _superAwesomeMethodInvoker = nullptr;
    bool _addedListeners = false;
};

}  // namespace zemlin
