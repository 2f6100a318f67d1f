/*
 * Keeps the registries of ad providers, passes their events to listeners and drives each provider
 * through its life cycle. MapAdProviders stores the settings provider and fills a real and a
 * simulated registry; a debug switch decides which one lookups use. A provider must reach the
 * initialized state before CacheAd or ShowAd will hand work to its network. Outcomes travel as
 * events through one shared invoker, and an initialized provider listens there itself, which is
 * how its caching and showing flags follow what its network reports.
 */
#include "ads/system/AbstractAdProvider.h"

#include <algorithm>
#include <exception>

#include "ads/system/AdSettingsProvider.h"
#include "ads/system/AdSystemLog.h"
#include "ads/system/DebugAdProvider.h"
#include "data/globals/Globals.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/text/Utility.h"
#include "net/device/DeviceUtility.h"

namespace zemlin {
namespace {

// Shared by all providers. The settings provider is held as a plain pointer, so it must outlive
// the calls that read it.
struct ProviderState {
    Shared<AbstractAdProvider::EventListenerInvoker> eventInvoker =
        MakeShared<AbstractAdProvider::EventListenerInvoker>();
    std::vector<AbstractAdProvider::Factory> providerClasses;
    AbstractAdProvider::Registry idToAbstractAdProvider;
    AbstractAdProvider::Registry idToDebugAdProvider;
    IAdSettingsProvider* settingsProvider = nullptr;
};

// constinit has the holder set up before any dynamic initialiser runs, whatever order the statics
// of different files are built in.
constinit FirstUse<ProviderState> state;

/// A network whose bridge this build lacks still gets its simulated twin, so that its waterfalls can be served. Once
/// every network has its provider class this adds nothing.
void AddTwinsOfMissingNetworks(AbstractAdProvider::Registry& registry) {
    for (const std::string& id : AdSettingsProvider::KnownProviderIDs()) {
        if (!registry.contains(id)) {
            registry[id] = MakeShared<DebugAdProvider>(id, false);
        }
    }
}

// The invoker implements the whole listener interface, but limits, provider changes and list wraps
// are not for a provider to raise. Throwing makes such a call show up at once.
[[noreturn]] void ThrowControllerEvent() {
    throw InvalidOperationError("This event should not be invoked by the ad provider!");
}

}  // namespace

// The channel.

template <class Method, class... Args>
void AbstractAdProvider::EventListenerInvoker::RaiseToAll(Method method, const Args&... args) const {
    // The loop runs over a clone because a listener may add or remove listeners while it handles
    // the event, as FinishInitialization does. A listener added during an event first hears the
    // next one.
    for (const Shared<IAdEventListener>& listener : CloneListeners()) {
        ((*listener).*method)(args...);
    }
}

void AbstractAdProvider::EventListenerInvoker::AddListener(Shared<IAdEventListener> listener) {
    _listeners.push_back(std::move(listener));
}

// FinishInitialization uses this to put a provider ahead of the listeners already present, so its
// own flags are up to date when they hear an event.
void AbstractAdProvider::EventListenerInvoker::AddToStartOfList(Shared<IAdEventListener> listener) {
    _listeners.insert(_listeners.begin(), std::move(listener));
}

void AbstractAdProvider::EventListenerInvoker::RemoveListener(const IAdEventListener* listener) {
    // Finds the listener by address and removes the first match only: one that was added twice
    // needs two removals, and an unknown one is ignored.
    const auto found = std::ranges::find_if(_listeners, [&](const auto& each) { return each.Get() == listener; });
    if (found != _listeners.end()) {
        _listeners.erase(found);
    }
}

void AbstractAdProvider::EventListenerInvoker::WillShowAd(AdType adType, const std::string& providerID,
                                                          const std::string& providerTier, const AdCacheSlotInfo& slot,
                                                          const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::WillShowAd, adType, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::ShowedAd(AdType adType, const std::string& providerID,
                                                        const std::string& providerTier, const AdCacheSlotInfo& slot,
                                                        const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::ShowedAd, adType, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::CachedAd(AdType adType, const std::string& providerID,
                                                        const std::string& providerTier, const AdCacheSlotInfo& slot,
                                                        bool wasAlreadyCached) {
    RaiseToAll(&IAdEventListener::CachedAd, adType, providerID, providerTier, slot, wasAlreadyCached);
}

void AbstractAdProvider::EventListenerInvoker::DismissedAd(AdType adType, const std::string& providerID,
                                                           const std::string& providerTier, const AdCacheSlotInfo& slot,
                                                           const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::DismissedAd, adType, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::StartedCachingAd(AdType adType, const std::string& providerID,
                                                                const std::string& providerTier,
                                                                const AdCacheSlotInfo& slot) {
    RaiseToAll(&IAdEventListener::StartedCachingAd, adType, providerID, providerTier, slot);
}

void AbstractAdProvider::EventListenerInvoker::FinishedWatchingVideo(const std::string& providerID,
                                                                     const std::string& providerTier,
                                                                     const AdCacheSlotInfo& slot,
                                                                     const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::FinishedWatchingVideo, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::FailedToCacheAd(AdType adType, const std::string& providerID,
                                                               const std::string& providerTier,
                                                               const AdCacheSlotInfo& slot) {
    RaiseToAll(&IAdEventListener::FailedToCacheAd, adType, providerID, providerTier, slot);
}

void AbstractAdProvider::EventListenerInvoker::FailedToShowAd(AdType adType, const std::string& providerID,
                                                              const std::string& providerTier,
                                                              const AdCacheSlotInfo& slot,
                                                              const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::FailedToShowAd, adType, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::FailedToInitAdProvider(const std::string& providerID) {
    RaiseToAll(&IAdEventListener::FailedToInitAdProvider, providerID);
}

void AbstractAdProvider::EventListenerInvoker::CachingTimedOut(AdType adType, const std::string& providerID,
                                                               const std::string& providerTier,
                                                               const AdCacheSlotInfo& slot) {
    RaiseToAll(&IAdEventListener::CachingTimedOut, adType, providerID, providerTier, slot);
}

void AbstractAdProvider::EventListenerInvoker::ClickedAd(AdType adType, const std::string& providerID,
                                                         const std::string& providerTier, const AdCacheSlotInfo& slot,
                                                         const AdLocationInfo& location) {
    RaiseToAll(&IAdEventListener::ClickedAd, adType, providerID, providerTier, slot, location);
}

void AbstractAdProvider::EventListenerInvoker::ReachedDailyInterstitialLimit(int) {
    ThrowControllerEvent();
}

void AbstractAdProvider::EventListenerInvoker::ReachedHourlyInterstitialLimit(int) {
    ThrowControllerEvent();
}

void AbstractAdProvider::EventListenerInvoker::ReachedNewUserInterstitialLimit(int) {
    ThrowControllerEvent();
}

void AbstractAdProvider::EventListenerInvoker::ReachedTimeBetweenAdsInterstitialLimit(int) {
    ThrowControllerEvent();
}

void AbstractAdProvider::EventListenerInvoker::ChangedProvider(AdType, const std::optional<AdProviderInfo>&,
                                                               const std::string&) {
    ThrowControllerEvent();
}

void AbstractAdProvider::EventListenerInvoker::PriorityListWrapped(const std::string&) {
    ThrowControllerEvent();
}

// The registry.

AbstractAdProvider::EventListenerInvoker& AbstractAdProvider::eventInvoker() {
    return *state->eventInvoker;
}

void AbstractAdProvider::RegisterProviderClass(Factory factory) {
    state->providerClasses.push_back(std::move(factory));
}

// The switch is read on every call. The two registries hold separate provider objects, so changing
// it also changes which initialization states and cached ads are seen.
AbstractAdProvider::Registry& AbstractAdProvider::idToAdProvider() {
    return Globals::DEBUG_USE_DEBUG_AD_PROVIDER() ? state->idToDebugAdProvider : state->idToAbstractAdProvider;
}

namespace {

/// Every network's provider that the program describes, in the order of their names, then those that were added by
/// hand. The debug provider is no network.
std::vector<AbstractAdProvider::Factory> ProviderClasses() {
    std::vector<AbstractAdProvider::Factory> classes;
    for (const Type* type : Type::Of(typeid(AbstractAdProvider)).DerivedTypes()) {
        if (type->IsAbstract() || !type->CanCreate() || type->Native() == typeid(DebugAdProvider)) {
            continue;
        }
        // The lambda holds the type and not an object, so each call creates a new provider.
        // CreateObject knows nothing of the provider class, hence the cast.
        classes.emplace_back([type] {
            return Shared<AbstractAdProvider>::Adopt(dynamic_cast<AbstractAdProvider*>(type->CreateObject()));
        });
    }
    // Classes added by hand come last, so one that reuses an id replaces the described class when
    // MapAdProviders writes its entry.
    classes.insert(classes.end(), state->providerClasses.begin(), state->providerClasses.end());
    return classes;
}

}  // namespace

// Each registry is filled only while it is empty, so a repeated call keeps the providers and their
// states but still swaps the settings provider. Both are filled whatever the debug switch says, so
// lookups can move between them without another mapping.
void AbstractAdProvider::MapAdProviders(IAdSettingsProvider& settingsProvider) {
    state->settingsProvider = &settingsProvider;
    const std::vector<Factory> providerClasses = ProviderClasses();
    if (state->idToDebugAdProvider.empty()) {
        for (const Factory& makeProvider : providerClasses) {
            // The real provider is made only to read its id and its multicaching answer, which the
            // twin copies; it is dropped at the end of the pass.
            const Shared<AbstractAdProvider> provider = makeProvider();
            state->idToDebugAdProvider[provider->id()] =
                MakeShared<DebugAdProvider>(provider->id(), provider->supportsMulticaching());
        }
        AddTwinsOfMissingNetworks(state->idToDebugAdProvider);
    }
    if (state->idToAbstractAdProvider.empty()) {
        const std::vector<std::string> toInitialize = settingsProvider.GetAdProvidersToInitialize();
        for (const Factory& makeProvider : providerClasses) {
            const Shared<AbstractAdProvider> provider = makeProvider();
            const std::string id = provider->id();
            // Networks on the list start now. The others are registered uninitialized, and
            // GetAdProvider starts them when they are first looked up.
            if (std::ranges::find(toInitialize, id) != toInitialize.end()) {
                provider->Initialize(settingsProvider.GetConfigurationForProvider(id));
            }
            state->idToAbstractAdProvider[id] = provider;
        }
        AddTwinsOfMissingNetworks(state->idToAbstractAdProvider);
    }
}

AdProviderConfiguration AbstractAdProvider::ConfigurationFor(const std::string& id) {
    // Before MapAdProviders has run there are no settings, and the caller gets a default
    // configuration.
    return state->settingsProvider ? state->settingsProvider->GetConfigurationForProvider(id)
                                   : AdProviderConfiguration{};
}

Shared<AbstractAdProvider> AbstractAdProvider::GetAdProvider(const std::string& id) {
    Registry& registry = idToAdProvider();
    if (const auto found = registry.find(id); found != registry.end()) {
        // Does nothing unless the provider is uninitialized. It therefore starts a provider on its
        // first lookup, and tries again on a later one after a failed start.
        found->second->Initialize(ConfigurationFor(id));
        return found->second;
    }
    // In the editor an unknown id gets a simulated provider, stored so that later lookups return
    // the same object. Elsewhere the result is empty, and callers must check for that.
    if (PlatformManager::IsEditor()) {
        Shared<AbstractAdProvider> provider = MakeShared<DebugAdProvider>(id, false);
        provider->Initialize({});
        registry[id] = provider;
        return provider;
    }
    AdSystemLog::LogError("Unknown provider ID " + id);
    return {};
}

bool AbstractAdProvider::IsProviderSupportedOnPlatform(const std::string& id, AdType adType) {
    Registry& registry = idToAdProvider();
    const auto found = registry.find(id);
    if (found == registry.end()) {
        AdSystemLog::LogError("Unknown provider ID " + id);
        return false;
    }
    return found->second->IsSupportedOnPlatform(adType);
}

void AbstractAdProvider::AddEventListener(Shared<IAdEventListener> listener) {
    eventInvoker().AddListener(std::move(listener));
}

void AbstractAdProvider::RemoveEventListener(const IAdEventListener* listener) {
    eventInvoker().RemoveListener(listener);
}

void AbstractAdProvider::HandleAdConstantsChanged() {
    for (const auto& [id, provider] : idToAdProvider()) {
        // A provider that has not started reads the new configuration when it does, so only those
        // already under way need comparing.
        if (!provider->isInitializing() && !provider->isInitialized()) {
            continue;
        }
        const AdProviderConfiguration configuration = ConfigurationFor(id);
        // Only a change from unrestricted to restricted counts, since a provider that started
        // restricted was already told so. Unsupported is final: Initialize acts on uninitialized
        // providers alone, so a later lookup does not revive it.
        if (provider->_isLoadedAdConstantsRestricted == false && configuration.isRestricted) {
            provider->_initState = InitState::Unsupported;
        }
    }
}

void AbstractAdProvider::ClearStaticCollections() {
    // Empties the registry that the debug switch selects, so the next MapAdProviders fills it
    // anew. Classes added by hand and the settings provider stay.
    idToAdProvider().clear();
    eventInvoker().Clear();
}

// One provider.

void AbstractAdProvider::CachedAd(AdType, const std::string& providerID, const std::string&, const AdCacheSlotInfo&,
                                  bool) {
    OnFinishedCaching(providerID);
}

void AbstractAdProvider::FailedToCacheAd(AdType, const std::string& providerID, const std::string&,
                                         const AdCacheSlotInfo&) {
    OnFinishedCaching(providerID);
}

void AbstractAdProvider::CachingTimedOut(AdType, const std::string& providerID, const std::string&,
                                         const AdCacheSlotInfo&) {
    OnFinishedCaching(providerID);
}

// Success, failure and timeout all end a load. Events of every network reach every listening
// provider, so without the id check one network's result would clear another's flag.
void AbstractAdProvider::OnFinishedCaching(const std::string& providerID) {
    if (providerID == id()) {
        isCaching = false;
    }
}

// Acts once per start: a call while the provider is initializing, initialized or unsupported
// returns without an event. FinishInitialization later reports how the start ended.
void AbstractAdProvider::Initialize(const AdProviderConfiguration& configuration) {
    if (_initState != InitState::Uninitialized) {
        return;
    }
    if (!IsAnyTypeSupportedOnPlatform()) {
        _initState = InitState::Unsupported;
        eventInvoker().FailedToInitAdProvider(id());
        return;
    }
    // The state is set before the network is called because it may answer from within
    // OnInitialize; set afterwards, it would overwrite that answer.
    _initState = InitState::Initializing;
    // Remembered so that HandleAdConstantsChanged can tell whether the restriction came after the
    // start.
    _isLoadedAdConstantsRestricted = configuration.isRestricted;
    OnInitialize(configuration);
}

void AbstractAdProvider::FinishInitialization(bool success) {
    if (success) {
        _initState = InitState::Initialized;
        // At the start of the list the provider clears isCaching before the others hear the event.
        // A listener that answers FailedToCacheAd by calling CacheAd again is then not turned away
        // as busy.
        eventInvoker().AddToStartOfList(SharedFrom(static_cast<IAdEventListener*>(this)));
        return;
    }
    // Goes back to uninitialized and not to unsupported, so the next Initialize may try again.
    _initState = InitState::Uninitialized;
    eventInvoker().FailedToInitAdProvider(id());
}

bool AbstractAdProvider::IsAnyTypeSupportedOnPlatform() {
    // Stops at the first supported type, so videos may stay unchecked until someone asks for them.
    return IsSupportedOnPlatform(AdType::Interstitial) || IsSupportedOnPlatform(AdType::Video);
}

bool AbstractAdProvider::IsSupportedOnPlatform(AdType adType) {
    if (!_hasCheckedPlatformSupport[adType]) {
        // The network answers for both types at once; a type that was checked before keeps the answer that its own
        // checks gave, so that one without cache ids does not come back.
        const OrderedMap<AdType, bool> checkedBefore = _supportedAdTypes;
        CheckPlatformSupport(ConfigurationFor(id()));
        // Say interstitials were asked about first and lost their support for want of cache ids.
        // Asking about videos runs the network's check again, which may write true for both types,
        // and this loop puts the false back. A type that an earlier check wrote but nobody asked
        // about is not restored.
        for (const auto& [type, supported] : checkedBefore) {
            if (_hasCheckedPlatformSupport[type]) {
                _supportedAdTypes[type] = supported;
            }
        }
        // This check and the next can only take support away, so they must follow the network's
        // answer. The second skips types already refused here.
        CheckHasCacheIDs(adType);
        CheckOnlineSettingRestriction();
        _hasCheckedPlatformSupport[adType] = true;
    }
    const auto found = _supportedAdTypes.find(adType);
    return found != _supportedAdTypes.end() && found->second;
}

void AbstractAdProvider::CheckHasCacheIDs(AdType adType) {
    const SlotCacheIDLists cacheIDs =
        state->settingsProvider ? state->settingsProvider->GetAllCacheIDsForProvider(id(), adType) : SlotCacheIDLists{};
    for (const auto& [slot, ids] : cacheIDs) {
        // One non-empty id in any slot is enough. Empty strings do not count, and with no settings
        // provider there are no ids, so the type ends up unsupported.
        if (std::ranges::any_of(ids, [](const std::string& each) { return !each.empty(); })) {
            return;
        }
    }
    _supportedAdTypes[adType] = false;
}

void AbstractAdProvider::CheckOnlineSettingRestriction() {
    if (!state->settingsProvider) {
        return;
    }
    // Goes through all the types and not just the one asked about, because the network's check may
    // have switched the others on again.
    for (const AdType adType : _allAdTypes) {
        const auto supported = _supportedAdTypes.find(adType);
        std::string minimumVersion;
        if (supported == _supportedAdTypes.end() || !supported->second ||
            !state->settingsProvider->TryGetProviderOverrideSupportedOnPlatform(adType, id(), minimumVersion)) {
            continue;
        }
        const std::string deviceVersion = DeviceUtility::GetOSVersion();
        try {
            // A negative result means that the device is older than the minimum. A device on 8.1
            // loses the type when the minimum is 9.0, while one on exactly 9.0 keeps it.
            if (Utility::CompareVersions(deviceVersion, minimumVersion) < 0) {
                _supportedAdTypes[adType] = false;
            }
        } catch (const std::exception& error) {
            // A version that cannot be compared is logged and leaves the type supported.
            AdSystemLog::LogError("CheckOnlineSettingRestriction: Failed to parse versions for comparison: " +
                                  deviceVersion + " and " + minimumVersion + "  : " + error.what());
        }
    }
}

void AbstractAdProvider::SetCurrentTier(const AdCacheSlotInfo& slot, const std::string& providerTier) {
    // The key is the slot's address, so the tier is found only through the same slot object; a
    // copy with equal contents has no entry.
    _cacheSlotToTier[&slot] = providerTier;
}

// A null slot, or one without a tier, gives an empty string, so events can be raised before a tier
// was set.
std::string AbstractAdProvider::GetCurrentTier(const AdCacheSlotInfo* slot) const {
    const auto found = slot ? _cacheSlotToTier.find(slot) : _cacheSlotToTier.end();
    return found != _cacheSlotToTier.end() ? found->second : std::string();
}

// Gives the tier noted when CacheAd began loading this id. A later SetCurrentTier on the slot does
// not change it.
std::string AbstractAdProvider::GetTierForCacheId(const std::string& cacheID) const {
    const auto found = _cacheIDToTier.find(cacheID);
    return found != _cacheIDToTier.end() ? found->second : std::string();
}

bool AbstractAdProvider::isCachingSlot(const AdCacheSlotInfo& slot) const {
    // Compares addresses, so the caller must pass the slot object that the map points to.
    return isCaching && std::ranges::any_of(_cacheIDToSlot, [&](const auto& entry) { return entry.second == &slot; });
}

bool AbstractAdProvider::HasCachedAd(AdType adType, const std::string& cacheID) {
    // Answering false here also keeps the network from being asked before it is ready.
    if (!isInitialized() || cacheID.empty()) {
        return false;
    }
    return adType == AdType::Video ? HasCachedVideo(cacheID) : HasCachedInterstitial(cacheID);
}

// The outcome arrives as an event and not as a return value: a refused request raises
// FailedToCacheAd, an ad already held raises CachedAd with wasAlreadyCached set, and otherwise the
// network's own report follows.
void AbstractAdProvider::CacheAd(AdType adType, const AdCacheSlotInfo& slot, const std::string& cacheID) {
    if (!isInitialized() || cacheID.empty()) {
        AdSystemLog::LogError("Unable to cache ad, provider is not initialized or cacheID is null");
        eventInvoker().FailedToCacheAd(adType, id(), GetCurrentTier(slot), slot);
        return;
    }
    // A network that loads one ad at a time drops a second request without an event; the load in
    // progress still reports its own result.
    if (!supportsMulticaching() && isCaching) {
        return;
    }
    if (HasCachedAd(adType, cacheID)) {
        eventInvoker().CachedAd(adType, id(), GetCurrentTier(slot), slot, true);
        return;
    }
    // The flag and the tier are set before the network is called, since it may answer at once. Set
    // afterwards, the flag would undo the clearing done by that answer and block later loads on a
    // network without multicaching.
    isCaching = true;
    _cacheIDToTier[cacheID] = GetCurrentTier(slot);
    if (adType == AdType::Video) {
        CacheVideo(slot, cacheID);
    } else {
        CacheInterstitial(slot, cacheID);
    }
}

// True means that the network took the request and reported no failure during the call, not that
// the ad was watched or closed. Each refusal here raises FailedToShowAd and returns false.
bool AbstractAdProvider::ShowAd(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                const std::string& cacheID) {
    if (!isInitialized() || cacheID.empty()) {
        AdSystemLog::LogError("Unable to show ad, provider is not initialized or cacheID is null");
        eventInvoker().FailedToShowAd(adType, id(), GetCurrentTier(slot), slot, location);
        return false;
    }
    if (!HasCachedAd(adType, cacheID)) {
        eventInvoker().FailedToShowAd(adType, id(), GetCurrentTier(slot), slot, location);
        return false;
    }
    // Raised before the network is called, so listeners can prepare before the ad appears.
    eventInvoker().WillShowAd(adType, id(), GetCurrentTier(slot), slot, location);
    return ShowThroughNetwork(adType, slot, location, cacheID);
}

// The network's show methods return nothing, so a failure is recognised by the FailedToShowAd
// event raised while the call runs. FailedToShowAd below catches it and sets _failedWhileShowing,
// which becomes the result.
bool AbstractAdProvider::ShowThroughNetwork(AdType adType, const AdCacheSlotInfo& slot, const AdLocationInfo& location,
                                            const std::string& cacheID) {
    _failedWhileShowing = false;
    _isShowing = true;
    try {
        if (adType == AdType::Video) {
            ShowVideo(slot, location, cacheID);
        } else {
            ShowInterstitial(slot, location, cacheID);
        }
    } catch (...) {
        // Cleared before the error goes on, or a later failure event would be counted as part of
        // this call.
        _isShowing = false;
        throw;
    }
    _isShowing = false;
    return !_failedWhileShowing;
}

void AbstractAdProvider::FailedToShowAd(AdType, const std::string& providerID, const std::string&,
                                        const AdCacheSlotInfo&, const AdLocationInfo&) {
    // Events of other networks are ignored, and so are this one's outside a show call, such as
    // those ShowAd raises when it refuses.
    if (_isShowing && providerID == id()) {
        _failedWhileShowing = true;
    }
}

void AbstractAdProvider::TimeoutCaching(AdType adType, const AdCacheSlotInfo& slot) {
    // The event comes first: an initialized provider hears it and clears isCaching, so
    // OnCacheTimeout runs with the flag already down.
    eventInvoker().CachingTimedOut(adType, id(), GetCurrentTier(slot), slot);
    OnCacheTimeout(adType, slot);
}

void AbstractAdProvider::FailCaching(AdType adType, const AdCacheSlotInfo& slot) {
    // The event alone ends the load, because the provider's own FailedToCacheAd handler clears
    // isCaching.
    eventInvoker().FailedToCacheAd(adType, id(), GetCurrentTier(slot), slot);
}

// Joins the ids of all slots in the order the settings give them. Duplicates and empty strings are
// kept, so callers must cope with both.
std::vector<std::string> AbstractAdProvider::GetAllCacheIDsAsList(AdType adType) const {
    std::vector<std::string> all;
    if (!state->settingsProvider) {
        return all;
    }
    for (const auto& [slot, ids] : state->settingsProvider->GetAllCacheIDsForProvider(id(), adType)) {
        all.insert(all.end(), ids.begin(), ids.end());
    }
    return all;
}

// What a network that serves no interstitials, or no videos, must never be asked.

void AbstractAdProvider::ShowInterstitial(const AdCacheSlotInfo&, const AdLocationInfo&, const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support interstitials");
}

void AbstractAdProvider::CacheInterstitial(const AdCacheSlotInfo&, const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support interstitials");
}

// Throws instead of answering false, so HasCachedAd, CacheAd and ShowAd pass the error on when an
// initialized provider is given a cache id for a type it lacks. Ask IsSupportedOnPlatform first.
bool AbstractAdProvider::HasCachedInterstitial(const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support interstitials");
}

void AbstractAdProvider::ShowVideo(const AdCacheSlotInfo&, const AdLocationInfo&, const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support videos");
}

void AbstractAdProvider::CacheVideo(const AdCacheSlotInfo&, const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support videos");
}

// A network that serves videos must override this together with CacheVideo and ShowVideo, because
// CacheAd and ShowAd both ask it before they go on.
bool AbstractAdProvider::HasCachedVideo(const std::string&) {
    throw NotSupportedError("Ad provider " + id() + ", does not support videos");
}

}  // namespace zemlin
