#pragma once

#include <string>

#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

/// Interstitials and rewarded videos from the social network's ad plug-in: its native ads serve as interstitials. The
/// cache ids are the plug-in's placement ids. An error that names no waiting cache id fails everything of its type
/// that waits, or the video on screen.
class FacebookAdProvider : public AbstractAdProvider {
public:
    static constexpr char ID[] = "facebook";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }
    std::vector<AdType> adTypesWithClickCallbackSupport() const override { return {AdType::Interstitial}; }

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
    void OnNativeInitialize(bool success);
    void OnNativeDidLoad(const std::string& cacheID);
    void OnNativeAdError(const std::string& text);
    void OnNativeAdShown(const std::string& cacheID);
    void OnNativeAdClosed(const std::string& cacheID);
    void OnNativeAdClicked(const std::string& cacheID);
    void OnVideoDidLoad(const std::string& cacheID);
    void OnVideoError(const std::string& text);
    void OnVideoViewStarted(const std::string& cacheID);
    void OnVideoViewFinished(const std::string& cacheID);
    void OnVideoViewClosed(const std::string& cacheID);

    void Loaded(AdType adType, const std::string& cacheID);
    /// Fails the waiting request of that cache id; answers whether there was one.
    bool FailWaiting(AdType adType, const std::string& cacheID);
    /// Fails every waiting request of the type, each with the tier of the text.
    void FailAllWaiting(AdType adType, const std::string& text);
    bool isShowingVideo() const;

    bool _addedListeners = false;
    bool _videoWatched = false;  ///< The video on screen was watched to its end.
};

}  // namespace zemlin
