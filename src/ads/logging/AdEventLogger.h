#pragma once

#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "ads/system/IAdEventListener.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Sends the waterfall's own analytics, the events named "AdSystem2.0_...": what each provider tier did at each
/// location and cache slot, how long caching took, the interstitial caps reached and the waterfalls that ran to their
/// end. Caching times leave out the time that the game spent paused.
///
/// The ad facade makes the one logger when it starts and adds it last to the controller's listeners, after the
/// controller's own event handler. Main thread only.
class AdEventLogger : public AdEventListenerAdapter {
public:
    static constexpr char EVENT_INTERSTITIAL_PROVIDER_REQUEST[] = "AdSystem2.0_Interstitial Providers Request";
    static constexpr char EVENT_INTERSTITIAL_PROVIDER_SHOW[] = "AdSystem2.0_Interstitial Providers Show";
    static constexpr char EVENT_INTERSTITIAL_SHOW_DAILY_LIMIT_REACHED[] =
        "AdSystem2.0_Interstitials Show Daily Limit Reached";
    static constexpr char EVENT_INTERSTITIAL_SHOW_HOURLY_LIMIT_REACHED[] =
        "AdSystem2.0_Interstitials Show Hourly Limit Reached";
    static constexpr char EVENT_INTERSTITIAL_SHOW_NEW_USER_LIMIT_REACHED[] =
        "AdSystem2.0_Interstitials Show New User Limit Reached";
    static constexpr char EVENT_INTERSTITIAL_SHOW_TIME_BETWEEN_ADS_LIMIT_REACHED[] =
        "AdSystem2.0_Interstitials Show Time Between Ads Limit Reached";
    static constexpr char EVENT_VIDEOADS_CACHE_REQUEST_ENDED[] = "AdSystem2.0_VideoAds Cache Request Ended";
    static constexpr char EVENT_VIDEOADS_PROVIDER_SHOW[] = "AdSystem2.0_VideoAds Providers Show";
    static constexpr char EVENT_VIDEOADS_FAILED_TO_SHOW[] = "AdSystem2.0_Failed To Show Video Provider";
    static constexpr char EVENT_ADS_CACHING_TIME[] = "AdSystem2.0_Ads Caching Time";
    static constexpr char EVENT_FAILED_TO_INITIALIZE_PROVIDER[] = "AdSystem2.0_Failed To Initialize Provider";
    static constexpr char EVENT_END_OF_WATERFALL[] = "AdSystem2.0_End of waterfall";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_REQUEST_SUCCESS[] = "Request Success";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_REQUEST_FAILED[] = "Request Failed";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_REQUEST_TIMEOUT[] = "Request TimeOut";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_REQUEST_FAILED_TO_SHOW[] = "Request Failed To Show";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_SHOW_AD[] = "Show Ad";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_CLICK[] = "Click";
    static constexpr char EVENT_ARGVALUE_INTERSTITIAL_DISMISSED[] = "Dismissed Ad";
    static constexpr char EVENT_ARGKEY_INTERSTITIAL_LIMIT[] = "Limit";
    static constexpr char EVENT_ARGVALUE_VIDEO_REQUEST_SUCCESS[] = "Success";
    static constexpr char EVENT_ARGVALUE_VIDEO_REQUEST_FAILED[] = "Failed";
    static constexpr char EVENT_ARGVALUE_VIDEO_REQUEST_TIMEDOUT[] = "Timedout";
    static constexpr char EVENT_ARGVALUE_VIDEO_SHOW_START[] = "Video starts";
    static constexpr char EVENT_ARGVALUE_VIDEO_SHOW_COMPLETE[] = "Video completes";
    static constexpr char EVENT_ARGVALUE_VIDEO_SHOW_CLICKED[] = "Video clicked";
    static constexpr char EVENT_ARGVALUE_VIDEO_SHOW_FAILED[] = "Video failed to show";
    static constexpr char EVENT_ARGKEY_PROVIDER_RESULT[] = "{0}_{1} Result";
    static constexpr char EVENT_ARGKEY_PROVIDER_FAILED[] = "{0} Fails";
    static constexpr char EVENT_ARGVALUE_PROVIDER[] = "Provider";
    static constexpr char EVENT_ARGKEY_CACHE_TIME[] = "{0}{1}{2} Time";
    static constexpr char EVENT_ARGVALUE_WATERFALL_INTEGER[] = "Integer";
    static constexpr char EVENT_ARGKEY_WATERFALL_COUNT[] = "{0}_{1}";
    /// Wraps of one waterfall beyond this are counted together.
    static constexpr int WATERFALL_COUNT_LIMIT = 20;

    /// A caching under way in one slot.
    struct CacheAttemptInfo {
        AdType adType = AdType::Video;
        std::string providerID;
        std::string providerTier;
        DateTime startCacheTime;  ///< Device local time.
        Duration timePaused;
    };

    /// Subscribes to the game's pauses for good.
    AdEventLogger();

    /// Seconds to the nearest half, a tie to the even half, as text: "2.5", "3", "0.5".
    static std::string HalfSeconds(Duration duration);

    void ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void CachedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, bool wasAlreadyCached) override;
    void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                     const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void StartedCachingAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                          const AdCacheSlotInfo& slot) override;
    void FinishedWatchingVideo(const std::string& providerID, const std::string& providerTier,
                               const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToInitAdProvider(const std::string& providerID) override;
    void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void ClickedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                   const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void ReachedDailyInterstitialLimit(int limit) override;
    void ReachedHourlyInterstitialLimit(int limit) override;
    void ReachedNewUserInterstitialLimit(int limit) override;
    void ReachedTimeBetweenAdsInterstitialLimit(int limit) override;
    void PriorityListWrapped(const std::string& waterfallID) override;

private:
    void Paused();
    void Resumed();

    /// Sends the time that the slot's caching took and forgets it, if the attempt on record is of that type and tier.
    void LogCachingTime(AdType adType, const std::string& providerTier, const AdCacheSlotInfo& slot,
                        const std::string& status);
    /// Interstitials go to one event and value, every other type to the other.
    void LogCacheEnd(AdType adType, const std::string& providerTier, const AdCacheSlotInfo& slot,
                     const char* interstitialValue, const char* videoValue);

    OrderedMap<const AdCacheSlotInfo*, CacheAttemptInfo> _cacheInfo;
    OrderedMap<std::string, int> _priorityListIterationCounter;
    DateTime _onPauseTime;
    std::string EVENT_ARGKEY_WATERFALL_ABOVE_LIMIT;
};

}  // namespace zemlin
