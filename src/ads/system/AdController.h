#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/InterstitialStats.h"
#include "ads/system/AdCacheSlot.h"
#include "ads/system/PriorityList.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"

namespace zemlin {

class AbstractAdProvider;
class IAdSettingsProvider;

/// The engine of the ad system: builds the cache slots and their waterfalls, keeps the slots loaded, and decides for
/// each location that asks whether an ad may show there now, under the interstitial caps and intervals.
///
/// Provider failures reach it through its `EventHandler` and count against the current waterfall entry; once the
/// entry has failed as often as the settings allow, its waterfall moves on and the slot loads again at once. A periodic
/// check asks one unloaded slot of each pool per round while no ad is on screen. Main thread only.
class AdController : public Object {
public:
    static constexpr int DEFAULT_NUMBER_OF_VIDEO_ADS_TO_CACHE = 2;
    static constexpr int DEFAULT_NUMBER_OF_INTERSTITIALS_TO_CACHE = 1;
    static constexpr float DEFAULT_AD_EXPIRY_MIN_CHECK_INTERVAL = 10;  ///< Seconds of game time.
    static constexpr float DEFAULT_AD_EXPIRY_MAX_CHECK_INTERVAL = 30;
    static constexpr std::string_view ONLINE_SETTINGS_KEY_AD_MIN_EXPIRY_CHECK_INTERVAL = "ad_expiry_min_check_interval";
    static constexpr std::string_view ONLINE_SETTINGS_KEY_AD_MAX_EXPIRY_CHECK_INTERVAL = "ad_expiry_max_check_interval";

    static float adExpiryMinCheckInterval();
    static float adExpiryMaxCheckInterval();

    /// Turns the providers' failures into waterfall moves, and keeps the interstitial counts.
    class EventHandler : public AdEventListenerAdapter {
    public:
        explicit EventHandler(AdController& controller) : _controller(&controller) {}

        void ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                      const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
        void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
        void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                            const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
        void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                             const AdCacheSlotInfo& slot) override;
        void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                             const AdCacheSlotInfo& slot) override;
        void FailedToInitAdProvider(const std::string& providerID) override;

    private:
        AdController* _controller;
    };

    AdController(IAdSettingsProvider& settings, const std::vector<const AdCacheSlotInfo*>& adCacheSlots,
                 Shared<InterstitialStats> interstitialStats);

    /// On the providers' channel and on this controller's own list.
    void AddEventListener(Shared<IAdEventListener> listener);
    void RemoveEventListener(const IAdEventListener* listener);
    void UpdateInterstitialStats(Shared<InterstitialStats> stats) { _interstitialStats = std::move(stats); }

    /// One slot, or every slot that needs it.
    void Cache(const AdCacheSlotInfo* specificCacheSlot = nullptr);
    bool Show(const AdLocationInfo& location);
    bool IsCached(const AdLocationInfo& location);
    std::vector<Shared<AdCacheSlot>> GetCachedSlots(AdType adType) const;
    bool IsCaching(const AdCacheSlotInfo& slot) const;
    bool GetAvailabilityForLocation(const std::string& locationID);
    bool GetAvailabilityForAdCacheSlot(const std::string& cacheSlotId);
    bool AreInterstitialsAllowed() const;
    unsigned GetGracePeriodValue() const;
    bool HasPriorityListWrapped(const std::string& cacheSlotId) const;
    std::optional<std::vector<AdProviderInfo>> GetProvidersForCacheSlot(const AdCacheSlot& slot) const;
    Shared<AbstractAdProvider> GetCurrentProvider(const AdCacheSlot& slot);
    std::optional<AdProviderInfo> GetCurrentProviderInfo(const AdCacheSlot& slot);
    std::string GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot);
    std::string GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot) const;
    std::string GetHighestPriorityCachedProviderTierForSlot(const AdCacheSlotInfo& slot) const;
    std::string GetNextProviderInWaterfall(const AdLocationInfo& location) const;
    void ChangeToNextProvider();
    std::string GetInfo() const;

    void SetDebugPriorityListVersion(AdType adType, const std::string& version);
    OrderedMap<std::string, bool> GetDebugProviderListState(AdType adType);
    bool IsCachedDebug(const AdCacheSlotInfo& slot) const;
    bool IsProviderCachedDebug(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const;
    bool IsProviderCachingDebug(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const;
    void DebugShowAdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot);
    void DebugCacheAdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot);
    std::string DebugGetCacheIdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const;
    std::vector<AdProviderInfo> DebugGetProviderListForSlot(const AdCacheSlotInfo& slot) const;
    void DebugShowAdOnSlot(const AdCacheSlotInfo& slot);
    void DebugCacheAdOnSlot(const AdCacheSlotInfo& slot);

    bool allowReCacheOnFail = true;  ///< A failure that moves a waterfall on loads the slot again at once.

private:
    /// The slots of one type, and which of them shows next.
    struct CacheList {
        AdType adType;
        std::vector<Shared<AdCacheSlot>> list;
        int capacity;
        int _slotToShowNext = 0;

        int count() const { return static_cast<int>(list.size()); }
        const Shared<AdCacheSlot>& GetSlotToShow() const { return list[_slotToShowNext]; }
        void AdvanceShowPointer() { _slotToShowNext = _slotToShowNext + 1 >= count() ? 0 : _slotToShowNext + 1; }
    };

    CacheList* PoolOf(AdType adType);
    const CacheList* PoolOf(AdType adType) const;
    Shared<AdCacheSlot> GetAdCacheSlotFromID(const std::string& id) const;
    Shared<AdCacheSlot> FindSlot(const std::string& id) const;
    PriorityList* ListOf(const std::string& waterfallID) const;
    void CreatePriorityListForID(const std::string& waterfallID, AdType adType, const AdCacheSlotInfo& slot);
    void UpdatePriorityListForID(const std::string& waterfallID, AdType adType, const AdCacheSlotInfo& slot);
    bool HasPriorityListChanged(const AdCacheSlot& slot);
    bool MayShowInterstitial();
    bool HasTimeBetweenInterstitialsPassed(const AdLocationInfo& location);
    void HandleFail(const std::string& providerID, const std::string& providerTier, const AdCacheSlotInfo& slot);
    void RecordInterstitialTime(const AdLocationInfo& location);
    void RestartCheckCaches();
    template <class Method, class... Args>
    void RaiseToListeners(Method method, const Args&... args);
    Routine CheckCaches();

    IAdSettingsProvider* _settings;
    std::vector<Shared<AdCacheSlot>> _adCacheSlots;
    std::vector<CacheList> _cacheLists;
    OrderedMap<std::string, std::unique_ptr<PriorityList>> _idToPriorityList;
    DateTime _timeOfLastInterstitial;  ///< Device local time.
    OrderedMap<const AdLocationInfo*, DateTime> _timeOfLastAdAtLocation;
    Shared<InterstitialStats> _interstitialStats;
    std::vector<Shared<IAdEventListener>> _eventListeners;
    RoutineHandle _checkCachesCoroutine;
};

}  // namespace zemlin
