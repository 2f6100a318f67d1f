/*
 * Stands between the game and the ad controller: static functions take the game's questions and
 * shows, while the one instance listens to the controller and turns its reports into overlays,
 * sound, payouts, save data and events. A show passes through Show and ShowAd to the controller,
 * whose reports come back through WillShowAd, ShowedAd and the methods after them. _videoReward
 * carries the payout from Show to FinishedWatchingVideo, and _currentlyShowingAdAtLocation holds
 * the place until dismissal or failure. CreateAdSystemManager has to come first: before it,
 * questions get an empty, false or undetermined answer and Show is refused.
 */
#include "ads/AdSystemManager.h"

#include "ads/AdLocations.h"
#include "ads/logging/AdEventLogger.h"
#include "ads/logging/AdSystemEventLogger.h"
#include "ads/networks/AdNetworks.h"
#include "ads/system/AdController.h"
#include "ads/system/AdSettingsProvider.h"
#include "ads/system/AdSystemLog.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/options/Settings.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Guid.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/Timer.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/AdsSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"

namespace zemlin {
namespace {

constexpr float AUTO_ROTATION_DELAY = 1;  ///< Seconds after a video before the screen may turn again.

// Assigned before Initialize runs, so a set pointer does not yet mean a usable manager. Running()
// asks for _isInitialized as well.
constinit Shared<AdSystemManager> instance;

void LogNotInitialised(std::string_view operation) {
    AdSystemLog::LogError(std::string(operation) + " called, but Ad System has not been initialised!");
}

// One message for both cases in which RunningForDebug gives null, since its callers cannot tell
// them apart.
void LogNotRunningForDebug(std::string_view operation) {
    AdSystemLog::LogError(std::string(operation) +
                          " called, but Ad System has not been initialised or debug is switched off!");
}

// Reached when a video is finished, dismissed or fails, so one video may call it more than once.
void EnableAudio() {
    HouseKeeper::TryRestoreSoundOptionAfterLostFocusIfNeeded();
}

void DisableAudio() {
    // The two options have to be recorded before they are switched off. In the other order the
    // record would say that all was silent, and the player's sound would not come back.
    HouseKeeper::SaveAudioOptionsBeforeVideoAds(Settings::optionSfx(), Settings::optionMusic());
    Settings::DisableAllSoundOptions();
}

void AllowAutoRotation() {
    // The allowed directions are set before auto-rotation is switched on, so the screen is not
    // free to turn to landscape in between.
    Display::SetAllowedRotations({.portrait = true,
                                  .portraitUpsideDown = SafeArea::PortraitUpsideDownIsAllowed,
                                  .landscapeLeft = false,
                                  .landscapeRight = false});
    Display::SetOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace

// Making it.

AdSystemManager::AdSystemManager() = default;

AdSystemManager::~AdSystemManager() = default;

// May be called repeatedly: a later call makes no second manager and only asks for caching again.
void AdSystemManager::CreateAdSystemManager() {
    if (!instance) {
        instance = MakeShared<AdSystemManager>();
        instance->Initialize();
    }
    Cache();
}

bool AdSystemManager::IsCreated() {
    return static_cast<bool>(instance);
}

bool AdSystemManager::isInitialized() {
    return instance && instance->_isInitialized;
}

// The gate that the static functions go through. It gives null before creation and also during
// Initialize, as _isInitialized is set near the end of it.
AdSystemManager* AdSystemManager::Running() {
    return isInitialized() ? instance.Get() : nullptr;
}

AdSystemManager* AdSystemManager::RunningForDebug() {
    return Globals::DEBUG ? Running() : nullptr;
}

void AdSystemManager::Initialize() {
    // A start before the age question is settled is logged with the stack, which names the caller,
    // but set-up still goes on.
    if (AgeRestriction::waitForAgeRestriction()) {
        AdSystemLog::LogError("AdSystemManager initialized before AgeRestriction has been setup!\n" +
                              Console::StackTrace());
    }
    _settings = std::make_unique<AdSettingsProvider>();
    AdNetworks::RegisterProviderClasses();
    // Built from *_settings, which therefore has to exist by now. The statistics come from the
    // save; AppHasRefreshed hands over new ones when the save data changes.
    _adController = MakeShared<AdController>(*_settings, AdCacheSlots::adCacheSlots(), AdsSave::interstitialStats());
    // They hear every event in this order, after the cache slots. The flow logger hears a failure before the handler
    // moves the waterfall on, so that it still finds the failed tier current.
    _adController->AddEventListener(SharedFrom(static_cast<IAdEventListener*>(this)));
    _adController->AddEventListener(MakeShared<AdSystemEventLogger>());
    // This manager's place ahead of the handler matters too. FailedToCacheAd compares the failed
    // provider with the waterfall's current one and would drop the report if the waterfall had
    // already moved on to another.
    _adController->AddEventListener(MakeShared<AdController::EventHandler>(*_adController));
    _adController->AddEventListener(MakeShared<AdEventLogger>());
    UIScreenEvents::OnWillShowScreen.Add(this, &AdSystemManager::HandleOnWillShowScreen);
    LoadLastShowedProviders();
    AppRefreshHandler::hasRefreshed.Add(this, &AdSystemManager::AppHasRefreshed);
    // Set once the listeners and the saved providers are in place. Until this line the static
    // functions behave as if there were no manager.
    _isInitialized = true;
    // Raised a frame later, so a listener that subscribes in the rest of the present frame, after
    // the manager was created, is still told.
    CoroutineUtil::StartCoroutine(CoroutineUtil::ExecuteActionNextFrame([] { onAdSystemInitialized.Raise(); }));
}

// The suffix marks a provider as known from the save and not shown since the start. The first show
// on that slot overwrites the entry with the plain name.
void AdSystemManager::LoadLastShowedProviders() {
    for (const auto& [slotID, provider] : AdsSave::lastShowedProviders()) {
        _lastShowedProviderPerSlot[slotID] = provider + std::string(LAST_SHOWED_PROVIDER_SAVED_SUFFIX);
    }
}

// The game's questions.

void AdSystemManager::Cache() {
    if (AdSystemManager* running = Running()) {
        running->_adController->Cache();
    }
}

bool AdSystemManager::IsCached(const AdLocationInfo& location) {
    AdSystemManager* running = Running();
    return running && running->_adController->IsCached(location);
}

// The location is set by ShowAd and cleared by DismissedAd or FailedToShowAd. The debug shows do
// not set it.
std::string AdSystemManager::GetIdOfAdlocationBeingShown() {
    AdSystemManager* running = Running();
    return running && running->_currentlyShowingAdAtLocation ? running->_currentlyShowingAdAtLocation->id
                                                             : std::string();
}

// For a slot that has shown nothing since the start, the answer still ends in
// LAST_SHOWED_PROVIDER_SAVED_SUFFIX, so a caller that compares provider names has to allow for it.
std::string AdSystemManager::GetLastShowedProviderForCacheSlot(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    if (!running) {
        LogNotInitialised("GetLastShowedProviderForCacheSlot");
        return {};
    }
    const auto found = running->_lastShowedProviderPerSlot.find(slot.id);
    return found != running->_lastShowedProviderPerSlot.end() ? found->second : std::string();
}

// Reads the save itself and not a copy in memory, so here nothing tells a slot of an earlier
// session from one shown just now.
std::string AdSystemManager::GetLastPlayedCacheSlotID(AdType adType) {
    if (!Running()) {
        LogNotInitialised("GetLastPlayedCacheSlotID");
        return {};
    }
    const OrderedMap<AdType, std::string>& slots = AdsSave::lastShowedCacheSlots();
    const auto found = slots.find(adType);
    return found != slots.end() ? found->second : std::string();
}

std::string AdSystemManager::GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running ? running->_adController->GetCurrentProviderIDForCacheSlot(slot) : std::string();
}

std::string AdSystemManager::GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running ? running->_adController->GetCurrentProviderTierForCacheSlot(slot) : std::string();
}

std::string AdSystemManager::GetHighestPriorityCachedProviderTierForSlot(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running ? running->_adController->GetHighestPriorityCachedProviderTierForSlot(slot) : std::string();
}

std::string AdSystemManager::GetNextProviderInWaterfall(const AdLocationInfo& location) {
    AdSystemManager* running = Running();
    return running ? running->_adController->GetNextProviderInWaterfall(location) : std::string();
}

std::optional<std::vector<AdProviderInfo>> AdSystemManager::GetProvidersForCacheSlot(const AdCacheSlot& adCacheSlot) {
    AdSystemManager* running = Running();
    return running ? running->_adController->GetProvidersForCacheSlot(adCacheSlot) : std::nullopt;
}

const AdCacheSlotInfo& AdSystemManager::GetAdCacheSlotInfoFromID(const std::string& slotId) {
    if (!Running()) {
        return AdCacheSlots::UNDETERMINED_SLOT;
    }
    for (const AdCacheSlotInfo* slot : AdCacheSlots::adCacheSlots()) {
        // A known id is not enough: the controller must also report the slot as available. A slot
        // that is switched off thus ends in the error below, just like a misspelt id.
        if (slot->id == slotId && instance->_adController->GetAvailabilityForAdCacheSlot(slotId)) {
            return *slot;
        }
    }
    AdSystemLog::LogError("Couldn't find ad cacheSlot for ID: " + slotId);
    return AdCacheSlots::UNDETERMINED_SLOT;
}

bool AdSystemManager::GetAvailabilityForLocation(const std::string& locationId) {
    AdSystemManager* running = Running();
    return running && running->_adController->GetAvailabilityForLocation(locationId);
}

bool AdSystemManager::GetAvailabilityForCacheSlot(const std::string& slotId) {
    AdSystemManager* running = Running();
    return running && running->_adController->GetAvailabilityForAdCacheSlot(slotId);
}

bool AdSystemManager::AreInterstitialsAllowed() {
    AdSystemManager* running = Running();
    return running && running->_adController->AreInterstitialsAllowed();
}

bool AdSystemManager::HasPriorityListWrapped(const std::string& slotId) {
    AdSystemManager* running = Running();
    return running && running->_adController->HasPriorityListWrapped(slotId);
}

// Looks for a slot of the location's type that is available and has not wrapped, and answers no
// when it finds one. Unavailable slots are passed over: with pool 1 wrapped and pool 2
// unavailable, a video location gets true. It also gets true when no slot of its type is
// available, but false when there is no running manager.
bool AdSystemManager::HaveAllCachePoolPriorityListsWrapped(const AdLocationInfo& location) {
    AdSystemManager* running = Running();
    if (!running) {
        return false;
    }
    for (const AdCacheSlotInfo* slot : AdCacheSlots::adCacheSlots()) {
        if (slot->adType == location.adType && running->_adController->GetAvailabilityForAdCacheSlot(slot->id) &&
            !running->_adController->HasPriorityListWrapped(slot->id)) {
            return false;
        }
    }
    return true;
}

// Showing.

bool AdSystemManager::Show(const AdLocationInfo& location, Callback<> videoPayout) {
    AdSystemManager* running = Running();
    if (!running) {
        LogNotInitialised("Show");
        return false;
    }
    if (!running->_showAllowed) {
        return false;  // One show a frame: a second tap in the same frame pays nothing.
    }
    // Closed before any further step, so that a Show called from within this one, for example by
    // the payout of a skipped video, is turned away too.
    running->_showAllowed = false;
    if (location.adType == AdType::Video) {
        running->SaveCurrentOrientation();
        // Stored before the show begins, because a skipped video pays out within this very call.
        // It also overwrites a payout left by a video that was closed early, which must not be
        // paid for this one.
        running->_videoReward = std::move(videoPayout);
    }
    if (Globals::DEBUG_SKIP_VIDEO_ADS && location.adType == AdType::Video) {
        running->SkipVideoAd();
        // The skipped video is over by now, so the gate opens at once and not in the next frame.
        running->_showAllowed = true;
        return true;
    }
    const bool shown = running->ShowAd(location);
    // Scheduled whether or not an ad opened, so a refused show blocks further tries for the
    // present frame only.
    CoroutineUtil::StartCoroutine(CoroutineUtil::ExecuteActionNextFrame({running, &AdSystemManager::AllowShow}));
    return shown;
}

bool AdSystemManager::ShowAd(const AdLocationInfo& location) {
    // Set before the controller is asked, so that whoever hears of the show during that call can
    // already ask for its location. Only the address is kept: the record has to outlive the show,
    // as those in AdLocations do.
    _currentlyShowingAdAtLocation = &location;
    if (!_adController->Show(location)) {
        return false;
    }
    // The transition overlay comes only after the controller has accepted the show, so a refusal
    // does not bring one up.
    if (location.adType == AdType::Video) {
        Navigation::ShowVideoAdsTransitionOverlay(location);
    } else {
        Navigation::ShowTransitionAdsOverlay();
    }
    return true;
}

// Plays the reports of a video watched to its end, without the controller. The undetermined slot
// keeps FinishedWatchingVideo from asking for a new ad, as none was used up. ShowedAd is left out,
// so the sound is not switched off and the last provider and slot stay as they were.
void AdSystemManager::SkipVideoAd() {
    FinishedWatchingVideo({}, {}, AdCacheSlots::UNDETERMINED_SLOT, AdLocations::UNDETERMINED_LOCATION);
    DismissedAd(AdType::Video, {}, {}, AdCacheSlots::UNDETERMINED_SLOT, AdLocations::UNDETERMINED_LOCATION);
}

void AdSystemManager::GiveReward() {
    if (!_videoReward) {
        QuexDebug::LogError("Tried to GiveReward but _videoReward is null!");
        return;
    }
    // The member is emptied before the payout runs. A second report of the same video then pays
    // nothing and ends in the error above, and a payout that starts another video does not have
    // the new callback wiped afterwards.
    const Callback<> reward = std::exchange(_videoReward, {});
    reward();
}

void AdSystemManager::SaveCurrentOrientation() {
    // Whatever is not upside down is kept as Portrait, so a landscape reading at this moment
    // cannot become the orientation that the screen is turned back to.
    _currentScreenOrientation = Display::Orientation() == ScreenOrientation::PortraitUpsideDown
                                    ? ScreenOrientation::PortraitUpsideDown
                                    : ScreenOrientation::Portrait;
}

void AdSystemManager::ResetOrientationIfNeeded() {
    // A screen of 1080 by 1920 is upright and is left alone; 1920 by 1080 means that the video
    // left it in landscape. A square one counts as upright.
    if (Display::Width() <= Display::Height()) {
        return;
    }
    Display::SetOrientation(_currentScreenOrientation);
    // Without this the screen would stay fixed to the orientation set above.
    Timer::ExecuteWithDelay(AUTO_ROTATION_DELAY, &AllowAutoRotation);
}

void AdSystemManager::HideOverlay(AdType adType) {
    if (adType == AdType::Video) {
        Navigation::HideVideoAdsOverlay(true);
    } else {
        Navigation::HideAdsOverlay();
    }
}

// The last provider and slot.

void AdSystemManager::UpdateLastShowedProviders(const AdCacheSlotInfo& slot, const std::string& providerID,
                                                const std::string& providerTier, bool shouldSave) {
    // The tier is the finer name and wins when there is one; an empty tier falls back to the
    // provider. Either way the plain name replaces an entry that carried the suffix.
    _lastShowedProviderPerSlot[slot.id] = providerTier.empty() ? providerID : providerTier;
    OrderedMap<std::string, std::string> saved;
    // The whole map goes to the save, including slots that have shown nothing since the start.
    // Their suffix is cut off here, or the next LoadLastShowedProviders would append a second one.
    for (const auto& [slotID, provider] : _lastShowedProviderPerSlot) {
        saved[slotID] = provider.ends_with(LAST_SHOWED_PROVIDER_SAVED_SUFFIX)
                            ? provider.substr(0, provider.size() - LAST_SHOWED_PROVIDER_SAVED_SUFFIX.size())
                            : provider;
    }
    AdsSave::SetLastShowedProviders(std::move(saved));
    if (shouldSave) {
        SaveManager::Save();
    }
}

void AdSystemManager::UpdateLastShowedAdCacheSlots(AdType adType, const AdCacheSlotInfo& slot, bool shouldSave) {
    // There is one entry for each ad type, not for each slot: after pool1_videos and then
    // pool2_videos, only pool2_videos is remembered.
    AdsSave::lastShowedCacheSlots()[adType] = slot.id;
    if (shouldSave) {
        SaveManager::Save();
    }
}

// What the controller reports.

void AdSystemManager::WillShowAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                                 const AdCacheSlotInfo& slot, const AdLocationInfo& location) {
    UpdateLastShowedProviders(slot, providerID, providerTier, false);
    // Only the second update saves, so one write covers both records, and it happens before the
    // listeners hear of the show.
    UpdateLastShowedAdCacheSlots(adType, slot, true);
    if (adType == AdType::Video) {
        onWillShowVideo.Raise(slot, location);
    } else {
        onWillShowInterstitial.Raise(slot, location);
    }
}

void AdSystemManager::ShowedAd(AdType adType, const std::string& providerID, const std::string& providerTier,
                               const AdCacheSlotInfo& slot, const AdLocationInfo& location) {
    UpdateLastShowedProviders(slot, providerID, providerTier, false);
    UpdateLastShowedAdCacheSlots(adType, slot, false);
    // Without a Navigation there is no overlay, but the sound and the events below are handled all
    // the same.
    if (Navigation::IsInstanced()) {
        if (adType == AdType::Video) {
            Navigation::ShowVideoAdsOverlay(slot);
        } else {
            Navigation::ShowAdsOverlay();
        }
    }
    if (adType == AdType::Video) {
        // The sound goes off only when the video has opened, so a show that was refused leaves the
        // options alone. Listeners of onShowedVideo find it off already. Interstitials leave the
        // sound on.
        DisableAudio();
        onShowedVideo.Raise(slot, location);
    } else {
        onShowedInterstitial.Raise(slot, location);
    }
}

// Overlay and sound are dealt with before the payout, so that what the payout shows or plays is
// not covered or muted. The event follows the payout, so its listeners find the reward given.
void AdSystemManager::FinishedWatchingVideo(const std::string&, const std::string&, const AdCacheSlotInfo& slot,
                                            const AdLocationInfo& location) {
    HideOverlay(AdType::Video);
    EnableAudio();
    GiveReward();
    onFinishedWatchingVideo.Raise(slot, location);
    // A skipped video arrives with the undetermined slot and used up no ad. After a real one,
    // loading starts here without waiting for the dismissal.
    if (&slot != &AdCacheSlots::UNDETERMINED_SLOT) {
        Cache();
    }
}

// Ends a show of either type. The payout is not touched, so a video closed before its end pays
// nothing. The sound is restored here as well, because in that case FinishedWatchingVideo has not
// done it.
void AdSystemManager::DismissedAd(AdType adType, const std::string&, const std::string&, const AdCacheSlotInfo& slot,
                                  const AdLocationInfo& location) {
    HideOverlay(adType);
    // Cleared before the events are raised, so a listener that asks for the location being shown
    // gets an empty id.
    _currentlyShowingAdAtLocation = nullptr;
    if (adType == AdType::Video) {
        EnableAudio();
        ResetOrientationIfNeeded();
        onDismissedVideo.Raise(slot, location);
    } else {
        onDismissedInterstitial.Raise(slot, location);
    }
}

void AdSystemManager::FailedToShowAd(AdType adType, const std::string&, const std::string&, const AdCacheSlotInfo& slot,
                                     const AdLocationInfo& location) {
    HideOverlay(adType);
    _currentlyShowingAdAtLocation = nullptr;
    // A failed interstitial ends here: it did not switch the sound off, the player gets no message
    // and no new caching is asked for.
    if (adType == AdType::Interstitial) {
        onFailedToShowInterstitial.Raise(slot, location);
        return;
    }
    // A network may open its video and fail only then, after the sound went off for it.
    EnableAudio();
    Navigation::QueueErrorMessageSlidein(Strings::Get("SLIDEIN_VIDEO_PLAY_ERROR"));
    onFailedToShowVideo.Raise(slot, location);
    if (&slot != &AdCacheSlots::UNDETERMINED_SLOT) {
        Cache();
    }
}

void AdSystemManager::CachedAd(AdType adType, const std::string&, const std::string&, const AdCacheSlotInfo& slot,
                               bool wasAlreadyCached) {
    // Only the video event passes on whether the ad was cached already; the interstitial event
    // carries the slot alone.
    if (adType == AdType::Interstitial) {
        onCachedInterstitial.Raise(slot);
    } else {
        onCachedVideo.Raise(slot, wasAlreadyCached);
    }
}

void AdSystemManager::FailedToCacheAd(AdType adType, const std::string& providerID, const std::string&,
                                      const AdCacheSlotInfo& slot) {
    if (providerID != _adController->GetCurrentProviderIDForCacheSlot(slot)) {
        return;  // A provider that the waterfall has left already.
    }
    if (adType == AdType::Video) {
        onFailedToCacheVideo.Raise(slot);
    } else {
        onFailedToCacheInterstitial.Raise(slot);
    }
}

void AdSystemManager::ChangedProvider(AdType, const std::optional<AdProviderInfo>&,
                                      const std::string& changedWaterfallID) {
    onChangedProvider.Raise(changedWaterfallID);
}

void AdSystemManager::PriorityListWrapped(const std::string& waterfallID) {
    onPriorityListWrapped.Raise(waterfallID);
}

// Decided anew before each screen and kept until the next. With the online setting off or absent,
// failed ads may be loaded again on every screen but INGAME_SCREEN; with it on, during a run too.
void AdSystemManager::HandleOnWillShowScreen(const std::string& screenName) {
    _adController->allowReCacheOnFail =
        Info::OnlineSettings::instance().GetValue(ONLINE_SETTINGS_ALLOW_RECACHE_DURING_RUN_KEY, false) ||
        screenName != UIScreens::INGAME_SCREEN;
}

void AdSystemManager::AppHasRefreshed(RefreshType refreshType) {
    // The type is a set of flags, so a refresh that covers more than the data still counts. The
    // controller then gets the statistics of the refreshed save in place of those it was built
    // with.
    if (AppRefreshHandler::HasFlag(refreshType, RefreshType::Data)) {
        _adController->UpdateInterstitialStats(AdsSave::interstitialStats());
    }
}

// Debug.

void AdSystemManager::DebugCacheAdOnSlot(const AdCacheSlotInfo& slot) {
    if (AdSystemManager* running = RunningForDebug()) {
        running->_adController->DebugCacheAdOnSlot(slot);
        return;
    }
    LogNotRunningForDebug("DebugCacheAdOnSlot");
}

// Goes straight to the controller, past Show: no limit of one show a frame, no saved orientation,
// no remembered location and no transition overlay. The payout is still stored, because
// FinishedWatchingVideo takes it from _videoReward.
void AdSystemManager::DebugShowAdOnSlot(const AdCacheSlotInfo& slot, Callback<> videoPayout) {
    if (AdSystemManager* running = RunningForDebug()) {
        if (slot.adType == AdType::Video) {
            running->_videoReward = std::move(videoPayout);
        }
        running->_adController->DebugShowAdOnSlot(slot);
        return;
    }
    LogNotRunningForDebug("DebugShowAdOnSlot");
}

void AdSystemManager::DebugCacheAdForProvider(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot) {
    if (AdSystemManager* running = RunningForDebug()) {
        running->_adController->DebugCacheAdForProvider(providerInfo, slot);
        return;
    }
    LogNotRunningForDebug("DebugCacheAdForProvider");
}

void AdSystemManager::DebugShowAdForProvider(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot,
                                             Callback<> videoPayout) {
    if (AdSystemManager* running = RunningForDebug()) {
        // As in Show, only a video replaces the stored payout. For an interstitial the callback is
        // dropped, since nothing would ever call it.
        if (slot.adType == AdType::Video) {
            running->_videoReward = std::move(videoPayout);
        }
        running->_adController->DebugShowAdForProvider(providerInfo, slot);
        return;
    }
    LogNotRunningForDebug("DebugShowAdForProvider");
}

std::optional<std::vector<AdProviderInfo>> AdSystemManager::DebugGetProviderListForSlot(const AdCacheSlotInfo& slot) {
    if (AdSystemManager* running = RunningForDebug()) {
        return running->_adController->DebugGetProviderListForSlot(slot);
    }
    LogNotRunningForDebug("DebugGetProviderListForSlot");
    // Tells a missing manager or switched-off debugging apart from a slot whose provider list is
    // merely empty.
    return std::nullopt;
}

std::optional<std::string> AdSystemManager::DebugGetCacheIdForProvider(const AdProviderInfo& providerInfo,
                                                                       const AdCacheSlotInfo& slot) {
    if (AdSystemManager* running = RunningForDebug()) {
        return running->_adController->DebugGetCacheIdForProvider(providerInfo, slot);
    }
    LogNotRunningForDebug("DebugGetCacheIdForProvider");
    return std::nullopt;
}

std::optional<OrderedMap<std::string, bool>> AdSystemManager::GetDebugProviderListState(AdType adType) {
    if (AdSystemManager* running = RunningForDebug()) {
        return running->_adController->GetDebugProviderListState(adType);
    }
    LogNotRunningForDebug("GetDebugProviderListState");
    return std::nullopt;
}

// This and the next three questions need a running manager but not Globals::DEBUG, and without one
// they answer false and log nothing.
bool AdSystemManager::IsCachingDebug(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running && running->_adController->IsCaching(slot);
}

bool AdSystemManager::IsCachedDebug(const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running && running->_adController->IsCachedDebug(slot);
}

bool AdSystemManager::IsProviderCachingDebug(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running && running->_adController->IsProviderCachingDebug(providerInfo, slot);
}

bool AdSystemManager::IsProviderCachedDebug(const AdProviderInfo& providerInfo, const AdCacheSlotInfo& slot) {
    AdSystemManager* running = Running();
    return running && running->_adController->IsProviderCachedDebug(providerInfo, slot);
}

void AdSystemManager::ChangeToNextProviderDebug() {
    if (AdSystemManager* running = Running()) {
        // The waterfall moves first, so that the caching asked for next starts from the new
        // provider and not from the one just left.
        running->_adController->ChangeToNextProvider();
        running->_adController->Cache();
    }
}

void AdSystemManager::UpdateDebugPriorityListVersion(AdType adType) {
    if (AdSystemManager* running = Running()) {
        // A fresh GUID gives a version that differs from the former one without having to know it.
        running->_adController->SetDebugPriorityListVersion(adType, Guid::Generate().ToString());
    }
}

}  // namespace zemlin
