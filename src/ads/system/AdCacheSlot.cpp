/*
 * Keeps one ad slot filled from its waterfall of networks and shows from it. Caching runs as two
 * coroutines: one waits until the current provider has started and is free, then asks for the
 * load, and the other is started by the resulting `StartedCachingAd` event and times that load.
 * Dismissals, finished videos and failed shows of this slot lead back to `Cache` when the current
 * tier has nothing loaded. Slots are told apart by the address of their info, so an equal copy
 * would count as another slot.
 */
#include "ads/system/AdCacheSlot.h"

#include <algorithm>
#include <tuple>

#include "ads/AdSystemManager.h"
#include "ads/system/AbstractAdProvider.h"
#include "ads/system/AdSystemLog.h"
#include "ads/system/IAdSettingsProvider.h"
#include "data/settings/OnlineSettings.h"
#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {
namespace {

bool SettingOn(std::string_view key, bool defaultValue) {
    return Info::OnlineSettings::instance().GetValue(key, defaultValue);
}

}  // namespace

AdCacheSlot::AdCacheSlot(const AdCacheSlotInfo& info, std::string waterfallID)
    : info(info), waterfallID(std::move(waterfallID)) {}

// Sets or clears the provider and its info together, so a slot with a provider also has a tier. A
// null info keeps the previous provider, while an unknown id or an unsupported ad type leaves the
// slot with none.
void AdCacheSlot::SetAdProvider(const std::optional<AdProviderInfo>& newProviderInfo) {
    if (!newProviderInfo) {
        AdSystemLog::LogError("Provider info was null while setting provider for slot - " + info.id);
        return;
    }
    const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(newProviderInfo->providerID);
    if (provider && provider->IsSupportedOnPlatform(info.adType)) {
        _adProvider = provider;
        _adProviderInfo = newProviderInfo;
        provider->SetCurrentTier(info, newProviderInfo->providerTier);
        return;
    }
    _adProvider = {};
    _adProviderInfo.reset();
}

bool AdCacheSlot::isCurrentProviderCaching() const {
    return _adProvider && _adProvider->isCachingSlot(info);
}

std::string AdCacheSlot::GetCurrentAdProviderTier() const {
    return _adProviderInfo ? _adProviderInfo->providerTier : std::string("null");
}

std::string AdCacheSlot::GetCacheId(const std::string& providerTier) const {
    return _settingsProvider ? _settingsProvider->GetCacheID(providerTier, info) : std::string();
}

bool AdCacheSlot::IsCurrentProviderCached() const {
    return _adProvider && _adProvider->HasCachedAd(info.adType, GetCacheId(GetCurrentAdProviderTier()));
}

// Lower numbers come first, by priority and then by weight: (1, 5), (0, 9), (1, 2) becomes (0, 9),
// (1, 2), (1, 5). Full ties keep the order in which the manager gave them, and a missing list
// counts as empty.
std::vector<AdProviderInfo> AdCacheSlot::GetSortedProviderList() const {
    std::vector<AdProviderInfo> list =
        AdSystemManager::GetProvidersForCacheSlot(*this).value_or(std::vector<AdProviderInfo>());
    // By key, so that the order is a strict one; entries of one tier stand wherever their numbers put them.
    std::ranges::stable_sort(list, {},
                             [](const AdProviderInfo& entry) { return std::tuple(entry.priority, entry.weight); });
    return list;
}

// The first loaded entry in sorted order wins. Looking a provider up starts it on first use, so
// even this const query can set networks going.
std::optional<AdProviderInfo> AdCacheSlot::FirstLoadedEntry() const {
    for (const AdProviderInfo& entry : GetSortedProviderList()) {
        const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(entry.providerID);
        if (provider && provider->HasCachedAd(info.adType, GetCacheId(entry.providerTier))) {
            return entry;
        }
    }
    return std::nullopt;
}

// The current provider is asked first, which spares the walk. With the setting off, an ad loaded
// elsewhere in the waterfall doesn't count.
bool AdCacheSlot::IsCached() const {
    if (IsCurrentProviderCached()) {
        return true;
    }
    if (!SettingOn(ONLINE_SETTINGS_KEY_SHOULD_TRAVERSE_WATERFALL_FOR_IS_CACHED,
                   DEFAULT_SHOULD_TRAVERSE_WATERFALL_FOR_IS_CACHED)) {
        return false;
    }
    return FirstLoadedEntry().has_value();
}

// With traversal on, the ad may come from a provider other than the current one: if the current
// entry has priority 0 and is empty while the entry with priority 1 is loaded, the latter is shown
// under its own tier's cache id. A slot without a current provider shows nothing in either mode.
bool AdCacheSlot::Show(const AdLocationInfo& location) {
    if (!_adProvider) {
        AdSystemLog::LogError("Provider was null for slot: " + info.id);
        return false;
    }
    if (!SettingOn(ONLINE_SETTINGS_KEY_SHOULD_TRAVERSE_WATERFALL_ON_SHOW, DEFAULT_SHOULD_TRAVERSE_WATERFALL_ON_SHOW)) {
        return _adProvider->ShowAd(info.adType, info, location, GetCacheId(GetCurrentAdProviderTier()));
    }
    const std::optional<AdProviderInfo> loaded = FirstLoadedEntry();
    if (!loaded) {
        return false;
    }
    return AbstractAdProvider::GetAdProvider(loaded->providerID)
        ->ShowAd(info.adType, info, location, GetCacheId(loaded->providerTier));
}

std::string AdCacheSlot::GetHighestPriorityCachedProviderTier() const {
    const std::optional<AdProviderInfo> loaded = FirstLoadedEntry();
    return loaded ? loaded->providerTier : std::string("none");
}

void AdCacheSlot::Cache() {
    if (!_adProvider) {
        return;
    }
    const std::string cacheID = GetCacheId(GetCurrentAdProviderTier());
    if (!_adProvider->supportsMulticaching() && _adProvider->HasCachedAd(info.adType, cacheID)) {
        _adProvider->CacheAd(info.adType, info, cacheID);
        return;
    }
    // Stopping the earlier wait keeps at most one pending request for this slot, however often
    // `Cache` is called.
    _unavailableCoroutine.Stop();
    _unavailableCoroutine = CoroutineUtil::StartCoroutine(WaitThenLoad());
}

bool AdCacheSlot::IsStarting() const {
    return _adProvider && _adProvider->isInitializing();
}

// `isCaching` covers the whole provider, so another slot's load makes this one busy too. A
// multicaching provider is never busy.
bool AdCacheSlot::IsBusy() const {
    return _adProvider && _adProvider->isInitialized() && _adProvider->isCaching &&
           !_adProvider->supportsMulticaching();
}

// Counts real time and looks at the current provider again on each frame. A limit of 0 returns
// without waiting.
Routine AdCacheSlot::WaitWhileBusy(float limit) {
    for (const float start = Time::Real(); IsBusy() && Time::Real() - start < limit;) {
        co_await NextFrame();
    }
}

Routine AdCacheSlot::WaitThenLoad() {
    const float busyLimit =
        _adProvider && _settingsProvider
            ? static_cast<float>(_settingsProvider->GetProviderWaitWhileCachingTimeLimit(info.id, _adProvider->id()))
            : 0;
    for (const float start = Time::Real(); IsStarting() && Time::Real() - start < INITIALIZE_WAIT_TIME_SECONDS;) {
        co_await NextFrame();
    }
    // Cleared just before the wait, so that only events heard during it ask for another round.
    _shouldRestartIsCachingCheck = false;
    co_await WaitWhileBusy(busyLimit);
    // Each round gets the full limit again. With a limit of 10 seconds, if another slot begins a
    // load at second 8 and the provider stays busy, the first wait ends at 10 and a second may run
    // to 20.
    while (_shouldRestartIsCachingCheck) {
        _shouldRestartIsCachingCheck = false;
        co_await WaitWhileBusy(busyLimit);
    }
    // The provider can change during the waits, so it is read again here. The waits can also end
    // at their limits, so a provider that still isn't initialized is sent to `FailCaching` instead
    // of being asked to load.
    if (!_adProvider) {
        co_return;
    }
    if (_adProvider->isInitialized()) {
        _adProvider->CacheAd(info.adType, info, GetCacheId(GetCurrentAdProviderTier()));
    } else {
        _adProvider->FailCaching(info.adType, info);
    }
}

Routine AdCacheSlot::WatchLoad() {
    if (!_adProvider || !_settingsProvider) {
        co_return;
    }
    // A copy, so that the timeout goes to the provider that was current when the watch began, even
    // if the slot changes its provider meanwhile.
    const Shared<AbstractAdProvider> provider = _adProvider;
    const float start = Time::Real();
    float elapsed = 0;
    const auto limit =
        static_cast<float>(_settingsProvider->GetCacheTimeoutLimit(provider->id(), info.adType).InSeconds());
    // A load that isn't visible yet gets one frame to appear; after that the loop is simply
    // skipped.
    if (!isCurrentProviderCaching()) {
        co_await NextFrame();
    }
    while (isCurrentProviderCaching()) {
        if (elapsed > limit) {
            provider->TimeoutCaching(info.adType, info);
            break;
        }
        // Measured before the sleep, so each check uses the previous pass's time. With a limit of
        // 10 and checks 1 second apart, the pass at 11 compares 10 and goes on, and the pass at 12
        // compares 11 and times out.
        elapsed = Time::Real() - start;
        co_await RealSeconds(CHECK_TIMEOUT_INTERVAL);
    }
    if (isCurrentProviderCaching()) {
        AdSystemLog::LogError("CacheCoroutine for cache slot: " + info.id + " finished but the provider " +
                              provider->id() + " hasn't cached it's ad!");
    }
}

// What the slot hears.

bool AdCacheSlot::IsMyProvider(const std::string& providerID) const {
    return _adProvider && _adProvider->id() == providerID;
}

// Another slot's load on the same provider makes a pending wait go round again. This slot's own
// load replaces the old watch, so the timeout counts from the newest start.
void AdCacheSlot::StartedCachingAd(AdType, const std::string& providerID, const std::string&,
                                   const AdCacheSlotInfo& slot) {
    if (IsMyProvider(providerID) && &slot != &info) {
        _shouldRestartIsCachingCheck = true;
    }
    if (&slot == &info) {
        _cacheCoroutine.Stop();
        _cacheCoroutine = CoroutineUtil::StartCoroutine(WatchLoad());
    }
}

// Takes effect only once the slot has a provider; the first one must come through `SetAdProvider`.
void AdCacheSlot::ChangedProvider(AdType adType, const std::optional<AdProviderInfo>& newProviderInfo,
                                  const std::string& changedWaterfallID) {
    if (_adProvider && adType == info.adType && changedWaterfallID == waterfallID) {
        SetAdProvider(newProviderInfo);
    }
}

// Asks about the current tier alone, not `IsCached`, so an ad loaded elsewhere in the waterfall
// doesn't hold back the reload. Another slot's event only prolongs a pending wait.
void AdCacheSlot::EnsureIsCached(const std::string& providerID, const AdCacheSlotInfo& slot) {
    if (!IsMyProvider(providerID)) {
        return;
    }
    if (&slot != &info) {
        _shouldRestartIsCachingCheck = true;
        return;
    }
    if (!IsCurrentProviderCached()) {
        Cache();
    }
}

void AdCacheSlot::DismissedAd(AdType, const std::string& providerID, const std::string&, const AdCacheSlotInfo& slot,
                              const AdLocationInfo&) {
    EnsureIsCached(providerID, slot);
}

void AdCacheSlot::FinishedWatchingVideo(const std::string& providerID, const std::string&, const AdCacheSlotInfo& slot,
                                        const AdLocationInfo&) {
    EnsureIsCached(providerID, slot);
}

void AdCacheSlot::FailedToShowAd(AdType, const std::string& providerID, const std::string&, const AdCacheSlotInfo& slot,
                                 const AdLocationInfo&) {
    EnsureIsCached(providerID, slot);
}

// Only a failure of the other ad type matters here; one of this slot's own type starts no retry
// from this handler.
void AdCacheSlot::FailedToCacheAd(AdType adType, const std::string& providerID, const std::string&,
                                  const AdCacheSlotInfo&) {
    if (IsMyProvider(providerID) && adType != info.adType) {
        _shouldRestartIsCachingCheck = true;
    }
}

// Debug.

bool AdCacheSlot::HasProviderTierCachedAdDebug(const AdProviderInfo& entry) const {
    const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(entry.providerID);
    return provider && provider->HasCachedAd(info.adType, GetCacheId(entry.providerTier));
}

// The answer is for the slot as a whole: the entry's tier isn't looked at, so two tiers of one
// provider give the same result.
bool AdCacheSlot::IsProviderTierCachingAdDebug(const AdProviderInfo& entry) const {
    const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(entry.providerID);
    return provider && provider->isCachingSlot(info);
}

// Goes straight to the entry's provider, without the waits of `Cache` and without changing the
// slot's current provider.
void AdCacheSlot::DebugCacheAdOnProviderTier(const AdProviderInfo& entry) {
    if (const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(entry.providerID)) {
        provider->CacheAd(info.adType, info, GetCacheId(entry.providerTier));
    }
}

void AdCacheSlot::DebugShowAdOnProviderTier(const AdProviderInfo& entry) {
    if (const Shared<AbstractAdProvider> provider = AbstractAdProvider::GetAdProvider(entry.providerID)) {
        provider->ShowAd(info.adType, info, AdLocations::UNDETERMINED_LOCATION, GetCacheId(entry.providerTier));
    }
}

}  // namespace zemlin
