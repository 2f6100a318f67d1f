#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "ads/system/IAdEventListener.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"

namespace zemlin {

class IAdSettingsProvider;

/// One ad network, as the ad core sees it: started once, asked to load and show by cache id, and reporting through one
/// shared channel. Every network bridge derives from it, and so does the simulated provider.
///
/// A subclass records the cache id with its slot before it raises `StartedCachingAd`, reports the load's result with
/// the tier recorded for that cache id, and reports a show with the slot and location that it stored when it was asked.
/// Providers sit at the front of the channel once started, so their loading flag is settled before anyone else hears.
class AbstractAdProvider : public AdEventListenerAdapter {
public:
    ENGINE_NESTED_ENUM(InitState, Uninitialized = 0, Initializing = 1, Initialized = 2, Unsupported = 3);

    /// The shared channel. It raises to a copy of its list, so listeners may come and go during a raise.
    class EventListenerInvoker : public IAdEventListener {
    public:
        void AddListener(Shared<IAdEventListener> listener);
        void AddToStartOfList(Shared<IAdEventListener> listener);
        void RemoveListener(const IAdEventListener* listener);
        void Clear() { _listeners.clear(); }
        std::vector<Shared<IAdEventListener>> CloneListeners() const { return _listeners; }

        void WillShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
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
        // The controller's own events never travel on the providers' channel: these throw.
        void ReachedDailyInterstitialLimit(int limit) override;
        void ReachedHourlyInterstitialLimit(int limit) override;
        void ReachedNewUserInterstitialLimit(int limit) override;
        void ReachedTimeBetweenAdsInterstitialLimit(int limit) override;
        void ChangedProvider(AdType adType, const std::optional<AdProviderInfo>& newProviderInfo,
                             const std::string& changedWaterfallID) override;
        void PriorityListWrapped(const std::string& waterfallID) override;

    private:
        template <class Method, class... Args>
        void RaiseToAll(Method method, const Args&... args) const;

        std::vector<Shared<IAdEventListener>> _listeners;
    };

    using Factory = std::function<Shared<AbstractAdProvider>()>;
    using Registry = OrderedMap<std::string, Shared<AbstractAdProvider>>;

    static const AdCacheSlotInfo& DEFAULT_SHOW_SLOT() { return AdCacheSlots::UNDETERMINED_SLOT; }
    static const AdLocationInfo& DEFAULT_SHOW_LOCATION() { return AdLocations::UNDETERMINED_LOCATION; }

    static EventListenerInvoker& eventInvoker();

    /// Every network's provider that the program describes (`ENGINE_REGISTER`) is found by itself, in the order of
    /// their names; a class added here, once, before the ad system starts, follows them.
    static void RegisterProviderClass(Factory factory);
    /// The debug twins while the simulated provider is switched on, else the networks.
    static Registry& idToAdProvider();
    /// Fills both registries once; a later call only replaces the settings.
    static void MapAdProviders(IAdSettingsProvider& settingsProvider);
    /// Started on first use; a provider whose start failed is started again. None for an unknown id.
    static Shared<AbstractAdProvider> GetAdProvider(const std::string& id);
    static bool IsProviderSupportedOnPlatform(const std::string& id, AdType adType);
    static void AddEventListener(Shared<IAdEventListener> listener);
    static void RemoveEventListener(const IAdEventListener* listener);
    /// A provider that started unrestricted is withdrawn when the account set becomes restricted.
    static void HandleAdConstantsChanged();
    static void ClearStaticCollections();

    virtual std::string id() const = 0;
    virtual bool supportsMulticaching() const = 0;
    /// The types whose clicks the network reports.
    virtual std::vector<AdType> adTypesWithClickCallbackSupport() const { return {}; }

    void CachedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, bool wasAlreadyCached) override;
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;

    InitState initState() const { return _initState; }
    bool isInitializing() const { return _initState == InitState::Initializing; }
    bool isInitialized() const { return _initState == InitState::Initialized; }
    void Initialize(const AdProviderConfiguration& configuration);
    bool IsSupportedOnPlatform(AdType adType);
    bool IsAnyTypeSupportedOnPlatform();

    void SetCurrentTier(const AdCacheSlotInfo& slot, const std::string& providerTier);
    std::string GetCurrentTier(const AdCacheSlotInfo* slot) const;
    std::string GetCurrentTier(const AdCacheSlotInfo& slot) const { return GetCurrentTier(&slot); }
    std::string GetTierForCacheId(const std::string& cacheID) const;
    bool isCachingSlot(const AdCacheSlotInfo& slot) const;
    bool HasCachedAd(AdType adType, const std::string& cacheID);
    void CacheAd(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID);
    bool ShowAd(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID);
    void TimeoutCaching(AdType adType, const AdCacheSlotInfo& slot);
    void FailCaching(AdType adType, const AdCacheSlotInfo& slot);
    void OnFinishedCaching(const std::string& providerID);
    std::vector<std::string> GetAllCacheIDsAsList(AdType adType) const;

    bool isCaching = false;  ///< A load is under way.

protected:
    AbstractAdProvider() = default;

    /// Sets `_supportedAdTypes` for what the network can serve here with this configuration.
    virtual void CheckPlatformSupport(const AdProviderConfiguration& configuration) = 0;
    /// Starts the network; it answers with `FinishInitialization`.
    virtual void OnInitialize(const AdProviderConfiguration& /*configuration*/) {}
    virtual void OnCacheTimeout(AdType /*adType*/, const AdCacheSlotInfo& /*slot*/) {}
    virtual void ShowInterstitial(const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                  const std::string& cacheID);
    virtual void CacheInterstitial(const AdCacheSlotInfo& slot, const std::string& cacheID);
    virtual void ShowVideo(const AdCacheSlotInfo& slot, const AdLocationInfo& location, const std::string& cacheID);
    virtual void CacheVideo(const AdCacheSlotInfo& slot, const std::string& cacheID);
    virtual bool HasCachedVideo(const std::string& cacheID);
    virtual bool HasCachedInterstitial(const std::string& cacheID);

    void FinishInitialization(bool success);

    const AdCacheSlotInfo* _showInterstitialCacheSlot = &DEFAULT_SHOW_SLOT();
    const AdCacheSlotInfo* _showVideoCacheSlot = &DEFAULT_SHOW_SLOT();
    const AdLocationInfo* _showInterstitialAdLocation = &DEFAULT_SHOW_LOCATION();
    const AdLocationInfo* _showVideoAdLocation = &DEFAULT_SHOW_LOCATION();
    const AdCacheSlotInfo* _showCacheSlot = &DEFAULT_SHOW_SLOT();
    const AdLocationInfo* _showAdLocation = &DEFAULT_SHOW_LOCATION();
    OrderedMap<std::string, const AdCacheSlotInfo*> _cacheIDToSlot;  ///< Loads in flight.
    OrderedMap<std::string, std::string> _cacheIDToTier;
    OrderedMap<const AdCacheSlotInfo*, std::string> _cacheSlotToTier;
    InitState _initState = InitState::Uninitialized;
    std::optional<bool> _isLoadedAdConstantsRestricted;
    OrderedMap<AdType, bool> _hasCheckedPlatformSupport{{AdType::Interstitial, false}, {AdType::Video, false}};
    OrderedMap<AdType, bool> _supportedAdTypes;
    static constexpr AdType _allAdTypes[] = {AdType::Interstitial, AdType::Video};

private:
    static AdProviderConfiguration ConfigurationFor(const std::string& id);
    /// Shows through the subclass; false when the network said inside the call that it could not.
    bool ShowThroughNetwork(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                            const std::string& cacheID);
    void CheckHasCacheIDs(AdType adType);
    void CheckOnlineSettingRestriction();

    bool _isShowing = false;  ///< Inside the subclass's show.
    bool _failedWhileShowing = false;
};

}  // namespace zemlin
