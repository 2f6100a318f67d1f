/*
 * Declares the callbacks by which ad events reach their listeners, and an adapter with a body for
 * each, so that a listener can override just the ones it needs. Most callbacks carry the ad type,
 * provider, tier and slot, and those about showing an ad add the location. In the adapter, a
 * failed load, a failed show and a caching timeout all lead to the one method `AdFailed`.
 */
#pragma once

#include <optional>
#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "ads/system/AdProviderInfo.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Everything that happens to ads. Providers raise the first eleven through their shared channel; the controller
/// raises the last six to its own listeners.
class IAdEventListener : public Object {
public:
    virtual ~IAdEventListener() = default;

    virtual void WillShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                            const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    virtual void ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                          const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    // `DebugAdProvider` passes false for `wasAlreadyCached`, as it raises this only at the end of
    // a fresh load.
    virtual void CachedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                          const AdCacheSlotInfo& slot, bool wasAlreadyCached) = 0;
    // Raised for both types. A video that is closed early gives this event without
    // `FinishedWatchingVideo`, so a dismissal alone is no proof that the video was watched.
    virtual void DismissedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                             const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    // Carries no location, as an ad is cached for a slot. Don't count on a matching `CachedAd` or
    // `FailedToCacheAd`: the simulated provider raises neither when a timeout stops the load.
    virtual void StartedCachingAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                  const AdCacheSlotInfo& slot) = 0;
    /// Before the video's `DismissedAd`.
    virtual void FinishedWatchingVideo(const std::string& providerID, const std::string& providerTier,
                                       const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    virtual void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                 const AdCacheSlotInfo& slot) = 0;
    virtual void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    // Names only the provider, since starting up isn't tied to an ad type, tier or slot.
    virtual void FailedToInitAdProvider(const std::string& providerID) = 0;
    virtual void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                                 const AdCacheSlotInfo& slot) = 0;
    virtual void ClickedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                           const AdCacheSlotInfo& slot, const AdLocationInfo& location) = 0;
    virtual void ReachedDailyInterstitialLimit(int limit) = 0;
    virtual void ReachedHourlyInterstitialLimit(int limit) = 0;
    virtual void ReachedNewUserInterstitialLimit(int limit) = 0;
    virtual void ReachedTimeBetweenAdsInterstitialLimit(int limit) = 0;
    // `newProviderInfo` can be empty, so test it before reading the provider from it.
    virtual void ChangedProvider(AdType adType, const std::optional<AdProviderInfo>& newProviderInfo,
                                 const std::string& changedWaterfallID) = 0;
    virtual void PriorityListWrapped(const std::string& waterfallID) = 0;
};

/// Hears nothing, except that the three failures each reach `AdFailed`.
class AdEventListenerAdapter : public IAdEventListener {
public:
    // Empty bodies stand in for the pure virtual methods, so a class derived from the adapter
    // compiles without naming the events it ignores. A new event in the interface needs a body
    // here too, or the adapter becomes abstract.
    void WillShowAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&,
                    const AdLocationInfo&) override {}
    void ShowedAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&,
                  const AdLocationInfo&) override {}
    void CachedAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&, bool) override {}
    void DismissedAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&,
                     const AdLocationInfo&) override {}
    void StartedCachingAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&) override {}
    void FinishedWatchingVideo(const std::string&, const std::string&, const AdCacheSlotInfo&,
                               const AdLocationInfo&) override {}
    // A subclass that overrides this no longer gets `AdFailed` for failed loads unless it calls
    // this version as well.
    void FailedToCacheAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override {
        AdFailed(adType, providerID, providerTier, slot);
    }
    // The location is dropped, because `AdFailed` has no parameter for it. A listener that needs
    // it must override this method.
    void FailedToShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                        const AdCacheSlotInfo& slot, const AdLocationInfo&) override {
        AdFailed(adType, providerID, providerTier, slot);
    }
    // Not passed on to `AdFailed`: there is no ad type, tier or slot to give it.
    void FailedToInitAdProvider(const std::string&) override {}
    void CachingTimedOut(AdType adType, const std::string& providerID, const std::string& providerTier,
                         const AdCacheSlotInfo& slot) override {
        AdFailed(adType, providerID, providerTier, slot);
    }
    void ClickedAd(AdType, const std::string&, const std::string&, const AdCacheSlotInfo&,
                   const AdLocationInfo&) override {}
    void ReachedDailyInterstitialLimit(int) override {}
    void ReachedHourlyInterstitialLimit(int) override {}
    void ReachedNewUserInterstitialLimit(int) override {}
    void ReachedTimeBetweenAdsInterstitialLimit(int) override {}
    void ChangedProvider(AdType, const std::optional<AdProviderInfo>&, const std::string&) override {}
    void PriorityListWrapped(const std::string&) override {}

    // Receives the same arguments from all three sources, so an override can't tell a failed load
    // from a failed show or a timeout. The body is empty rather than pure, which makes overriding
    // it optional.
    virtual void AdFailed(AdType /*adType*/, const std::string& /*providerID*/, const std::string& /*providerTier*/,
                          const AdCacheSlotInfo& /*slot*/) {}
};

}  // namespace zemlin
