/*
 * Turns the online settings into ad decisions: which tiers fill a waterfall, which cache id a slot
 * uses, and the timeouts, caps and availability switches around them. Cache ids are parsed per ad
 * type into a map from tier to slot ids; lookups load it on demand while it is empty, and building
 * a priority list or a tier list rebuilds it. A priority list then keeps only entries whose tier
 * has an id for the requested slot. Debug switches in Globals take the place of the settings in
 * several methods, but the debug waterfall still draws its tiers from the same parsed map.
 */
#include "ads/system/AdSettingsProvider.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include <fmt/core.h>

#include "ads/AdConstants.h"
#include "ads/AdLocations.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSystemLog.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/time/CDateTime.h"
#include "net/device/DeviceInfo.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"

namespace zemlin {
namespace {

/// The networks known for each type. Only the ids and their order count: which providers may stand in a waterfall of
/// the type, and the order in which their cache ids are read. This is no default waterfall.
struct KnownProvider {
    // Doubles as the start of a tier's name and as the part filled into settings keys, so it must
    // match the spelling used there. Comparisons here are case-sensitive.
    const char* id;
    int priority;
};

constexpr KnownProvider INTERSTITIAL_PROVIDERS[] = {
    {"supersonic", 1}, {"inmobi", 2}, {"chartboost", 3}, {"facebook", 4}, {"mobvista", 6}, {"superawesome", 7},
};

constexpr KnownProvider VIDEO_PROVIDERS[] = {
    {"supersonic", 1}, {"adcolony", 2}, {"tapjoy", 3},   {"inmobi", 4},       {"vungle", 5},
    {"chartboost", 6}, {"facebook", 7}, {"mobvista", 8}, {"superawesome", 9},
};

// Shared by the debug entries. Those get distinct priorities, so this weight never has to decide
// between two of them.
constexpr float REGISTRY_WEIGHT = 100;

/// The debug switch that picks each network's tiers for the debug waterfalls.
struct DebugProviderSwitch {
    AdType adType;
    const char* providerID;
    // Points at the global itself, so the value read is the one in force when the debug state is
    // built, not the one at start-up.
    bool* isOn;
};

const DebugProviderSwitch DEBUG_PROVIDER_SWITCHES[] = {
    {AdType::Video, "adcolony", &Globals::DEBUG_VIDEOADS_PROVIDERS_ADCOLONY},
    {AdType::Video, "chartboost", &Globals::DEBUG_VIDEOADS_PROVIDERS_CHARTBOOST},
    {AdType::Video, "facebook", &Globals::DEBUG_VIDEOADS_PROVIDERS_FACEBOOK},
    {AdType::Video, "inmobi", &Globals::DEBUG_VIDEOADS_PROVIDERS_INMOBI},
    {AdType::Video, "mobvista", &Globals::DEBUG_VIDEOADS_PROVIDERS_MOBVISTA},
    {AdType::Video, "supersonic", &Globals::DEBUG_VIDEOADS_PROVIDERS_SUPERSONIC},
    {AdType::Video, "tapjoy", &Globals::DEBUG_VIDEOADS_PROVIDERS_TAPJOY},
    {AdType::Video, "vungle", &Globals::DEBUG_VIDEOADS_PROVIDERS_VUNGLE},
    {AdType::Video, "superawesome", &Globals::DEBUG_VIDEOADS_PROVIDERS_SUPER_AWESOME},
    {AdType::Interstitial, "chartboost", &Globals::DEBUG_INTERSTITIAL_PROVIDER_CHARTBOOST},
    {AdType::Interstitial, "facebook", &Globals::DEBUG_INTERSTITIAL_PROVIDER_FACEBOOK},
    {AdType::Interstitial, "inmobi", &Globals::DEBUG_INTERSTITIAL_PROVIDER_INMOBI},
    {AdType::Interstitial, "supersonic", &Globals::DEBUG_INTERSTITIAL_PROVIDER_SUPERSONIC},
    {AdType::Interstitial, "mobvista", &Globals::DEBUG_INTERSTITIAL_PROVIDER_MOBVISTA},
    {AdType::Interstitial, "superawesome", &Globals::DEBUG_INTERSTITIAL_PROVIDER_SUPERAWESOME},
};

// A type other than Video gets the interstitial table. The span views a static array, so it stays
// valid for the whole run.
std::span<const KnownProvider> ProvidersOf(AdType adType) {
    return adType == AdType::Video ? std::span<const KnownProvider>(VIDEO_PROVIDERS)
                                   : std::span<const KnownProvider>(INTERSTITIAL_PROVIDERS);
}

// Constant initialisation means both lists exist, empty, before any dynamic initialiser runs, so
// even code in one of those may fill them.
constinit std::vector<std::string> _interstitialProviderIDs;
constinit std::vector<std::string> _videoProviderIDs;

/// Each registry's distinct ids, in registry order. The registries never change, so each list is filled once.
void CacheProviderIDs() {
    for (AdType adType : {AdType::Interstitial, AdType::Video}) {
        std::vector<std::string>& ids = adType == AdType::Video ? _videoProviderIDs : _interstitialProviderIDs;
        // A list with content marks the work as done. Skipping it also keeps the references handed
        // out by ProviderIDsOf valid, since the vector is not touched again.
        if (!ids.empty()) {
            continue;
        }
        for (const KnownProvider& provider : ProvidersOf(adType)) {
            if (std::ranges::find(ids, provider.id) == ids.end()) {
                ids.emplace_back(provider.id);
            }
        }
    }
}

// Fills the lists on first use, so callers need no setup step. The result refers to the shared
// list; KnownProviderIDs copies it before adding to it.
const std::vector<std::string>& ProviderIDsOf(AdType adType) {
    CacheProviderIDs();
    return adType == AdType::Video ? _videoProviderIDs : _interstitialProviderIDs;
}

std::string TypeName(AdType adType) {
    return Text::ToLower(EnumName(adType));
}

const Info::OnlineSettings& Settings() {
    return Info::OnlineSettings::instance();
}

// Keeps a missing key apart from a key with empty text: the first gives nullopt, the second an
// empty string. GetPriorityList relies on this, as it falls back to another list only for the
// first.
std::optional<std::string> TextOf(const std::string& key) {
    std::string value;
    if (!Settings().TryGetValue(key, value)) {
        return std::nullopt;
    }
    return value;
}

/// Line breaks go before splitting, so that one inside an entry joins its halves. A lone carriage return stays.
std::vector<std::string> LinesOf(const std::string& text, char separator) {
    // The two-character break has to go first. Removing "\n" first would leave the "\r" of each
    // pair inside the text. In this order "ab\r\ncd" becomes "abcd".
    const std::string joined = Text::Replace(Text::Replace(text, "\r\n", ""), "\n", "");
    // With empty pieces dropped, a trailing separator adds no entry, and text made of separators
    // alone gives an empty list, which the callers report.
    return Text::Split(joined, separator, EmptyPieces::Drop);
}

// Goes by the device's language alone; region plays no part.
bool IsChineseDevice() {
    return SystemFacts::Current().language == "Chinese";
}

}  // namespace

// The interstitial ids come first, then the video ids not yet present. With the tables above that
// is six ids from supersonic to superawesome, followed by adcolony, tapjoy and vungle: nine in
// all.
std::vector<std::string> AdSettingsProvider::KnownProviderIDs() {
    std::vector<std::string> ids = ProviderIDsOf(AdType::Interstitial);
    for (const std::string& id : ProviderIDsOf(AdType::Video)) {
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Cuts the tier's name at the first separator. Without one, find gives npos and substr returns the
// whole name, so a bare provider id also works as a tier.
std::string AdSettingsProvider::GetProviderIdFromTier(const std::string& tier) {
    return tier.substr(0, tier.find(PRIORITY_LIST_PROVIDER_TIER_SEPERATOR));
}

// Cache ids.

const AdSettingsProvider::CacheIdDefinitions& AdSettingsProvider::GetCacheIdDefinitionsForAdType(AdType adType) const {
    // This is the live map, not a copy. The next load for the same type clears it, so iterators
    // and references to its entries must not be kept across one.
    return adType == AdType::Video ? _videoCacheIDs : _interstitialCacheIDs;
}

// Looks for a tier named exactly like the provider, with at least one slot id. Tiers that merely
// start with the provider's id do not count.
bool AdSettingsProvider::IsCacheIdsLoadedForProviderWithAdType(const std::string& providerId, AdType adType) const {
    const CacheIdDefinitions& definitions = GetCacheIdDefinitionsForAdType(adType);
    const auto found = definitions.find(providerId);
    return found != definitions.end() && !found->second.empty();
}

// Rebuilds the type's map from one settings key per known provider. The result tells whether any
// tier was parsed, not whether each provider had one.
bool AdSettingsProvider::TryGettingCacheIdDefinitionsFromOnlineSettings(AdType adType) {
    const bool restricted = AgeRestriction::isRestricted();
    CacheIdDefinitions& definitions = DefinitionsOf(adType);
    // Cleared first, so that tiers gone from the settings do not linger. If nothing is parsed
    // afterwards the map stays empty, which makes the next lookup try again.
    definitions = {};
    for (const std::string& providerID : ProviderIDsOf(adType)) {
        // The age gate is consulted at load time only. Ids already parsed keep the earlier choice
        // until the next load.
        const std::string_view format =
            adType == AdType::Video
                ? (restricted ? VIDEO_PROVIDER_CACHE_IDS_RESTRICTED : VIDEO_PROVIDER_CACHE_IDS)
                : (restricted ? INTERSTITIAL_PROVIDER_CACHE_IDS_RESTRICTED : INTERSTITIAL_PROVIDER_CACHE_IDS);
        // The format is picked at run time, so it needs fmt::runtime; a plain argument would have
        // to be a compile-time constant.
        const std::string key = fmt::format(fmt::runtime(format), providerID);
        ParseCacheIdDefinition(key, definitions, adType);
        // For interstitials, a provider without a tier of its own name gets a second key, specific
        // to the kind of device. It must run after the general key, since its tiers replace those
        // of the same name.
        if (adType == AdType::Interstitial && !IsCacheIdsLoadedForProviderWithAdType(providerID, adType)) {
            TryGettingCacheIdsWithMobileDeviceTypeKey(key);
        }
    }
    return !definitions.empty();
}

// Appends an underscore and the lower-case device type to the key it is given. The result is true
// only if the map grew: a tier that replaces one of the same name leaves the size as it was.
bool AdSettingsProvider::TryGettingCacheIdsWithMobileDeviceTypeKey(const std::string& onlineSettingsKey) {
    const std::string key = onlineSettingsKey + "_" + Text::ToLower(EnumName(DeviceInfo::GetMobileDeviceType()));
    const std::size_t before = _interstitialCacheIDs.size();
    ParseCacheIdDefinition(key, _interstitialCacheIDs, AdType::Interstitial);
    return _interstitialCacheIDs.size() != before;
}

void AdSettingsProvider::ParseCacheIdDefinition(const std::string& onlineSettingsKey,
                                                CacheIdDefinitions& cacheIdDictionary, AdType adType) {
    // An absent key ends the work silently and leaves the dictionary alone. A key that is present
    // but yields no lines is logged instead.
    const std::optional<std::string> text = TextOf(onlineSettingsKey);
    if (!text) {
        return;
    }
    const std::vector<std::string> lines = LinesOf(*text, CACHE_ID_LIST_LINE_SEPERATOR);
    if (lines.empty()) {
        AdSystemLog::LogError("Error parsing online settings for cache id definition for key: " + onlineSettingsKey +
                              " - no content found");
        return;
    }
    for (const std::string& line : lines) {
        const std::vector<std::string> parts = Text::Split(line, CACHE_ID_LIST_NAME_SEPERATOR);
        // A malformed line costs only itself: it is logged and the remaining lines are still read.
        if (parts.size() < 2) {
            AdSystemLog::LogError("Error while parsing cache Id list for key " + onlineSettingsKey +
                                  " invalid line content : " + Text::Join(parts, ", "));
            continue;
        }
        if (parts[0].empty() || parts[1].empty()) {
            AdSystemLog::LogError("Error while parsing cache Id list for key " + onlineSettingsKey +
                                  " name or cache ids empty");
            continue;
        }
        // The assignment empties any entry the tier already had, so a repeated tier replaces the
        // earlier one and its slots are never merged.
        SlotCacheIDs& slots = cacheIdDictionary[parts[0]] = SlotCacheIDs();
        const std::vector<std::string> ids = Text::Split(parts[1], CACHE_ID_LIST_SLOT_ID_SEPERATOR);
        // The position of an id picks its slot: index 0 goes to the slot that AdCacheSlots gives
        // for 0, index 1 to the one for 1. Reordering the ids in the settings therefore moves them
        // between slots.
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // Surplus ids beyond one all land on the undetermined slot, which no waterfall uses: the last one stays.
            slots[&AdCacheSlots::GetCacheSlotForIndex(adType, static_cast<int>(index))] = ids[index];
        }
    }
}

// Returns a copy, which outlives a later reload. The two ways to get nullopt differ: having no
// definitions at all is logged, an unknown tier is not.
std::optional<SlotCacheIDs> AdSettingsProvider::GetCacheIDsForProviderTier(const std::string& providerTier,
                                                                           AdType adType) {
    if (!HasCacheIdDefinitions(adType)) {
        TryGettingCacheIdDefinitionsFromOnlineSettings(adType);
    }
    if (!HasCacheIdDefinitions(adType)) {
        AdSystemLog::LogError(
            "GetCacheIDForProvider - Could not get cache id definitions from Online Settings for provider Tier " +
            providerTier + " and adType " + EnumName(adType));
        return std::nullopt;
    }
    const CacheIdDefinitions& definitions = GetCacheIdDefinitionsForAdType(adType);
    const auto found = definitions.find(providerTier);
    return found != definitions.end() ? std::optional(found->second) : std::nullopt;
}

// An empty string is the answer for a missing id, and each miss is logged. While the settings
// yield no definitions, each call tries to load them again.
std::string AdSettingsProvider::GetCacheID(const std::string& providerTier, const AdCacheSlotInfo& slot) {
    // Asked for every look at a slot, so it reads the definitions in place rather than through a copy.
    if (!HasCacheIdDefinitions(slot.adType)) {
        // Called only for the load it triggers; the returned copy is dropped.
        GetCacheIDsForProviderTier(providerTier, slot.adType);
    }
    const CacheIdDefinitions& definitions = GetCacheIdDefinitionsForAdType(slot.adType);
    const auto tier = definitions.find(providerTier);
    const SlotCacheIDs* slots = tier != definitions.end() ? &tier->second : nullptr;
    if (slots) {
        // The key is a pointer to the slot, so callers should pass the entry held by AdCacheSlots
        // and not a copy of it.
        if (const auto found = slots->find(&slot); found != slots->end()) {
            return found->second;
        }
    }
    // The size in the message tells two failures apart: "null" means the tier is unknown, a number
    // means the tier is known but has no id for this slot.
    AdSystemLog::LogError(fmt::format(
        "Cache ID not found in AdSettingsProvider.GetCacheID for provider: {0} and cacheSlot: {1} dict size: {2}",
        providerTier, slot.id, slots ? std::to_string(slots->size()) : std::string("null")));
    return {};
}

SlotCacheIDLists AdSettingsProvider::GetAllCacheIDsForProvider(const std::string& provider, AdType adType) {
    if (!HasCacheIdDefinitions(adType)) {
        TryGettingCacheIdDefinitionsFromOnlineSettings(adType);
    }
    SlotCacheIDLists all;
    if (!HasCacheIdDefinitions(adType)) {
        AdSystemLog::LogError(
            "GetAllCacheIDsForProvider - Could not get cache id definitions from Online Settings for provider " +
            provider + " and adType " + EnumName(adType));
        return all;
    }
    for (const auto& [tier, slots] : GetCacheIdDefinitionsForAdType(adType)) {
        // Matches by prefix, so the bare provider and its suffixed tiers are all taken. This works
        // because no known provider id is the beginning of another; a new id must keep that true.
        if (!tier.starts_with(provider)) {
            continue;
        }
        // Ids are gathered by slot across tiers: two tiers with ids for the same two slots give
        // two lists of two ids each. Repeated ids are kept.
        for (const auto& [slot, id] : slots) {
            all[slot].push_back(id);
        }
    }
    return all;
}

std::vector<std::string> AdSettingsProvider::GetAdColonyZoneIDs() {
    std::vector<std::string> zones;
    const SlotCacheIDLists ids = GetAllCacheIDsForProvider("adcolony", AdType::Video);
    // Walking the slot table makes the zones follow the table's order, whatever the order of the
    // map with its pointer keys. Slots without ids add nothing.
    for (const AdCacheSlotInfo* slot : AdCacheSlots::adCacheSlots()) {
        if (const auto found = ids.find(slot); found != ids.end()) {
            zones.insert(zones.end(), found->second.begin(), found->second.end());
        }
    }
    return zones;
}

// Waterfalls.

bool AdSettingsProvider::IsDebugWaterfallOn(AdType adType) const {
    return adType == AdType::Interstitial ? Globals::DEBUG_INTERSTITIAL_PROVIDERS : Globals::DEBUG_VIDEOADS_PROVIDERS;
}

std::vector<AdProviderInfo> AdSettingsProvider::GetPriorityList(const std::string& waterfallID, AdType adType,
                                                                const AdCacheSlotInfo& slot) {
    // The debug list ignores waterfallID and slot, so all locations of one type share it.
    if (IsDebugWaterfallOn(adType)) {
        return GetDebugPriorityList(adType);
    }
    std::vector<AdProviderInfo> list;
    // Reloads even when definitions are already held, so that the list and the ids are read from
    // the settings together. The new definitions also serve later GetCacheID calls.
    if (!TryGettingCacheIdDefinitionsFromOnlineSettings(adType)) {
        AdSystemLog::LogError("Failed to get cache id definitions when creating priority list for waterfall " +
                              waterfallID);
        return list;
    }
    std::string listID = waterfallID;
    std::optional<std::string> text = TextOf(listID);
    // Only an absent list falls back to the one for the whole ad type; a list that is present but
    // empty ends in the error below. listID changes along with the text, so the messages name the
    // list that was really read.
    if (!text) {
        listID = GetWaterfallID(adType);
        text = TextOf(listID);
    }
    if (!text || text->empty()) {
        AdSystemLog::LogError("Priority list ID: " + listID + " was not found in online settings!");
        return list;
    }
    const std::vector<std::string> entries = LinesOf(*text, PRIORITY_LIST_PROVIDER_SEPARATOR);
    if (entries.empty()) {
        AdSystemLog::LogError("Priority list ID: " + listID + " has no content!");
        return list;
    }
    const std::vector<std::string>& knownIDs = ProviderIDsOf(adType);
    const CacheIdDefinitions& definitions = GetCacheIdDefinitionsForAdType(adType);
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Text::Split(entry, PRIORITY_LIST_PROVIDER_COMPONENTS_SEPARATOR);
        if (parts.size() < 2) {
            AdSystemLog::LogError("The provider information: '" + Text::Join(parts, ", ") +
                                  "' is not formatted correctly in online settings");
            continue;
        }
        const std::string& tier = parts[0];
        const auto definition = definitions.find(tier);
        // A tier without an id for this slot is left out without a log entry. Thus GetCacheID can
        // find an id for each returned entry, as long as the definitions are not reloaded in
        // between.
        if (definition == definitions.end() || !definition->second.contains(&slot)) {
            continue;
        }
        const std::string id = GetProviderIdFromTier(tier);
        // The tables at the top act as a list of permitted providers per type. A vungle tier in an
        // interstitial list is refused here, since vungle stands only in the video table.
        if (std::ranges::find(knownIDs, id) == knownIDs.end()) {
            AdSystemLog::LogError("The provider with ID: " + id + " in the list: " + listID +
                                  " is not registered as a valid provider for ad type: " + EnumName(adType));
            continue;
        }
        // The second component holds priority and weight, in that order. Numbers 2 and 50 give an
        // entry with priority 2 and weight 50.0f.
        const std::vector<std::string> numbers =
            Text::Split(parts[1], PRIORITY_LIST_PROVIDER_PRIORITY_WEIGHT_SEPARATOR);
        if (numbers.size() < 2) {
            AdSystemLog::LogError("The priority or weight of the provider: " + id + " in the list: " + listID +
                                  " is not formatted correctly!");
            continue;
        }
        const std::optional<std::int32_t> priority = TryParseNumber<std::int32_t>(numbers[0]);
        const std::optional<std::int32_t> weight = TryParseNumber<std::int32_t>(numbers[1]);
        // An unreadable number drops the entry. Using 0 in its place could lift the entry to the
        // top, because the lowest priority value leads the waterfall.
        if (!priority || !weight) {
            AdSystemLog::LogError("The priority or weight of the provider: " + id + " in the list: " + listID +
                                  " is not the expected data type!");
            continue;
        }
        if (!AbstractAdProvider::IsProviderSupportedOnPlatform(id, adType)) {
            AdSystemLog::LogError("The provider with ID: " + id + " and adType: " + EnumName(adType) +
                                  " is not supported on this platform.");
            continue;
        }
        // Entries keep the order of the settings text, and a tier listed twice appears twice.
        // Neither sorting by priority nor the draw by weight happens here.
        list.push_back(
            {.weight = static_cast<float>(*weight), .priority = *priority, .providerID = id, .providerTier = tier});
    }
    return list;
}

// The list for a whole ad type, used when a location has none of its own. The complete key is put
// in lower case, whereas the overload below keeps the location id's case.
std::string AdSettingsProvider::GetWaterfallID(AdType adType) const {
    return Text::ToLower(fmt::format(fmt::runtime(WATERFALL_ADTYPE_LIST_KEY), TypeName(adType)));
}

// Accepts only an id that is also the id of a cache slot. Any other is logged and gives an empty
// string, so callers should check for that before using the result as a key.
std::string AdSettingsProvider::GetWaterfallID(const std::string& adLocationID) const {
    for (const AdCacheSlotInfo* slot : AdCacheSlots::adCacheSlots()) {
        if (slot->id == adLocationID) {
            return fmt::format(fmt::runtime(WATERFALL_LOCATION_LIST_KEY), adLocationID);
        }
    }
    AdSystemLog::LogError("WaterfallID is not set for locationID: " + adLocationID);
    return {};
}

std::string AdSettingsProvider::GetLatestVersionForWaterfall(const AdCacheSlotInfo& slot) const {
    // In debug mode the version is whatever SetDebugPriorityListVersion last stored for the type,
    // and empty until it has been called. The settings are not consulted.
    if (IsDebugWaterfallOn(slot.adType)) {
        const auto found = _debugPriorityListVersion.find(slot.adType);
        return found != _debugPriorityListVersion.end() ? found->second : std::string();
    }
    // The key is built in two steps: the slot id goes into the list key, and that goes into the
    // version key. A change to the list key's format therefore moves the version key as well.
    const std::string waterfallID = fmt::format(fmt::runtime(WATERFALL_LOCATION_LIST_KEY), slot.id);
    return Settings().GetValue(fmt::format(fmt::runtime(PRIORITY_LIST_VERSION_KEY), waterfallID),
                               DEFAULT_PRIORITY_LIST_VERSION);
}

void AdSettingsProvider::SetDebugPriorityListVersion(AdType adType, const std::string& version) {
    _debugPriorityListVersion[adType] = version;
}

// Times, caps and switches.

Duration AdSettingsProvider::GetCacheTimeoutLimit(const std::string& providerID, AdType adType) const {
    // The limit for the type serves as the default for the provider. With 30 for the type and 45
    // for the provider the result is 45 seconds; without the provider's key it is 30.
    const std::string type = TypeName(adType);
    const std::int32_t forType = Settings().GetValue(
        Text::ToLower(fmt::format(fmt::runtime(CACHE_TIMEOUT_LIMIT_ADTYPE_KEY), type)), DEFAULT_CACHE_TIMEOUT_LIMIT);
    const std::int32_t forProvider = Settings().GetValue(
        Text::ToLower(fmt::format(fmt::runtime(CACHE_TIMEOUT_LIMIT_PROVIDER_KEY), type, providerID)), forType);
    return Duration::Seconds(forProvider);
}

// The limit depends on the ad type alone, whichever provider is asked about. The optional always
// holds a value here.
std::optional<Duration> AdSettingsProvider::GetTimeLimitForAdProvider(const std::string& /*providerID*/,
                                                                      AdType adType) const {
    const std::int32_t fallback =
        adType == AdType::Video ? DEFAULT_LOCK_ON_TIME_LIMIT_VIDEO : DEFAULT_LOCK_ON_TIME_LIMIT_INTERSTITIAL;
    return Duration::Seconds(Settings().GetValue(
        Text::ToLower(fmt::format(fmt::runtime(LOCK_ON_TIME_LIMIT_KEY), TypeName(adType))), fallback));
}

Duration AdSettingsProvider::GetInterstitialShowInterval() const {
    return Duration::Seconds(
        Settings().GetValue(GLOBAL_TIME_BETWEEN_INTERSTITIALS_KEY, DEFAULT_GLOBAL_TIME_BETWEEN_INTERSTITIALS));
}

bool AdSettingsProvider::OverrideInterstitialShowIntervalForLocation(const std::string& locationID,
                                                                     Duration& interval) const {
    const std::string key = fmt::format(fmt::runtime(AD_LOCATION_TIME_LIMIT_KEY), locationID);
    // Presence is tested separately because GetValue with a default could not show that the key is
    // missing. On false, interval keeps the caller's value.
    if (!Settings().HasValue(key)) {
        return false;
    }
    interval = Duration::Seconds(Settings().GetValue(key, DEFAULT_AD_LOCATION_TIME_LIMIT));
    return true;
}

unsigned AdSettingsProvider::GetGracePeriodValue() const {
    return Settings().GetValue(INTERSTITIAL_GRACE_PERIOD_KEY, DEFAULT_INTERSTITIAL_GRACE_PERIOD);
}

DateTime AdSettingsProvider::GetScheduledFirstInterstitialShowTime() {
    // Either switch lifts the wait by returning the earliest date. This comes before the save is
    // touched, so a debug run does not fix a schedule.
    if (Globals::DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_TIME_LIMIT ||
        Globals::DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_GRACE_PERIOD) {
        return DateTime::Min();
    }
    const DateTime installed = UserSave::firstInstallDate();
    // The minimum date marks a schedule not yet set. The first call computes and saves it:
    // installed at 12:00 with a grace period of 3600 gives 13:00. A later change of the setting
    // does not move the saved time.
    if (AdsSave::scheduledFirstInterstitialShowTime() == DateTime::Min()) {
        const DateTime scheduled = installed + Duration::Seconds(GetGracePeriodValue());
        AdsSave::SetScheduledFirstInterstitialShowTime(scheduled);
        return scheduled;
    }
    return CDateTime::UtcNow() > installed ? AdsSave::scheduledFirstInterstitialShowTime() : DateTime::Min();
}

std::optional<AdType> AdSettingsProvider::GetAdTypeForLocationID(const std::string& location) {
    // Shared by all callers and never refreshed, so a location's type is taken as fixed. Unknown
    // ids are not stored and are searched for again on each call.
    static OrderedMap<std::string, AdType> mappedAdTypesForLocations;
    if (const auto found = mappedAdTypesForLocations.find(location); found != mappedAdTypesForLocations.end()) {
        return found->second;
    }
    std::optional<AdType> type;
    for (const AdLocationInfo* each : AdLocations::adLocations()) {
        if (each->id == location) {
            // The search runs on after a match, so the last of several locations with the same id
            // decides.
            type = each->adType;
        }
    }
    if (type) {
        mappedAdTypesForLocations[location] = *type;
    }
    return type;
}

std::optional<AdType> AdSettingsProvider::GetAdTypeForCacheSlotID(const std::string& cacheSlotId) {
    std::optional<AdType> type;
    for (const AdCacheSlotInfo* each : AdCacheSlots::adCacheSlots()) {
        if (each->id == cacheSlotId) {
            type = each->adType;
        }
    }
    return type;
}

// With the device language set to Chinese the answer is true, whatever the switch says, and
// AreInterstitialsAllowed is not asked. Elsewhere both must agree, and a switch that is off
// settles it at once.
bool AdSettingsProvider::InterstitialAvailability(bool switchedOn) const {
    if (IsChineseDevice()) {
        return true;
    }
    return switchedOn && AreInterstitialsAllowed();
}

bool AdSettingsProvider::GetAvailabilityForLocation(const std::string& adLocationID) {
    const std::optional<AdType> type = GetAdTypeForLocationID(adLocationID);
    if (!type) {
        AdSystemLog::LogError("The cacheSlot or location with id: " + adLocationID +
                              " does NOT have an AdType assigned to it. Please assign an AdType!");
    } else if (IsDebugWaterfallOn(*type)) {
        return true;  // Only known locations have a type.
    }
    const bool switchedOn = Settings().GetValue(fmt::format(fmt::runtime(AD_LOCATION_AVAILABILITY_KEY), adLocationID),
                                                DEFAULT_AD_LOCATION_AVAILABILITY);
    // A location without a type is treated like video after the logged error: its own switch
    // decides, and the interstitial conditions are not applied.
    if (!type || *type == AdType::Video) {
        return switchedOn;
    }
    return InterstitialAvailability(switchedOn);
}

bool AdSettingsProvider::GetAvailabilityForCacheSlot(const std::string& adCacheSlotID) {
    // Refused before the settings are read, so no switch can turn on the undetermined slot.
    if (adCacheSlotID.empty() || adCacheSlotID == AdCacheSlots::UNDETERMINED_SLOT.id) {
        return false;
    }
    const bool switchedOn = Settings().GetValue(
        fmt::format(fmt::runtime(AD_CACHE_SLOT_AVAILABILITY_KEY), adCacheSlotID), DEFAULT_CACHE_SLOT_AVAILABILITY);
    // Unlike GetAvailabilityForLocation, this has no debug shortcut and does not log an unknown
    // id.
    const std::optional<AdType> type = GetAdTypeForCacheSlotID(adCacheSlotID);
    if (!type || *type == AdType::Video) {
        return switchedOn;
    }
    return InterstitialAvailability(switchedOn);
}

// The limit is set per pair of location and provider, with one common default. It returns the
// plain number, not a Duration, and the key keeps the case of both ids.
int AdSettingsProvider::GetProviderWaitWhileCachingTimeLimit(const std::string& adLocationID,
                                                             const std::string& providerID) const {
    return Settings().GetValue(
        fmt::format(fmt::runtime(AD_LOCATION_WAIT_WHILE_CACHING_TIME_LIMIT_KEY), adLocationID, providerID),
        DEFAULT_AD_LOCATION_WAIT_WHILE_CACHING_TIME_LIMIT);
}

// The result tells whether the settings hold an override for this provider and type. The version
// text is passed on as it stands; comparing it with the device is up to the caller.
bool AdSettingsProvider::TryGetProviderOverrideSupportedOnPlatform(AdType adType, const std::string& providerID,
                                                                   std::string& supportedDeviceVersion) const {
    const std::string key =
        Text::ToLower(fmt::format(fmt::runtime(PROVIDER_MINIMUM_DEVICE_VERSION_KEY), providerID, TypeName(adType)));
    return Settings().TryGetValue(key, supportedDeviceVersion);
}

// One tolerance serves all providers and both types; the arguments do not influence it.
int AdSettingsProvider::GetFailCountTolerance(const std::string& /*providerID*/, AdType /*adType*/) const {
    return Settings().GetValue(NUMBER_OF_FAILS_FOR_EACH_PROVIDER, DEFAULT_NUMBER_OF_FAILS_FOR_PROVIDER);
}

int AdSettingsProvider::GetMaxInterstitialImpressionsPerHour() const {
    // The largest int stands for no cap, so a caller can compare its count as usual. Adding to
    // this value would overflow.
    if (Globals::DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_IMPRESSION_LIMIT) {
        return std::numeric_limits<int>::max();
    }
    return Settings().GetValue(LIMIT_PER_HOUR, DEFAULT_LIMIT_PER_HOUR);
}

int AdSettingsProvider::GetMaxInterstitialImpressionsPerDay() const {
    if (Globals::DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_IMPRESSION_LIMIT) {
        return std::numeric_limits<int>::max();
    }
    return Settings().GetValue(LIMIT_PER_DAY, DEFAULT_LIMIT_PER_DAY);
}

// Accounts.

AdProviderConfiguration AdSettingsProvider::GetConfigurationForProvider(const std::string& providerID) {
    const AdConstants& constants = AdConstants::instance();
    // Set whichever provider is asked for. The remaining fields stay empty unless a branch below
    // fills them.
    AdProviderConfiguration configuration{.isRestricted = constants.isRestricted()};
    if (providerID == "inmobi") {
        configuration.appID = constants.InmobiAccountId();
    } else if (providerID == "tapjoy") {
        configuration.appID = constants.TapJoyAppId();
        configuration.appSDKKey = constants.TapJoyAppKey();
    } else if (providerID == "supersonic") {
        configuration.appID = constants.SupersonicAppId();
    } else if (providerID == "vungle") {
        configuration.appID = constants.VungleAppId();
    } else if (providerID == "chartboost") {
        configuration.appID = constants.ChartboostAppId();
        configuration.appSignature = constants.ChartboostAppSignature();
    } else if (providerID == "mobvista") {
        configuration.appID = constants.MobVistaAppId();
        configuration.appSDKKey = constants.MobVistaAppSdkKey();
    } else if (providerID == "adcolony") {
        configuration.appID = constants.AdColonyAppId();
        // The zones come from the parsed video cache ids, not from the constants. If the settings
        // hold no such ids yet, the list is empty and an error is logged.
        configuration.zoneIDs = GetAdColonyZoneIDs();
    } else if (providerID != "facebook" && providerID != "superawesome") {
        // Reached only by ids outside the known networks; facebook and superawesome are exempt
        // because they take no account values from here. The caller still gets a configuration,
        // with nothing but the restriction flag set.
        AdSystemLog::LogError("Configuration is not defined for " + providerID);
    }
    return configuration;
}

// Debug waterfalls.

std::vector<std::string> AdSettingsProvider::GetProviderTierList(AdType adType) {
    // Always reloads, so the tiers reflect the current settings. It also replaces the map that
    // GetCacheID reads.
    TryGettingCacheIdDefinitionsFromOnlineSettings(adType);
    std::vector<std::string> tiers;
    for (const auto& [tier, slots] : GetCacheIdDefinitionsForAdType(adType)) {
        if (AbstractAdProvider::IsProviderSupportedOnPlatform(GetProviderIdFromTier(tier), adType)) {
            tiers.push_back(tier);
        }
    }
    return tiers;
}

OrderedMap<std::string, bool> AdSettingsProvider::GetDebugProviderListState(AdType adType) {
    OrderedMap<std::string, bool>& states =
        adType == AdType::Video ? _debugVideoProviderListState : _debugInterstitialProviderListState;
    // A filled state is kept, so switches changed later have no effect on it. An empty one is not
    // remembered: while Globals::DEBUG is on, the next call tries to build it again. With it off,
    // nothing is built.
    if (!states.empty() || !Globals::DEBUG) {
        return states;
    }
    for (const std::string& tier : GetProviderTierList(adType)) {
        // One switch covers all tiers whose names begin with its provider id, but only for its own
        // ad type. A tier that no switch matches is recorded as off.
        states[tier] = std::ranges::any_of(DEBUG_PROVIDER_SWITCHES, [&](const DebugProviderSwitch& each) {
            return each.adType == adType && *each.isOn && tier.starts_with(each.providerID);
        });
    }
    return states;
}

std::vector<AdProviderInfo> AdSettingsProvider::GetDebugPriorityList(AdType adType) {
    std::vector<AdProviderInfo> list;
    int priority = 1;
    for (const auto& [tier, isOn] : GetDebugProviderListState(adType)) {
        if (isOn) {
            // Only tiers that are on use up a number. With three tiers and the second off, the
            // first gets priority 1 and the third gets 2, so the waterfall has no gaps or ties.
            list.push_back({.weight = REGISTRY_WEIGHT,
                            .priority = priority++,
                            .providerID = GetProviderIdFromTier(tier),
                            .providerTier = tier});
        }
    }
    return list;
}

}  // namespace zemlin
