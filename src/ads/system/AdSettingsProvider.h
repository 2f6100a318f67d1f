/*
 * Names the downloaded settings that steer ads: the key patterns, the characters that split their
 * texts and the values that stand when a key is absent. The queries answer the ad core through the
 * `IAdSettingsProvider` interface. Cache ids are held as tier to slot to id, in one map for video
 * and one for interstitials, while debug versions and provider switches have members of their own.
 * `GetAdProvidersToInitialize` and `AreInterstitialsAllowed` give fixed answers and read no
 * setting.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/system/IAdSettingsProvider.h"

namespace zemlin {

/// The ad configuration from the older generation of downloaded settings, each key with its default.
///
/// A waterfall is a text of entries "tier:priority_weight" separated by commas; a cache-id line is "tier:id;id", the
/// id at position n serving the type's slot n. A tier belongs to the provider named before its first underscore.
/// Cache ids are read afresh whenever a waterfall is built, so a download or a change of the age gate takes effect at
/// the next rebuild. Location switches are off by default, slot switches on. Main thread only.
class AdSettingsProvider : public IAdSettingsProvider {
public:
    static constexpr char PRIORITY_LIST_PROVIDER_SEPARATOR = ',';
    static constexpr char PRIORITY_LIST_PROVIDER_COMPONENTS_SEPARATOR = ':';
    // The underscore has two roles, told apart only by the side of the colon it is on, so an entry
    // must be cut at the colon first. "net_high:1_50" gives the tier "net_high", whose provider is
    // "net", and "1_50", which is priority 1 and weight 50.
    static constexpr char PRIORITY_LIST_PROVIDER_PRIORITY_WEIGHT_SEPARATOR = '_';
    static constexpr char PRIORITY_LIST_PROVIDER_TIER_SEPERATOR = '_';
    static constexpr char CACHE_ID_LIST_LINE_SEPERATOR = ',';
    static constexpr char CACHE_ID_LIST_NAME_SEPERATOR = ':';
    // In "net_high:a;b" the id "a" is at position 0 and "b" at position 1. Position is the only
    // link to a slot, so reordering the ids reassigns them.
    static constexpr char CACHE_ID_LIST_SLOT_ID_SEPERATOR = ';';
    // Filling this with "default_x" gives "default_x_list", the same key that the next pattern
    // gives for "x", so a location id must not begin that way.
    static constexpr std::string_view WATERFALL_LOCATION_LIST_KEY = "{0}_list";
    static constexpr std::string_view WATERFALL_ADTYPE_LIST_KEY = "default_{0}_list";
    static constexpr std::string_view PRIORITY_LIST_VERSION_KEY = "prio_list_{0}_version";
    static constexpr std::string_view DEFAULT_PRIORITY_LIST_VERSION = "notset";
    static constexpr std::string_view INTERSTITIAL_PROVIDER_CACHE_IDS = "{0}_interstitial_cache_ids";
    static constexpr std::string_view INTERSTITIAL_PROVIDER_CACHE_IDS_RESTRICTED =
        "{0}_interstitial_cache_ids_restricted";
    static constexpr std::string_view VIDEO_PROVIDER_CACHE_IDS = "{0}_video_cache_ids";
    static constexpr std::string_view VIDEO_PROVIDER_CACHE_IDS_RESTRICTED = "{0}_video_cache_ids_restricted";
    static constexpr std::string_view CACHE_TIMEOUT_LIMIT_ADTYPE_KEY = "cache_timeout_limit_{0}";
    // Takes two values, and their order matters: "a" then "b" gives "cache_timeout_limit_a_b". The
    // pattern above takes only one.
    static constexpr std::string_view CACHE_TIMEOUT_LIMIT_PROVIDER_KEY = "cache_timeout_limit_{0}_{1}";
    static constexpr int DEFAULT_CACHE_TIMEOUT_LIMIT = 10;  ///< Seconds.
    static constexpr std::string_view LOCK_ON_TIME_LIMIT_KEY = "lock_on_time_limit_{0}";
    // 72000 / 3600 is 20 hours.
    static constexpr int DEFAULT_LOCK_ON_TIME_LIMIT_INTERSTITIAL = 72000;  ///< Seconds.
    static constexpr int DEFAULT_LOCK_ON_TIME_LIMIT_VIDEO = 72000;
    static constexpr std::string_view GLOBAL_TIME_BETWEEN_INTERSTITIALS_KEY = "global_time_between_interstitials";
    static constexpr int DEFAULT_GLOBAL_TIME_BETWEEN_INTERSTITIALS = 10;  ///< Seconds.
    static constexpr std::string_view AD_LOCATION_TIME_LIMIT_KEY = "ad_location_{0}_time_between_interstitials";
    static constexpr int DEFAULT_AD_LOCATION_TIME_LIMIT = 10;
    static constexpr std::string_view INTERSTITIAL_GRACE_PERIOD_KEY = "ads_grace_period";
    // Also 20 hours. It is unsigned like the result of `GetGracePeriodValue`, so a difference
    // taken with it wraps around instead of going below zero.
    static constexpr unsigned DEFAULT_INTERSTITIAL_GRACE_PERIOD = 72000;  ///< Seconds after the first install.
    static constexpr std::string_view AD_LOCATION_AVAILABILITY_KEY = "ad_location_{0}_enabled";
    static constexpr bool DEFAULT_AD_LOCATION_AVAILABILITY = false;
    static constexpr std::string_view AD_CACHE_SLOT_AVAILABILITY_KEY = "ad_cache_slot_{0}_enabled";
    static constexpr bool DEFAULT_CACHE_SLOT_AVAILABILITY = true;
    static constexpr std::string_view AD_LOCATION_WAIT_WHILE_CACHING_TIME_LIMIT_KEY =
        "ad_location_{0}_{1}_wait_caching_limit";
    static constexpr int DEFAULT_AD_LOCATION_WAIT_WHILE_CACHING_TIME_LIMIT = 10;  ///< Seconds.
    static constexpr std::string_view PROVIDER_MINIMUM_DEVICE_VERSION_KEY = "provider_{0}_{1}_minimum_device_version";
    static constexpr std::string_view NUMBER_OF_FAILS_FOR_EACH_PROVIDER = "number_of_fails_for_interstitial";
    static constexpr int DEFAULT_NUMBER_OF_FAILS_FOR_PROVIDER = 1;
    static constexpr std::string_view LIMIT_PER_HOUR = "interstitials_limit_per_hour";
    static constexpr int DEFAULT_LIMIT_PER_HOUR = 5;
    static constexpr std::string_view LIMIT_PER_DAY = "interstitials_limit_per_day";
    static constexpr int DEFAULT_LIMIT_PER_DAY = 20;

    /// Every network id that either type's registry names, in registry order.
    static std::vector<std::string> KnownProviderIDs();
    // "net_high_eu" belongs to "net": the cut is at the first underscore, not the last. A provider
    // id therefore can't contain an underscore itself.
    static std::string GetProviderIdFromTier(const std::string& tier);

    std::vector<AdProviderInfo> GetPriorityList(const std::string& waterfallID, AdType adType,
                                                const AdCacheSlotInfo& slot) override;
    Duration GetCacheTimeoutLimit(const std::string& providerID, AdType adType) const override;
    std::optional<Duration> GetTimeLimitForAdProvider(const std::string& providerID, AdType adType) const override;
    Duration GetInterstitialShowInterval() const override;
    bool OverrideInterstitialShowIntervalForLocation(const std::string& locationID, Duration& interval) const override;
    unsigned GetGracePeriodValue() const override;
    DateTime GetScheduledFirstInterstitialShowTime() override;
    bool GetAvailabilityForLocation(const std::string& adLocationID) override;
    bool GetAvailabilityForCacheSlot(const std::string& adCacheSlotID) override;
    std::optional<SlotCacheIDs> GetCacheIDsForProviderTier(const std::string& providerTier, AdType adType) override;
    SlotCacheIDLists GetAllCacheIDsForProvider(const std::string& provider, AdType adType) override;
    std::string GetCacheID(const std::string& providerTier, const AdCacheSlotInfo& slot) override;
    std::string GetWaterfallID(AdType adType) const override;
    std::string GetWaterfallID(const std::string& adLocationID) const override;
    std::string GetLatestVersionForWaterfall(const AdCacheSlotInfo& slot) const override;
    // An empty list, so a caller learns of no provider to start from this query.
    std::vector<std::string> GetAdProvidersToInitialize() const override { return {}; }
    AdProviderConfiguration GetConfigurationForProvider(const std::string& providerID) override;
    int GetFailCountTolerance(const std::string& providerID, AdType adType) const override;
    void SetDebugPriorityListVersion(AdType adType, const std::string& version) override;
    int GetMaxInterstitialImpressionsPerHour() const override;
    int GetMaxInterstitialImpressionsPerDay() const override;
    bool AreInterstitialsAllowed() const override { return true; }
    int GetProviderWaitWhileCachingTimeLimit(const std::string& adLocationID,
                                             const std::string& providerID) const override;
    bool TryGetProviderOverrideSupportedOnPlatform(AdType adType, const std::string& providerID,
                                                   std::string& supportedDeviceVersion) const override;
    OrderedMap<std::string, bool> GetDebugProviderListState(AdType adType) override;

    std::vector<std::string> GetProviderTierList(AdType adType);
    std::vector<AdProviderInfo> GetDebugPriorityList(AdType adType);
    /// Tier to slot to cache id.
    using CacheIdDefinitions = OrderedMap<std::string, SlotCacheIDs>;
    // Returns a reference, not a copy, so a caller that holds on to it may see the map change at a
    // later rebuild.
    const CacheIdDefinitions& GetCacheIdDefinitionsForAdType(AdType adType) const;
    // Counts tiers, not ids: one tier is enough for true, even if its own slot map is empty.
    bool HasCacheIdDefinitions(AdType adType) const { return !GetCacheIdDefinitionsForAdType(adType).empty(); }
    bool IsCacheIdsLoadedForProviderWithAdType(const std::string& providerId, AdType adType) const;
    bool TryGettingCacheIdDefinitionsFromOnlineSettings(AdType adType);
    bool TryGettingCacheIdsWithMobileDeviceTypeKey(const std::string& onlineSettingsKey);
    // Writes into the map that the caller passes in. For a line "net_high:a;b" the outer key is
    // "net_high", and `adType` tells whose slots the positions of "a" and "b" refer to.
    void ParseCacheIdDefinition(const std::string& onlineSettingsKey, CacheIdDefinitions& cacheIdDictionary,
                                AdType adType);
    std::vector<std::string> GetAdColonyZoneIDs();
    // The result can be empty, so test it before reading the type.
    static std::optional<AdType> GetAdTypeForLocationID(const std::string& location);
    static std::optional<AdType> GetAdTypeForCacheSlotID(const std::string& cacheSlotId);

private:
    // Any type other than `Video` gets the interstitial map, so a further ad type would share that
    // map until it has a branch here.
    CacheIdDefinitions& DefinitionsOf(AdType adType) {
        return adType == AdType::Video ? _videoCacheIDs : _interstitialCacheIDs;
    }
    bool IsDebugWaterfallOn(AdType adType) const;
    bool InterstitialAvailability(bool switchedOn) const;

    // Keyed by ad type, so it holds at most one version for each.
    OrderedMap<AdType, std::string> _debugPriorityListVersion;
    // The outer key is the tier and the inner key is the address of a slot record. A copy of a
    // record is a different key, and the records must outlive the map.
    CacheIdDefinitions _interstitialCacheIDs;
    CacheIdDefinitions _videoCacheIDs;
    // Separate lists for the two types let a provider be on for video and off for interstitials.
    OrderedMap<std::string, bool> _debugVideoProviderListState;
    OrderedMap<std::string, bool> _debugInterstitialProviderListState;
};

}  // namespace zemlin
