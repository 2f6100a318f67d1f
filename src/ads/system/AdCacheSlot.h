#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/system/IAdEventListener.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"

namespace zemlin {

class AbstractAdProvider;
class IAdSettingsProvider;

/// Where one loaded ad of one type waits for a location to ask for it. It follows the current entry of its waterfall:
/// asks that entry's provider to load the entry's cache id once the provider is ready and free, watches the load with
/// a time-out, and shows the best loaded ad of the whole waterfall.
class AdCacheSlot : public AdEventListenerAdapter {
public:
    static constexpr float CHECK_TIMEOUT_INTERVAL = 0.5f;     ///< Seconds between looks at a load.
    static constexpr float INITIALIZE_WAIT_TIME_SECONDS = 5;  ///< The longest wait for a provider still starting.
    static constexpr std::string_view ONLINE_SETTINGS_KEY_SHOULD_TRAVERSE_WATERFALL_ON_SHOW =
        "should_traverse_waterfall_on_show";
    static constexpr bool DEFAULT_SHOULD_TRAVERSE_WATERFALL_ON_SHOW = true;
    static constexpr std::string_view ONLINE_SETTINGS_KEY_SHOULD_TRAVERSE_WATERFALL_FOR_IS_CACHED =
        "should_traverse_waterfall_for_is_cached";
    static constexpr bool DEFAULT_SHOULD_TRAVERSE_WATERFALL_FOR_IS_CACHED = true;

    AdCacheSlot(const AdCacheSlotInfo& info, std::string waterfallID);

    const AdCacheSlotInfo& info;
    const std::string waterfallID;

    void SetSettingsProvider(IAdSettingsProvider& settingsProvider) { _settingsProvider = &settingsProvider; }
    /// Takes the entry if its provider can serve this slot's type; else the slot has neither.
    void SetAdProvider(const std::optional<AdProviderInfo>& newProviderInfo);
    const Shared<AbstractAdProvider>& adProvider() const { return _adProvider; }
    bool hasProvider() const { return static_cast<bool>(_adProvider); }
    bool isCurrentProviderCaching() const;

    /// "null" without an entry.
    std::string GetCurrentAdProviderTier() const;
    std::string GetCacheId(const std::string& providerTier) const;
    bool IsCurrentProviderCached() const;
    /// With traversal on, any entry of the waterfall that holds this slot's ad counts.
    bool IsCached() const;
    bool Show(const AdLocationInfo& location);
    void Cache();
    /// "none" when no entry has an ad loaded.
    std::string GetHighestPriorityCachedProviderTier() const;
    /// Lowest priority first, then lowest weight.
    std::vector<AdProviderInfo> GetSortedProviderList() const;

    bool HasProviderTierCachedAdDebug(const AdProviderInfo& entry) const;
    bool IsProviderTierCachingAdDebug(const AdProviderInfo& entry) const;
    void DebugCacheAdOnProviderTier(const AdProviderInfo& entry);
    void DebugShowAdOnProviderTier(const AdProviderInfo& entry);
    std::string DebugGetCacheIdForProvider(const AdProviderInfo& entry) const { return GetCacheId(entry.providerTier); }
    std::vector<AdProviderInfo> DebugGetProviderListForSlot(const AdCacheSlotInfo& /*slotInfo*/) const {
        return GetSortedProviderList();
    }

    void StartedCachingAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                          const AdCacheSlotInfo& slot) override;
    void ChangedProvider(AdType adType, const std::optional<AdProviderInfo>& newProviderInfo,
                         const std::string& changedWaterfallID) override;
    void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                     const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FinishedWatchingVideo(const std::string& providerID, const std::string& providerTier,
                               const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;

private:
    bool IsMyProvider(const std::string& providerID) const;
    void EnsureIsCached(const std::string& providerID, const AdCacheSlotInfo& slot);
    /// The first entry, in sorted order, whose provider has this slot's ad of it loaded.
    std::optional<AdProviderInfo> FirstLoadedEntry() const;
    bool IsStarting() const;
    bool IsBusy() const;

    Routine WaitThenLoad();
    Routine WaitWhileBusy(float limit);
    Routine WatchLoad();

    IAdSettingsProvider* _settingsProvider = nullptr;
    Shared<AbstractAdProvider> _adProvider;
    std::optional<AdProviderInfo> _adProviderInfo;
    RoutineHandle _unavailableCoroutine;
    RoutineHandle _cacheCoroutine;
    bool _shouldRestartIsCachingCheck = false;  ///< Another slot's load on this provider began or ended meanwhile.
};

}  // namespace zemlin
