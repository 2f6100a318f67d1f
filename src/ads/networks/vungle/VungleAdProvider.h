#pragma once

#include <memory>

#include "ads/system/AbstractAdProvider.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

class AdBridgeMethodInvoker;
class VungleAdBridge;

/// Rewarded videos from the Vungle network, over the generic bridge. The cache id is the network's placement id. It
/// stays initialising until the native side answers "initialize".
class VungleAdProvider final : public AbstractAdProvider {
public:
    static void Describe(TypeBuilder<VungleAdProvider>& type);

    static constexpr char ID[] = "vungle";
    static constexpr int MIN_SUPPORTED_IOS_VERSION = 8;
    static constexpr int MIN_SUPPORTED_KINDLE_API = 22;

    VungleAdProvider();
    ~VungleAdProvider() override;

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }
    std::vector<AdType> adTypesWithClickCallbackSupport() const override { return {AdType::Video}; }

    /// iPhones from iOS 8, Android phones, and Kindle devices from their API level 22.
    static bool IsSupportedOnPlatform();

protected:
    void CheckPlatformSupport(const AdProviderConfiguration& configuration) override;
    void OnInitialize(const AdProviderConfiguration& configuration) override;
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID) override;
    void CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    bool HasCachedVideo(const std::string& cacheID) override;

private:
    void AddListeners();
    void OnAdLoaded(const std::string& cacheID, AdType adType);
    void OnAdLoadFailed(const std::string& cacheID, AdType adType);
    void OnAdShowed(const std::string& cacheID, AdType adType);
    void OnAdClicked(const std::string& cacheID, AdType adType);
    void OnAdWatched(const std::string& cacheID, AdType adType);
    void OnAdClosed(const std::string& cacheID, AdType adType);

    bool _addedListeners = false;
    std::unique_ptr<VungleAdBridge> _vungleAdBridge;
    AdBridgeMethodInvoker* _vungleMethodInvoker = nullptr;
};

}  // namespace zemlin
