#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "ads/system/IAdEventListener.h"
#include "engine/render/Display.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AdCacheSlot;
class AdController;
class AdSettingsProvider;
enum class RefreshType : int;

/// The one door to the ad system: whether a place has an ad ready, and showing one there with a payout.
///
/// Behind it stands one hidden instance, made once after the first settings download, which owns the controller and
/// does the game's side of every ad: the overlays, muting the game during a video, turning the screen back upright,
/// paying a watched video exactly once, the slide-in for a video that cannot play, and remembering which provider and
/// slot served last. One `Show` a frame is accepted. Main thread only.
class AdSystemManager : public AdEventListenerAdapter {
public:
    /// Marks a provider remembered from an earlier start of the game, in memory only.
    static constexpr std::string_view LAST_SHOWED_PROVIDER_SAVED_SUFFIX = "_(saved)";
    static constexpr std::string_view ONLINE_SETTINGS_ALLOW_RECACHE_DURING_RUN_KEY = "allow_recache_during_run";

    /// Makes the ad facade if there is none, and has it cache its slots again.
    static void CreateAdSystemManager();
    /// Whether `CreateAdSystemManager` has made it.
    static bool IsCreated();
    /// Made and finished starting.
    static bool isInitialized();

    // Until the ad system has been made none of these is raised, so that no button takes a missing video for one that
    // failed and pays for it.
    static inline constinit Event<> onAdSystemInitialized;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onWillShowVideo;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onShowedVideo;
    /// A rewarded video was watched to its end, after its payout ran.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFinishedWatchingVideo;
    /// After the error slide-in was queued.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFailedToShowVideo;
    /// A video was closed, watched or not.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onDismissedVideo;
    /// A slot has a video, and whether it had one already.
    static inline constinit Event<const AdCacheSlotInfo&, bool> onCachedVideo;
    static inline constinit Event<const AdCacheSlotInfo&> onFailedToCacheVideo;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onWillShowInterstitial;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onShowedInterstitial;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFailedToShowInterstitial;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onDismissedInterstitial;
    static inline constinit Event<const AdCacheSlotInfo&> onCachedInterstitial;
    static inline constinit Event<const AdCacheSlotInfo&> onFailedToCacheInterstitial;
    /// A waterfall ran past its last provider and started again from its top.
    static inline constinit Event<const std::string&> onPriorityListWrapped;
    static inline constinit Event<const std::string&> onChangedProvider;

    /// Asks the controller to cache every slot that needs it.
    static void Cache();
    /// The location is switched on and a slot of its type holds a ready ad; false until the ad system has started.
    static bool IsCached(const AdLocationInfo& location);
    /// The payout runs once, when a rewarded video has been watched to its end. False when nothing was shown: the ad
    /// system has not started, a show came earlier in the frame, or the location has no ad ready.
    static bool Show(const AdLocationInfo& location, Callback<> videoPayout);
    /// The location whose ad is on screen, empty when none is.
    static std::string GetIdOfAdlocationBeingShown();
    /// The provider that the slot showed last, empty when none has; one from an earlier start ends "_(saved)". Logs an
    /// error until the ad system has started.
    static std::string GetLastShowedProviderForCacheSlot(const AdCacheSlotInfo& slot);
    static std::string GetLastPlayedCacheSlotID(AdType adType);
    // What the waterfall stands at, for analytics. Empty until the ad system has started.
    static std::string GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot);
    static std::string GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot);
    /// "none" when the slot has nothing loaded.
    static std::string GetHighestPriorityCachedProviderTierForSlot(const AdCacheSlotInfo& slot);
    /// The tier that the location's waterfall would most likely show next.
    static std::string GetNextProviderInWaterfall(const AdLocationInfo& location);
    static std::optional<std::vector<AdProviderInfo>> GetProvidersForCacheSlot(const AdCacheSlot& adCacheSlot);
    static const AdCacheSlotInfo& GetAdCacheSlotInfoFromID(const std::string& slotId);
    /// Whether the location may show an ad; false until the ad system has started.
    static bool GetAvailabilityForLocation(const std::string& locationId);
    static bool GetAvailabilityForCacheSlot(const std::string& slotId);
    static bool AreInterstitialsAllowed();
    static bool HasPriorityListWrapped(const std::string& slotId);
    /// Whether every waterfall of the location's ad type has come round to its top since it last cached: no video
    /// will come soon. False until the ad system has started.
    static bool HaveAllCachePoolPriorityListsWrapped(const AdLocationInfo& location);

    // For the hidden ad testers, only with the debug switch on.
    static void DebugCacheAdOnSlot(const AdCacheSlotInfo& slot);
    static void DebugShowAdOnSlot(const AdCacheSlotInfo& slot, Callback<> videoPayout);
    static void DebugCacheAdForProvider(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot);
    static void DebugShowAdForProvider(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot,
                                       Callback<> videoPayout);
    static std::optional<std::vector<AdProviderInfo>> DebugGetProviderListForSlot(const AdCacheSlotInfo& slot);
    static std::optional<std::string> DebugGetCacheIdForProvider(const AdProviderInfo& providerInfo,
                                                                 const AdCacheSlotInfo& slot);
    static std::optional<OrderedMap<std::string, bool>> GetDebugProviderListState(AdType adType);
    // For the same, once started.
    static bool IsCachingDebug(const AdCacheSlotInfo& slot);
    static bool IsCachedDebug(const AdCacheSlotInfo& slot);
    static bool IsProviderCachingDebug(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot);
    static bool IsProviderCachedDebug(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot);
    static void ChangeToNextProviderDebug();
    /// A fresh version for the type's debug waterfall, so that the next cache pass builds it again.
    static void UpdateDebugPriorityListVersion(AdType adType);
    static void DebugCache() { Cache(); }

    void WillShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                    const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void CachedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                  const AdCacheSlotInfo& slot, bool wasAlreadyCached) override;
    void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                     const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FinishedWatchingVideo(const std::string& providerID, const std::string& providerTier,
                               const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override;
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo& location) override;
    void ChangedProvider(AdType adType, const std::optional<AdProviderInfo>& newProviderInfo,
                         const std::string& changedWaterfallID) override;
    void PriorityListWrapped(const std::string& waterfallID) override;

    AdSystemManager();
    ~AdSystemManager() override;

private:
    static AdSystemManager* Running();
    static AdSystemManager* RunningForDebug();

    void Initialize();
    void LoadLastShowedProviders();
    bool ShowAd(const AdLocationInfo& location);
    void SkipVideoAd();
    void GiveReward();
    void SaveCurrentOrientation();
    void ResetOrientationIfNeeded();
    void UpdateLastShowedProviders(const AdCacheSlotInfo& slot, const std::string& providerID,
                                   const std::string& providerTier, bool shouldSave);
    void UpdateLastShowedAdCacheSlots(AdType adType, const AdCacheSlotInfo& slot, bool shouldSave);
    void HideOverlay(AdType adType);
    void HandleOnWillShowScreen(const std::string& screenName);
    void AppHasRefreshed(RefreshType refreshType);
    void AllowShow() { _showAllowed = true; }

    bool _isInitialized = false;
    bool _showAllowed = true;  ///< Closed from a `Show` to the end of its frame.
    std::unique_ptr<AdSettingsProvider> _settings;
    Shared<AdController> _adController;
    const AdLocationInfo* _currentlyShowingAdAtLocation = nullptr;
    OrderedMap<std::string, std::string> _lastShowedProviderPerSlot;
    ScreenOrientation _currentScreenOrientation = ScreenOrientation::Portrait;
    Callback<> _videoReward;
};

}  // namespace zemlin
