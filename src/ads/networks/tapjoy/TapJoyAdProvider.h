#pragma once

#include <string>
#include <vector>

#include "ads/system/AbstractAdProvider.h"

namespace zemlin {

/// Rewarded videos from the full-screen video network: each cache id is the name of one of its placements. It keeps its
/// own list of the placements that the network reported ready, and pays out when a video that reached its end
/// disappears.
class TapJoyAdProvider : public AbstractAdProvider {
public:
    static constexpr char ID[] = "tapjoy";
    /// The placement of the network's offer wall, whose answers are none of this provider's business.
    static constexpr char OFFER_WALL_PLACEMENT[] = "Offerwall";

    std::string id() const override { return ID; }
    bool supportsMulticaching() const override { return false; }

    static void LogError(const std::string& message);

protected:
    void CheckPlatformSupport(const AdProviderConfiguration& configuration) override;
    void OnInitialize(const AdProviderConfiguration& configuration) override;
    void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID) override;
    void CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID) override;
    bool HasCachedVideo(const std::string& cacheID) override;

private:
    void OnInitializeFinished(const std::string& result);
    void OnFullScreenAdSuccess(const std::string& cacheID);
    void OnFullScreenAdFail(const std::string& cacheID);
    void OnVideoError(const std::string& error);
    void OnVideoStart(const std::string& cacheID);
    void OnViewDidDisappear(const std::string& cacheID);
    void OnVideoComplete();

    bool IsVideoCacheIDValid(const std::string& cacheID);
    void RemoveOneCachedID(const std::string& cacheID);

    std::vector<std::string> _cachedIDs;  ///< Ready and not yet shown; a placement reported twice stands twice.
    bool _completedVideo = false;
    bool _addedListeners = false;
    std::vector<std::string> _allVideoCacheIDs;
};

}  // namespace zemlin
