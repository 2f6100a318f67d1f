#pragma once

#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "ads/system/IAdEventListener.h"
#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Hears the ad system's events and sends their flow through `AdTrackingSystemLogger`: what became of each caching and
/// each ad shown. It remembers why the last caching of any slot brought no ad, so that a video button that finds none
/// can say why, and whether the ad on screen was watched to its end or clicked.
///
/// The ad facade makes the one logger when it starts and adds it to the controller's listeners, right after itself.
/// Main thread only.
class AdSystemEventLogger : public AdEventListenerAdapter {
public:
    ENGINE_NESTED_ENUM(CacheFailSource, NoFail = 0, Timeout = 1, Waterfall = 2, CacheFail = 3);
    ENGINE_NESTED_ENUM(AdState, ShownButNotFinished = 0, ShownAndFinished = 1, NotShown = 2);

    static constexpr char FLOW_ATTEMPT_TO_SHOW_AD[] = "Attempt to show ad";
    static constexpr char FLOW_RESULT_OF_AD_SHOWN[] = "Result of ad shown";

    /// Registers itself with `AdTrackingSystemLogger`.
    AdSystemEventLogger();
    ~AdSystemEventLogger() override;

    void ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void CachedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, bool wasAlreadyCached) override;
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void PriorityListWrapped(const std::string& waterfallID) override;
    void ClickedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                   const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FinishedWatchingVideo(const std::string& providerID, const std::string& providerTier,
                               const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                     const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;

    /// As the facade answers them.
    std::string GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot) const;
    std::string GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot) const;
    std::string GetIdOfAdlocationBeingShown() const;

    /// "VideoFinishedClosed", "VideoEarlyNoClickInfo", "InterstitialClicked".
    std::string ShownResult(AdType adType, bool providerReportsClicks) const;

    bool clicked = false;
    CacheFailSource cacheFailSource = CacheFailSource::NoFail;
    AdState adState = AdState::ShownButNotFinished;

private:
    /// Whether the provider's network tells of clicks on that type; without that, an ad closed unclicked may have
    /// been clicked all the same. False for an id that no provider answers to.
    static bool ProviderReportsClicks(const std::string& providerID, AdType adType);

    std::string CacheResult(const std::string& result, const AdCacheSlotInfo& slot,
                            const std::string& providerTier) const;
};

}  // namespace zemlin
