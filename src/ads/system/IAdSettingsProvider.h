#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdCacheSlots.h"
#include "ads/system/AdProviderInfo.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Slot to cache id, or to every cache id, keyed by the slot's record.
using SlotCacheIDs = OrderedMap<const AdCacheSlotInfo*, std::string>;
using SlotCacheIDLists = OrderedMap<const AdCacheSlotInfo*, std::vector<std::string>>;

/// Where the whole ad core reads its configuration: waterfalls, placements, limits and switches.
class IAdSettingsProvider {
public:
    virtual ~IAdSettingsProvider() = default;

    /// The entries of that waterfall usable for that slot, in list order; possibly none.
    virtual std::vector<AdProviderInfo> GetPriorityList(const std::string& waterfallID, AdType adType,
                                                        const AdCacheSlotInfo& slot) = 0;
    virtual Duration GetCacheTimeoutLimit(const std::string& providerID, AdType adType) const = 0;
    /// How long one provider may stay current; none is no limit.
    virtual std::optional<Duration> GetTimeLimitForAdProvider(const std::string& providerID, AdType adType) const = 0;
    virtual Duration GetInterstitialShowInterval() const = 0;
    /// True when the location has an interval of its own, which `interval` then holds.
    virtual bool OverrideInterstitialShowIntervalForLocation(const std::string& locationID,
                                                             Duration& interval) const = 0;
    /// Seconds.
    virtual unsigned GetGracePeriodValue() const = 0;
    /// UTC.
    virtual DateTime GetScheduledFirstInterstitialShowTime() = 0;
    virtual bool GetAvailabilityForLocation(const std::string& adLocationID) = 0;
    virtual bool GetAvailabilityForCacheSlot(const std::string& adCacheSlotID) = 0;
    virtual std::optional<SlotCacheIDs> GetCacheIDsForProviderTier(const std::string& providerTier, AdType adType) = 0;
    virtual SlotCacheIDLists GetAllCacheIDsForProvider(const std::string& provider, AdType adType) = 0;
    /// Empty when the tier has none for the slot.
    virtual std::string GetCacheID(const std::string& providerTier, const AdCacheSlotInfo& slot) = 0;
    virtual std::string GetWaterfallID(AdType adType) const = 0;
    /// The slot's own waterfall, empty when it has none.
    virtual std::string GetWaterfallID(const std::string& adLocationID) const = 0;
    virtual std::string GetLatestVersionForWaterfall(const AdCacheSlotInfo& slot) const = 0;
    virtual std::vector<std::string> GetAdProvidersToInitialize() const = 0;
    virtual AdProviderConfiguration GetConfigurationForProvider(const std::string& providerID) = 0;
    virtual int GetFailCountTolerance(const std::string& providerID, AdType adType) const = 0;
    virtual void SetDebugPriorityListVersion(AdType adType, const std::string& version) = 0;
    virtual int GetMaxInterstitialImpressionsPerHour() const = 0;
    virtual int GetMaxInterstitialImpressionsPerDay() const = 0;
    virtual bool AreInterstitialsAllowed() const = 0;
    /// Seconds.
    virtual int GetProviderWaitWhileCachingTimeLimit(const std::string& adLocationID,
                                                     const std::string& providerID) const = 0;
    /// True, with the lowest OS version, when the settings give one for the provider and type.
    virtual bool TryGetProviderOverrideSupportedOnPlatform(AdType adType, const std::string& providerID,
                                                           std::string& supportedDeviceVersion) const = 0;
    virtual OrderedMap<std::string, bool> GetDebugProviderListState(AdType adType) = 0;
};

}  // namespace zemlin
