/*
 * Builds one slot per available cache slot, groups the slots into a video pool and an interstitial
 * pool, and gives slots that share a waterfall ID one common PriorityList. Loading reads the
 * waterfall's current entry, hands it to the slot and asks the slot to load; a periodic routine
 * repeats the request for slots that stay empty. Show runs a location through the availability,
 * cap and interval checks, then takes slots from the pool in turn and stops the routine while the
 * ad is up. Provider reports come back through EventHandler, which restarts the routine, records
 * interstitial times and counts failures against the waterfall. A waterfall that changes its entry
 * tells the listeners, and the slots are among them.
 */
#include "ads/system/AdController.h"

#include <fmt/core.h>

#include "ads/AdConstants.h"
#include "ads/AdLocations.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSystemLog.h"
#include "ads/system/IAdSettingsProvider.h"
#include "analytics/Flurry.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "debug/settings/DebugSettingsPopup.h"
#include "engine/platform/Console.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {
namespace {

// Both patterns are parsed when the event is logged, through fmt::runtime, so a placeholder that
// does not match its arguments shows up only then.
constexpr std::string_view AD_LOCATION_EVENT = "Ad Location: {0}";
constexpr std::string_view OUTCOME = "{0};{1}";

// Joins tier and outcome into one parameter value. A location with the id "shop" and no loaded ad
// gives the event "Ad Location: shop" with the Outcome "null;No cached ad".
void LogLocationOutcome(const AdLocationInfo& location, std::string_view tier, std::string_view outcome) {
    Flurry::LogEventWithAParameter(fmt::format(fmt::runtime(AD_LOCATION_EVENT), location.id), "Outcome",
                                   fmt::format(fmt::runtime(OUTCOME), tier, outcome));
}

// Compares by id, so a copy of a listed location is known too. The interval bookkeeping is
// stricter and goes by the address of the location object.
bool IsKnownLocation(const std::string& id) {
    return std::ranges::any_of(AdLocations::adLocations(), [&](const AdLocationInfo* each) { return each->id == id; });
}

bool IsKnownSlot(const std::string& id) {
    return std::ranges::any_of(AdCacheSlots::adCacheSlots(),
                               [&](const AdCacheSlotInfo* each) { return each->id == id; });
}

}  // namespace

// Read from the online settings on each call, so a changed value takes effect at the next wait of
// CheckCaches without a restart.
float AdController::adExpiryMinCheckInterval() {
    return Info::OnlineSettings::instance().GetValue(ONLINE_SETTINGS_KEY_AD_MIN_EXPIRY_CHECK_INTERVAL,
                                                     DEFAULT_AD_EXPIRY_MIN_CHECK_INTERVAL);
}

float AdController::adExpiryMaxCheckInterval() {
    return Info::OnlineSettings::instance().GetValue(ONLINE_SETTINGS_KEY_AD_MAX_EXPIRY_CHECK_INTERVAL,
                                                     DEFAULT_AD_EXPIRY_MAX_CHECK_INTERVAL);
}

// Slots are created here and nowhere else. One that is unavailable now, or has no waterfall, stays
// unknown to FindSlot for the controller's whole life. Each slot keeps a reference to its
// AdCacheSlotInfo, so the infos must outlive the controller.
AdController::AdController(IAdSettingsProvider& settings, const std::vector<const AdCacheSlotInfo*>& adCacheSlots,
                           Shared<InterstitialStats> interstitialStats)
    : _settings(&settings), _interstitialStats(std::move(interstitialStats)) {
    // The pools come before the slot loop, which uses the result of PoolOf directly: a slot's type
    // needs its pool by then. They are not added to later, so pointers from PoolOf stay valid.
    _cacheLists.push_back({.adType = AdType::Video, .capacity = DEFAULT_NUMBER_OF_VIDEO_ADS_TO_CACHE});
    _cacheLists.push_back({.adType = AdType::Interstitial, .capacity = DEFAULT_NUMBER_OF_INTERSTITIALS_TO_CACHE});
    AbstractAdProvider::MapAdProviders(settings);
    AdConstants::constantsChanged.Add(&AbstractAdProvider::HandleAdConstantsChanged);

    for (const AdCacheSlotInfo* info : adCacheSlots) {
        if (!_settings->GetAvailabilityForCacheSlot(info->id)) {
            continue;
        }
        std::string waterfallID = _settings->GetWaterfallID(info->id);
        // A waterfall set for the slot itself wins over the one set for its ad type. With neither,
        // the slot has nothing to load from and is left out.
        if (waterfallID.empty()) {
            waterfallID = _settings->GetWaterfallID(info->adType);
        }
        if (waterfallID.empty()) {
            continue;
        }
        // Slots with the same waterfall ID share one list. Two video slots that both fall back to
        // the type's waterfall move on together, and a failure in either counts against the same
        // entry.
        if (!ListOf(waterfallID)) {
            CreatePriorityListForID(waterfallID, info->adType, *info);
        }
        const Shared<AdCacheSlot> slot = MakeShared<AdCacheSlot>(*info, waterfallID);
        slot->SetSettingsProvider(*_settings);
        // Needs the list created above; without it the lookup finds no entry and the slot starts
        // with no provider.
        slot->SetAdProvider(GetCurrentProviderInfo(*slot));
        _adCacheSlots.push_back(slot);
        PoolOf(info->adType)->list.push_back(slot);
        // As a listener, the slot hears the providers' reports as well as the waterfall changes
        // this controller raises.
        AddEventListener(slot);
    }
    // The capacity matters only for this message and limits nothing. With one video slot, 1 < 2 is
    // logged; an interstitial pool that is short is reported only if interstitials are allowed.
    for (const CacheList& pool : _cacheLists) {
        if (pool.count() < pool.capacity && (pool.adType == AdType::Video || _settings->AreInterstitialsAllowed())) {
            AdSystemLog::LogError(fmt::format("{0} Cache Pool Size set to {1} but only {2} slots found!",
                                              EnumName(pool.adType), pool.capacity, pool.count()));
        }
    }
    _checkCachesCoroutine = CoroutineUtil::StartCoroutine(CheckCaches());
}

// The listener is copied to the providers' channel first, because the move into the controller's
// own list leaves the parameter empty.
void AdController::AddEventListener(Shared<IAdEventListener> listener) {
    AbstractAdProvider::AddEventListener(listener);
    _eventListeners.push_back(std::move(listener));
}

// Takes the listener off both channels, matching by address. One that is not on the controller's
// own list is still passed on to the providers' channel.
void AdController::RemoveEventListener(const IAdEventListener* listener) {
    AbstractAdProvider::RemoveEventListener(listener);
    const auto found = std::ranges::find_if(_eventListeners, [&](const auto& each) { return each.Get() == listener; });
    if (found != _eventListeners.end()) {
        _eventListeners.erase(found);
    }
}

// Calls one listener method on every entry of the controller's own list. The index and the
// repeated size check keep the loop valid if a handler adds a listener and the vector reallocates.
template <class Method, class... Args>
void AdController::RaiseToListeners(Method method, const Args&... args) {
    for (std::size_t index = 0; index < _eventListeners.size(); ++index) {
        // This copy holds a reference of its own, so a listener that removes itself in the call
        // lives until the call returns.
        const Shared<IAdEventListener> listener = _eventListeners[index];
        ((*listener).*method)(args...);
    }
}

AdController::CacheList* AdController::PoolOf(AdType adType) {
    const auto found = std::ranges::find(_cacheLists, adType, &CacheList::adType);
    return found != _cacheLists.end() ? &*found : nullptr;
}

// Casting away const does no harm here because the other overload only searches; the result is
// handed back as const.
const AdController::CacheList* AdController::PoolOf(AdType adType) const {
    return const_cast<AdController*>(this)->PoolOf(adType);
}

// The quiet lookup: an unknown id gives an empty pointer and no log entry, which suits callers
// that treat a missing slot as an ordinary answer.
Shared<AdCacheSlot> AdController::FindSlot(const std::string& id) const {
    const auto found = std::ranges::find_if(_adCacheSlots, [&](const auto& slot) { return slot->info.id == id; });
    return found != _adCacheSlots.end() ? *found : Shared<AdCacheSlot>();
}

// The same lookup for callers that expect the slot to exist. A miss is logged with the stack
// trace, so the log shows who asked.
Shared<AdCacheSlot> AdController::GetAdCacheSlotFromID(const std::string& id) const {
    Shared<AdCacheSlot> slot = FindSlot(id);
    if (!slot) {
        AdSystemLog::LogError("Could not find an ad cacheSlot with the specified ID: " + id + " | " +
                              Console::StackTrace());
    }
    return slot;
}

// The pointer is borrowed from the map. It dangles once CreatePriorityListForID replaces that
// waterfall's list, so look it up again after an update rather than keeping it.
PriorityList* AdController::ListOf(const std::string& waterfallID) const {
    const auto found = _idToPriorityList.find(waterfallID);
    return found != _idToPriorityList.end() ? found->second.get() : nullptr;
}

// Waterfalls.

void AdController::CreatePriorityListForID(const std::string& waterfallID, AdType adType, const AdCacheSlotInfo& slot) {
    auto list = std::make_unique<PriorityList>(waterfallID, adType, *_settings, slot);
    // The raw pointer is taken before the list moves into the map. Moving the unique_ptr does not
    // move the list, so the pointer captured by the handler stays good as long as the list exists.
    PriorityList* raw = list.get();
    list->changedProvider.Add(this, [this, raw, adType, waterfallID] {
        RaiseToListeners(&IAdEventListener::ChangedProvider, adType, raw->currentProvider(), waterfallID);
    });
    list->resetToTop.Add(
        this, [this, waterfallID] { RaiseToListeners(&IAdEventListener::PriorityListWrapped, waterfallID); });
    _idToPriorityList[waterfallID] = std::move(list);
}

// Rebuilds an existing list only. An ID without a list is ignored, so new waterfalls come from the
// constructor alone.
void AdController::UpdatePriorityListForID(const std::string& waterfallID, AdType adType, const AdCacheSlotInfo& slot) {
    if (ListOf(waterfallID)) {
        CreatePriorityListForID(waterfallID, adType, slot);
    }
}

bool AdController::HasPriorityListChanged(const AdCacheSlot& slot) {
    return _interstitialStats->HasVersionChangedForList(slot.waterfallID,
                                                        _settings->GetLatestVersionForWaterfall(slot.info));
}

// No value means the slot has no waterfall list at all, which differs from a list that holds no
// entries.
std::optional<std::vector<AdProviderInfo>> AdController::GetProvidersForCacheSlot(const AdCacheSlot& slot) const {
    if (const PriorityList* list = ListOf(slot.waterfallID)) {
        return list->GetProviderList();
    }
    return std::nullopt;
}

std::optional<AdProviderInfo> AdController::GetCurrentProviderInfo(const AdCacheSlot& slot) {
    PriorityList* list = ListOf(slot.waterfallID);
    if (!list || !list->hasProviders()) {
        return std::nullopt;
    }
    // The expiry check runs before the entry is read, so any move it makes is already in the
    // answer. For the same reason this method, and those built on it, are not plain reads.
    list->CheckIfProviderExpired();
    return list->currentProvider();
}

// Resolves the current entry's provider ID in the registry. The result is empty if the waterfall
// has no entry or the provider is not registered.
Shared<AbstractAdProvider> AdController::GetCurrentProvider(const AdCacheSlot& slot) {
    const std::optional<AdProviderInfo> entry = GetCurrentProviderInfo(slot);
    if (!entry) {
        return {};
    }
    const AbstractAdProvider::Registry& registry = AbstractAdProvider::idToAdProvider();
    const auto found = registry.find(entry->providerID);
    return found != registry.end() ? found->second : Shared<AbstractAdProvider>();
}

// Loading.

void AdController::Cache(const AdCacheSlotInfo* specificCacheSlot) {
    for (CacheList& pool : _cacheLists) {
        // Runs over a copy of the list, whose references keep the slots alive whatever the calls
        // below set off.
        for (const Shared<AdCacheSlot>& slot : std::vector(pool.list)) {
            if (specificCacheSlot && &slot->info != specificCacheSlot) {
                continue;
            }
            // A slot whose current entry is already loaded is left alone, unless the debug popup
            // forces a refresh.
            if (!DebugSettingsPopup::forceRefreshAdSystem && slot->IsCurrentProviderCached()) {
                continue;
            }
            // Cleared at the start of a loading attempt, so HasPriorityListWrapped then speaks of
            // what happened since this attempt.
            if (PriorityList* list = ListOf(slot->waterfallID)) {
                list->wrapped = false;
            }
            const bool changed = HasPriorityListChanged(*slot);
            const PriorityList* list = ListOf(slot->waterfallID);
            // A list is rebuilt when the settings report a new version for it or when it is
            // without entries. The entry is fetched afterwards, since the rebuild may have
            // replaced the list.
            if (changed || !list || !list->hasProviders()) {
                UpdatePriorityListForID(slot->waterfallID, slot->info.adType, slot->info);
            }
            const std::optional<AdProviderInfo> entry = GetCurrentProviderInfo(*slot);
            if (!entry && !Globals::DEBUG_VIDEOADS_PROVIDERS && !Globals::DEBUG_INTERSTITIAL_PROVIDERS) {
                return;
            }
            // The slot loads the entry it holds, so it must be given the waterfall's current one
            // before Cache is called.
            slot->SetAdProvider(entry);
            slot->Cache();
        }
    }
}

// Waits the minimum interval, then asks at most one idle slot per pool in each round. With the
// default times and two empty video slots, the first is asked in one round; if it is still loading
// 10 seconds later, the second is asked. A round that asks nobody is followed by a 30 second wait.
Routine AdController::CheckCaches() {
    co_await Seconds(adExpiryMinCheckInterval());
    while (true) {
        bool askedAny = false;
        for (const CacheList& pool : _cacheLists) {
            for (const Shared<AdCacheSlot>& slot : pool.list) {
                if (!slot->isCurrentProviderCaching() && !slot->IsCurrentProviderCached()) {
                    slot->Cache();
                    askedAny = true;
                    // Leaves only this pool's loop, so the other pool still gets its turn in the
                    // same round.
                    break;
                }
            }
        }
        co_await Seconds(askedAny ? adExpiryMinCheckInterval() : adExpiryMaxCheckInterval());
    }
}

// Stops the running check before starting another, so two never run side by side. The new one
// begins with its wait, so slots are not looked at right away.
void AdController::RestartCheckCaches() {
    _checkCachesCoroutine.Stop();
    _checkCachesCoroutine = CoroutineUtil::StartCoroutine(CheckCaches());
}

// Showing.

bool AdController::HasTimeBetweenInterstitialsPassed(const AdLocationInfo& location) {
    const DateTime now = CDateTime::Now();
    Duration interval = _settings->GetInterstitialShowInterval();
    bool passed = now > _timeOfLastInterstitial + interval;
    // With an override for the location, the test is made again with interval as it stands after
    // the call, and for both the location's own last ad and the last interstitial anywhere.
    if (_settings->OverrideInterstitialShowIntervalForLocation(location.id, interval)) {
        const auto found = _timeOfLastAdAtLocation.find(&location);
        // A location that has shown nothing yet counts from the earliest possible time, so its own
        // part of the test passes.
        const DateTime atLocation = found != _timeOfLastAdAtLocation.end() ? found->second : DateTime::Min();
        passed = now > atLocation + interval && now > _timeOfLastInterstitial + interval;
    }
    // The last condition covers a device clock that was set back. If the last interstitial was at
    // 14:00 and the clock now says 13:00, the ad is let through instead of waiting for 14:00 to
    // come round again.
    if (location.adType == AdType::Video || Globals::DEBUG_INTERSTITIAL_PROVIDERS_IGNORE_TIME_LIMIT || passed ||
        _timeOfLastInterstitial > now) {
        return true;
    }
    RaiseToListeners(&IAdEventListener::ReachedTimeBetweenAdsInterstitialLimit, static_cast<int>(interval.InSeconds()));
    return false;
}

// The caps that hold for interstitials at any location; the time between two ads is tested
// separately.
bool AdController::MayShowInterstitial() {
    if (PlatformManager::IsEditor() && !Globals::DEBUG_INTERSTITIAL_IN_EDITOR) {
        return false;
    }
    if (!_settings->AreInterstitialsAllowed() || _interstitialStats->ReachedLimit(*_settings)) {
        return false;
    }
    // The new user delay holds only until the first interstitial has been seen. It compares UTC
    // times, unlike the interval between ads, which uses local time.
    if (!_interstitialStats->hasSeenFirstInterstitial &&
        CDateTime::UtcNow() < _settings->GetScheduledFirstInterstitialShowTime()) {
        RaiseToListeners(&IAdEventListener::ReachedNewUserInterstitialLimit,
                         static_cast<int>(_settings->GetGracePeriodValue()));
        return false;
    }
    return true;
}

// The checks run from the location itself to the loaded ads, and the first that fails ends the
// call. True means the slot accepted the show; how the ad ended arrives later through
// EventHandler.
bool AdController::Show(const AdLocationInfo& location) {
    if (!IsKnownLocation(location.id)) {
        AdSystemLog::LogError("Unknown ad location with ID: " + location.id);
        return false;
    }
    if (!_settings->GetAvailabilityForLocation(location.id)) {
        return false;
    }
    if (location.adType == AdType::Interstitial && !MayShowInterstitial()) {
        return false;
    }
    if (!HasTimeBetweenInterstitialsPassed(location)) {
        return false;
    }
    CacheList* pool = PoolOf(location.adType);
    // An empty pool also counts as having nothing loaded, so the code below can index the list.
    // The refusal starts a load for all slots, to have an ad ready for a later call.
    if (!pool || std::ranges::none_of(pool->list, [](const auto& slot) { return slot->IsCached(); })) {
        LogLocationOutcome(location, "null", "No cached ad");
        AdSystemLog::LogError("Show called from location: " + location.id + ", but no video ads are cached!");
        Cache();
        return false;
    }
    Shared<AdCacheSlot> slot;
    // Goes round the pool from the show pointer to the first loaded slot. With two slots, the
    // pointer at 0 and only slot 1 loaded, slot 0 is passed over, slot 1 is taken and the pointer
    // wraps to 0. The pointer advances before the test, so the next show starts after the slot
    // used.
    for (int taken = 0; taken < pool->count(); ++taken) {
        slot = pool->GetSlotToShow();
        pool->AdvanceShowPointer();
        if (taken == pool->count() - 1 || slot->IsCached()) {
            break;
        }
    }
    LogLocationOutcome(location, slot->GetCurrentAdProviderTier(), "Success");
    if (!slot->Show(location)) {
        return false;
    }
    // No periodic loading while the ad is up. DismissedAd and FailedToShowAd start the check
    // again, so a provider has to report one of the two.
    _checkCachesCoroutine.Stop();
    return true;
}

// Questions.

bool AdController::IsCached(const AdLocationInfo& location) {
    if (!_settings->GetAvailabilityForLocation(location.id)) {
        return false;
    }
    const CacheList* pool = PoolOf(location.adType);
    return pool && std::ranges::any_of(pool->list, [](const auto& slot) { return slot->IsCached(); });
}

std::vector<Shared<AdCacheSlot>> AdController::GetCachedSlots(AdType adType) const {
    std::vector<Shared<AdCacheSlot>> cached;
    if (const CacheList* pool = PoolOf(adType)) {
        for (const Shared<AdCacheSlot>& slot : pool->list) {
            if (slot->IsCached()) {
                cached.push_back(slot);
            }
        }
    }
    return cached;
}

bool AdController::IsCaching(const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    if (!found) {
        AdSystemLog::LogError("Unknown ad cacheSlot ID " + slot.id);
        return false;
    }
    return found->isCurrentProviderCaching();
}

// The id is checked against the known locations first, so the settings are not asked about an
// unknown one.
bool AdController::GetAvailabilityForLocation(const std::string& locationID) {
    return IsKnownLocation(locationID) && _settings->GetAvailabilityForLocation(locationID);
}

bool AdController::GetAvailabilityForAdCacheSlot(const std::string& cacheSlotId) {
    return IsKnownSlot(cacheSlotId) && _settings->GetAvailabilityForCacheSlot(cacheSlotId);
}

bool AdController::AreInterstitialsAllowed() const {
    return _settings->AreInterstitialsAllowed();
}

unsigned AdController::GetGracePeriodValue() const {
    return _settings->GetGracePeriodValue();
}

bool AdController::HasPriorityListWrapped(const std::string& cacheSlotId) const {
    const Shared<AdCacheSlot> slot = FindSlot(cacheSlotId);
    const PriorityList* list = slot ? ListOf(slot->waterfallID) : nullptr;
    return list && list->wrapped;
}

std::string AdController::GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot) {
    const Shared<AdCacheSlot> found = GetAdCacheSlotFromID(slot.id);
    if (!found) {
        return {};
    }
    const Shared<AbstractAdProvider> provider = GetCurrentProvider(*found);
    return provider ? provider->id() : std::string();
}

// Reads the entry the slot itself holds and runs no expiry check, unlike
// GetCurrentProviderIDForCacheSlot, which asks the waterfall.
std::string AdController::GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = GetAdCacheSlotFromID(slot.id);
    return found ? found->GetCurrentAdProviderTier() : std::string();
}

std::string AdController::GetHighestPriorityCachedProviderTierForSlot(const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = GetAdCacheSlotFromID(slot.id);
    return found ? found->GetHighestPriorityCachedProviderTier() : std::string();
}

// Looks at the slot whose turn it is, or at a loaded one if that slot is empty. The show pointer
// stays put, so asking does not change what Show takes next.
std::string AdController::GetNextProviderInWaterfall(const AdLocationInfo& location) const {
    const CacheList* pool = PoolOf(location.adType);
    if (!pool || pool->list.empty()) {
        return {};
    }
    Shared<AdCacheSlot> slot = pool->GetSlotToShow();
    if (!slot->IsCached()) {
        for (const Shared<AdCacheSlot>& each : pool->list) {
            if (each->IsCached()) {
                slot = each;
            }
        }
    }
    const std::string tier = slot->GetHighestPriorityCachedProviderTier();
    return tier.empty() ? slot->GetCurrentAdProviderTier() : tier;
}

void AdController::ChangeToNextProvider() {
    for (const auto& [id, list] : _idToPriorityList) {
        list->ChangeToNextProvider();
    }
}

// Gives two lines per slot, for example "Loc: x Provider:none" and "Cache status: False" for a
// slot x without provider or ad.
std::string AdController::GetInfo() const {
    std::string info;
    for (const Shared<AdCacheSlot>& slot : _adCacheSlots) {
        const std::string provider = slot->hasProvider() ? slot->adProvider()->id() : std::string("none");
        info += "Loc: " + slot->info.id + " Provider:" + provider + "\n";
        info += std::string("Cache status: ") + (slot->IsCached() ? "True" : "False") + "\n";
    }
    return info;
}

// Debug.

void AdController::SetDebugPriorityListVersion(AdType adType, const std::string& version) {
    _settings->SetDebugPriorityListVersion(adType, version);
}

OrderedMap<std::string, bool> AdController::GetDebugProviderListState(AdType adType) {
    return _settings->GetDebugProviderListState(adType);
}

bool AdController::IsCachedDebug(const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    return found && found->IsCached();
}

// Asks about the given entry of the waterfall, which need not be the slot's current one.
bool AdController::IsProviderCachedDebug(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    return found && found->HasProviderTierCachedAdDebug(entry);
}

bool AdController::IsProviderCachingDebug(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    return found && found->IsProviderTierCachingAdDebug(entry);
}

void AdController::DebugShowAdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) {
    if (const Shared<AdCacheSlot> found = FindSlot(slot.id)) {
        found->DebugShowAdOnProviderTier(entry);
    }
}

void AdController::DebugCacheAdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) {
    if (const Shared<AdCacheSlot> found = FindSlot(slot.id)) {
        found->DebugCacheAdOnProviderTier(entry);
    }
}

std::string AdController::DebugGetCacheIdForProvider(const AdProviderInfo& entry, const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    return found ? found->GetCacheId(entry.providerTier) : std::string();
}

std::vector<AdProviderInfo> AdController::DebugGetProviderListForSlot(const AdCacheSlotInfo& slot) const {
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    return found ? found->GetSortedProviderList() : std::vector<AdProviderInfo>();
}

// Goes straight to the slot, past the availability, cap and interval checks, and leaves the
// periodic check running.
void AdController::DebugShowAdOnSlot(const AdCacheSlotInfo& slot) {
    if (const Shared<AdCacheSlot> found = FindSlot(slot.id)) {
        found->Show(AdLocations::UNDETERMINED_LOCATION);
    }
}

// Loads the entry the slot already holds, without refreshing the waterfall as Cache does.
void AdController::DebugCacheAdOnSlot(const AdCacheSlotInfo& slot) {
    if (const Shared<AdCacheSlot> found = FindSlot(slot.id)) {
        found->Cache();
    }
}

// What the providers report.

void AdController::RecordInterstitialTime(const AdLocationInfo& location) {
    _timeOfLastInterstitial = CDateTime::Now();
    _timeOfLastAdAtLocation[&location] = _timeOfLastInterstitial;
}

// Counts a failure against the waterfall only if it concerns the current entry. Late reports from
// an entry already left would otherwise push the waterfall past one that has not failed.
void AdController::HandleFail(const std::string& providerID, const std::string& providerTier,
                              const AdCacheSlotInfo& slot) {
    if (GetCurrentProviderIDForCacheSlot(slot) != providerID) {
        return;  // The waterfall has left that provider already.
    }
    const std::string currentTier = GetCurrentProviderTierForCacheSlot(slot);
    // One provider can stand in a waterfall under several tiers, so the provider ID alone is not
    // enough. A failure of tier "high" is ignored once the same provider's "low" is current. If
    // either tier is empty, the ID match decides.
    if (!currentTier.empty() && !providerTier.empty() && currentTier != providerTier) {
        return;
    }
    const Shared<AdCacheSlot> found = FindSlot(slot.id);
    if (!found) {
        AdSystemLog::LogError("Unknown ad cacheSlot " + slot.id);
        return;
    }
    PriorityList* list = ListOf(found->waterfallID);
    if (!list) {
        return;
    }
    // Read before the failure is counted, because counting may move the waterfall on. With three
    // entries and one failure allowed for each, failures of the first and second reload at once,
    // but that of the third does not. Otherwise a waterfall in which everything fails would reload
    // in an endless circle.
    const bool wasAtLast = list->reachedLastProvider();
    if (list->IncrementNumberOfFails() && !wasAtLast && allowReCacheOnFail) {
        Cache(&slot);
    }
}

void AdController::EventHandler::ShowedAd(AdType adType, const std::string&, const std::string& providerTier,
                                          const AdCacheSlotInfo& slot, const AdLocationInfo& location) {
    AdController& controller = *_controller;
    if (adType == AdType::Interstitial) {
        controller.RecordInterstitialTime(location);
        // Counted before the limits are tested, so the ad just shown can be the one that reaches
        // them. The daily limit goes first, and the hourly one is not announced when both are
        // reached.
        controller._interstitialStats->IncrementShowCount();
        if (controller._interstitialStats->ReachedDailyLimit(*controller._settings)) {
            controller.RaiseToListeners(&IAdEventListener::ReachedDailyInterstitialLimit,
                                        controller._settings->GetMaxInterstitialImpressionsPerDay());
        } else if (controller._interstitialStats->ReachedHourlyLimit(*controller._settings)) {
            controller.RaiseToListeners(&IAdEventListener::ReachedHourlyInterstitialLimit,
                                        controller._settings->GetMaxInterstitialImpressionsPerHour());
        }
    }
    // In this debug mode each impression moves the waterfall on. The tier test matters because a
    // slot may show a loaded ad from an entry other than its current one, and then the waterfall
    // stays where it is.
    if (Globals::DEBUG_AD_SYSTEM_SINGLE_IMPRESSION &&
        controller.GetCurrentProviderTierForCacheSlot(slot) == providerTier) {
        if (const Shared<AdCacheSlot> found = controller.FindSlot(slot.id)) {
            if (PriorityList* list = controller.ListOf(found->waterfallID)) {
                list->ChangeToNextProvider();
            }
        }
    }
}

void AdController::EventHandler::DismissedAd(AdType adType, const std::string&, const std::string&,
                                             const AdCacheSlotInfo&, const AdLocationInfo& location) {
    if (adType == AdType::Interstitial) {
        // Written again after ShowedAd, so the interval runs from the closing of the ad. Shown at
        // 12:00:00 and closed at 12:00:30, an interval of 60 seconds ends at 12:01:30.
        _controller->RecordInterstitialTime(location);
    }
    // Done for every ad type, since Show stops the check for videos too.
    _controller->RestartCheckCaches();
}

void AdController::EventHandler::FailedToShowAd(AdType, const std::string& providerID, const std::string& providerTier,
                                                const AdCacheSlotInfo& slot, const AdLocationInfo&) {
    AdSystemLog::LogError("Failed to show " + slot.id + ", " + providerID);
    // Restarted before the failure is handled, because HandleFail returns early for an entry that
    // is no longer current and the check must resume in that case too.
    _controller->RestartCheckCaches();
    _controller->HandleFail(providerID, providerTier, slot);
}

void AdController::EventHandler::FailedToCacheAd(AdType, const std::string& providerID, const std::string& providerTier,
                                                 const AdCacheSlotInfo& slot) {
    AdSystemLog::LogError("Failed to cache " + slot.id + ", " + providerID);
    _controller->HandleFail(providerID, providerTier, slot);
}

// A time-out weighs the same as a failed load and can move the waterfall on.
void AdController::EventHandler::CachingTimedOut(AdType, const std::string& providerID, const std::string& providerTier,
                                                 const AdCacheSlotInfo& slot) {
    AdSystemLog::LogError("Cache Slot: " + slot.id + " | provider:" + providerID + " timed out!");
    _controller->HandleFail(providerID, providerTier, slot);
}

// Only logged: the report names no slot, so there is no waterfall to count it against.
void AdController::EventHandler::FailedToInitAdProvider(const std::string& providerID) {
    AdSystemLog::LogError("Failed to initialize ad provider " + providerID);
}

}  // namespace zemlin
