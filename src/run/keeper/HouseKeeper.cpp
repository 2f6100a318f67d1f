/*
 * Brings the game's services up in one sequence when the keeper is created, then reacts to the
 * events that they and the application raise. StartUp leaves handlers behind for settings
 * downloads, friend lists, data refreshes and pressed notifications; cloud saving waits for the
 * routine started in WhenStarted. Pausing and quitting both end in a save followed by a cloud
 * commit, and resuming opens a new analytics session and looks for newer settings. Values that
 * must be shared by the whole program sit in `state`, so the static methods work without a keeper
 * at hand.
 */
#include "run/keeper/HouseKeeper.h"

#include <limits>

#include "ads/AdConstants.h"
#include "ads/AdSystemManager.h"
#include "ads/OfferWallManager.h"
#include "analytics/Flurry.h"
#include "analytics/abtests/ABTestManager.h"
#include "analytics/health/InRunAverageFPSCounter.h"
#include "analytics/health/InRunLogging.h"
#include "analytics/health/MemoryWarningHandler.h"
#include "analytics/integration/AnalyticsIntegration.h"
#include "analytics/publisher/Manager.h"
#include "analytics/publisher/RunTracker.h"
#include "cloud/CloudSave.h"
#include "data/globals/Globals.h"
#include "data/options/AgeRestriction.h"
#include "data/options/Settings.h"
#include "data/settings/OnlineSettings.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/app/MainLoop.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/application/Layers.h"
#include "foundation/text/Utils.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/AwardsManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/missions/OnboardingTracking.h"
#include "meta/rewards/WelcomeBackRewardManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunNotificationSlideInManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "net/device/IOSViewController.h"
#include "net/device/notifications/Notifications.h"
#include "net/device/notifications/NotificationsObserver.h"
#include "net/http/WebClient.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(HouseKeeper);

namespace {

constexpr const char* FPS_COUNTER_NAME = "FpsCounter";
/// Seconds that a frame is held up for, every fifth second, while the debug switch for spikes is on.
constexpr Duration FPS_SPIKE = Duration::Seconds(0.5);
// Compared with whole seconds since start-up, so the hold-ups fall in seconds 0, 5, 10 and so on.
constexpr int FPS_SPIKE_PERIOD = 5;  ///< Seconds.

// What a notification that opened the game is reported with.
constexpr const char* NOTIFICATION_TYPE_KEY = "type";
constexpr const char* NOTIFICATION_JOB_TYPE = "job";
constexpr const char* NOTIFICATION_JOB_ID_KEY = "jobid";
// These names pair by position with the values that OnOpenedThroughNotification joins, so the two
// must change together.
constexpr const char* NOTIFICATION_OPENED_KEYS = "Message;Type;JobID";
constexpr const char* ILLEGAL_CHARACTERS_MARK = " [IllegalChars]";
// Both bounds are inclusive: in ASCII, 32 is the space and 126 the tilde.
constexpr char PRINTABLE_FIRST = 32;
constexpr char PRINTABLE_LAST = 126;

/// What the keeper keeps for the whole program, even if a second keeper were made.
struct KeeperState {
    // Set as the last step of InitOnlineServicesIfNeeded and cleared nowhere, so that set-up runs
    // once.
    bool _onlineServicesInitialized = false;
    /// Real seconds since start-up; so far back that the first check always downloads.
    float _onlineSettingsLastDownloadTime = -std::numeric_limits<float>::infinity();
    // There is an action from the outset because StartUp may trigger it before any screen has
    // installed its own.
    HouseKeeper::FacebookPayoutAction delegateFacebookPayoutPopupAction =
        &HouseKeeper::QueueFacebookPayoutPopupIfNeeded;
};

// Being constant-initialised, it can be reached from the static methods whatever order the
// program's other globals are set up in.
constinit FirstUse<KeeperState> state;

std::string FlurryApiKey() {
    return AdConstants::FlurryApiKey();
}

// An entry that holds something other than text gives an empty string, so its field in the report
// stays blank.
std::string TextEntry(const Value& userInfo, std::string_view key) {
    const Value& entry = userInfo[key];
    return entry.IsText() ? entry.AsText() : std::string();
}

/// Only what every analytics back end takes, and never the separator of the parameter list.
std::string PrintableMessage(std::string_view message) {
    std::string kept;
    for (const char character : message) {
        // A character outside ASCII arrives as several UTF-8 bytes, which are above 126 or, where
        // char is signed, negative. Either way the range test drops each of them.
        if (character >= PRINTABLE_FIRST && character <= PRINTABLE_LAST && character != ';') {
            kept += character;
        }
    }
    // A shorter result means that something was dropped: "Sale; now" becomes "Sale now
    // [IllegalChars]", while a plain message passes unmarked.
    if (kept.size() != message.size()) {
        kept += ILLEGAL_CHARACTERS_MARK;
    }
    return kept;
}

}  // namespace

void HouseKeeper::Describe(TypeBuilder<HouseKeeper>& type) {
    type.Base<Component>();
}

void HouseKeeper::WhenCreated() {
    StartUp();
}

// The order carries dependencies. SaveManager::Init comes before the steps that read or write
// UserSave, OnboardingSave and InventorySave, and the online clients are set up before the first
// settings download. Check what a step reads before moving it up.
void HouseKeeper::StartUp() {
    DeviceUtility::Init();
    IOSViewController::ShowStatusBar(false);
    IOSViewController::SetStatusBarStyle(IOSStatusBarStyle::White);
    IOSViewController::SetStatusBarAnimation(IOSStatusBarAnimation::None);
    IOSViewController::SetProtectedEdges(IOSUIRectEdge::None);
    IOSViewController::ShowHomeIndicator(true);
    // Scenes only ever add to what is there, so the first scene's objects, this one among them, last to the end.
    MainLoop::SetTargetRate(TARGET_FRAME_RATE);
    Flurry::StartSession(FlurryApiKey());

    SaveManager::Init();
    Flurry::HandleFlurryUserIDBackup();
    AppRefreshHandler::refresh.Add(this, &HouseKeeper::OnAppRefresh);

    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    // The mission version lives on the device and the progress in the cloud record: migrate before a cloud copy can
    // replace that record, or the copy would be migrated again.
    MissionsManager::Instance();
    // Created here only if nothing else has done so, which keeps an existing instance and whatever
    // was hooked to it.
    if (!Notifications::instance()) {
        Notifications::Init(false);
    }

    // Sets the web timeout and initialises the settings manager, both of which
    // RefreshOnlineSettingsIfNeeded relies on two steps later.
    InitOnlineServicesIfNeeded();
    WelcomeBackRewardManager::Init();
    RefreshOnlineSettingsIfNeeded();
    ZTEventsManagerController::instance().Initialize();
    HookUpListenersToOnlineSettings();
    TryRestoreSoundOptionAfterLostFocusIfNeeded();

    SocialManager::Init();
    const Ref<SocialManager> social = SocialManager::instance();
    social->friendsConsolidatedHandler.Add(this, &HouseKeeper::OnFriendsConsolidated);
    // The friends may have been consolidated before the handler was added, in which case the event
    // has already passed. Running the handler by hand makes up for it; its argument is ignored, so
    // false says nothing about the outcome.
    if (social->consolidatedFriendsCompleted()) {
        OnFriendsConsolidated(false);
    }
    TopRunNotificationSlideInManager::Init();
    Layers::Init();

    RecordFirstRun();
    PostFlurryEventsOnceADay();

    AwardsManager::instance().InitAwards();
    WordHuntManager::instance().DownloadDaily();
    OfferWallManager::instance().Initialize();
    // The game's own analytics first, so that it hears of every A/B test group that is joined.
    AnalyticsIntegration::Instantiate();
    Analytics::Manager::Initialize(false);
    Analytics::RunTracker::Initialize();
    ABTestManager::Initialize();
    Scene::Create(FPS_COUNTER_NAME).Add<InRunAverageFPSCounter>()->Initialize();
    InRunLogging::Init();
    // The handler is static, so it is added without a keeper, unlike the handlers above that take
    // `this`.
    NotificationsObserver::instance()->onNotificationPressed.Add(&HouseKeeper::OnOpenedThroughNotification);

    InventorySave::RewardUnrewardedCoins();
    CharacterManager::Init();
    MemoryWarningHandler::StartTracking();
    // Goes up by one for each StartUp; coming back from a pause does not pass through here.
    OnboardingSave::SetCurrentSessionCount(OnboardingSave::currentSessionCount() + 1);
}

void HouseKeeper::WhenStarted() {
    StartRoutine(Begin());
}

Routine HouseKeeper::Begin() {
    // Started rather than awaited, so the frame count runs beside cloud start-up and
    // secondFrameEnded does not wait for the network.
    StartRoutine(WaitForSecondFrame());
    co_await CloudSave::StartUpRoutine();
}

Routine HouseKeeper::WaitForSecondFrame() {
    // Frames 0 and 1 are waited out; the event is then raised at the end of the frame in which the
    // count has reached 2.
    while (Time::Frame() < 2) {
        co_await NextFrame();
    }
    co_await EndOfFrame();
    secondFrameEnded.Raise();
}

void HouseKeeper::LateInFrame() {
    onLateUpdate.Raise();
    // The listeners have already run by now, so a deliberate spike lengthens the frame without
    // delaying them within it.
    if (Globals::DEBUG_TEST_FPS_SPIKES && static_cast<int>(Time::Real()) % FPS_SPIKE_PERIOD == 0) {
        Utils::ThreadSleep(FPS_SPIKE);
    }
}

// Leaving and returning both arrive here. On the way out the save comes after the reports and
// reminders, so that whatever they change in it is written, and before the cloud commit. On the
// way back the refresh is only a request: RefreshOnlineSettingsIfNeeded does nothing while the
// interval is still running.
void HouseKeeper::WhenPaused(bool paused) {
    if (paused) {
        Flurry::EndSession();
        PostFlurryEventsOnceADay();
        ScheduleLocalNotificationsIfNecessary();
        RegisterAllBundlesDownloaded();
        SaveManager::Save();
        CloudSave::Commit();
    } else {
        Flurry::StartSession(FlurryApiKey());
        WordHuntManager::instance().DownloadDaily();
        RefreshOnlineSettingsIfNeeded();
        CloudSave::StartAppResume();
    }
}

// Repeats the closing steps of a pause, because a quit need not be preceded by one, and adds the
// onboarding report before the save.
void HouseKeeper::WhenQuitting() {
    ScheduleLocalNotificationsIfNecessary();
    RegisterAllBundlesDownloaded();
    OnboardingTracking::OnApplicationQuit();
    SaveManager::Save();
    CloudSave::Commit();
}

void HouseKeeper::InitOnlineServicesIfNeeded() {
    if (state->_onlineServicesInitialized) {
        return;
    }
    // The timeout and the cache come first, so the clients initialised below start with both
    // settled.
    WebClient::SetTimeout(WEB_TIMEOUT);
    WebClient::ClearCache(WebClient::ClearCacheFlags::Expired | WebClient::ClearCacheFlags::Old, WEB_CACHE_MAX_AGE);
    TarvoWebClient::InitAutomatically(BACKEND_APP_ID);
    TopRunRoot::Init();
    OnlineSettingsManager::Initialize();
    state->_onlineServicesInitialized = true;
}

// Takes the interval from the settings already at hand, then compares it with the time of the last
// request. A missing key silently gives the default. "600" gives ten minutes, while "5" or "soon"
// is logged and leaves the hour in place.
void HouseKeeper::RefreshOnlineSettingsIfNeeded() {
    Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    float interval = MIN_REFRESH_INTERVAL;
    if (std::string text; settings.TryGetValue(REFRESH_INTERVAL_KEY, text)) {
        if (const std::optional<float> parsed = TryParseNumber<float>(text); !parsed) {
            LogError("Failed to parse Onlinesettings refresh interval from: " + text);
        } else if (!(*parsed >= SMALLEST_REFRESH_INTERVAL)) {  // "NaN" parses too, and is no interval.
            LogError("OnlineSettings refresh interval too small: " + ToText(*parsed));
        } else {
            interval = *parsed;
        }
    }
    const float now = Time::Real();
    // With a last download at second 100 and an interval of 3600, calls up to and including second
    // 3700 return here. The initial minus infinity stays minus infinity after a finite interval is
    // added, so the first call gets through.
    if (now <= state->_onlineSettingsLastDownloadTime + interval) {
        return;
    }
    // Noted before either result is known, so further calls during the download are held back by
    // the interval as well.
    state->_onlineSettingsLastDownloadTime = now;
    if (!settings.isDownloading()) {
        settings.DownloadNow();
    }
    OnlineSettingsManager::DownloadNow();
}

void HouseKeeper::HookUpListenersToOnlineSettings() {
    Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    // The two events serve different ends: this one leads to the ad system, the next passes the
    // result on to the daily reports.
    settings.AddOnFinishedDownloadingOnlineSettingsHandler({this, &HouseKeeper::OnOnlineSettingsSetupFinished});
    settings.onOnlineSettingsDownloadResult.Add(this, &HouseKeeper::OnOnlineSettingsDownloadedWithResult);
}

// Either makes the ad system at once or leaves it to the age gate's change event, which calls
// InitializeAdsSystem directly.
void HouseKeeper::OnOnlineSettingsSetupFinished() {
    if (!AgeRestriction::waitForAgeRestriction()) {
        InitializeAdsSystem();
        return;
    }
    // This can run again after a later download. The flag keeps a second subscription from being
    // added, which would call InitializeAdsSystem twice for one change.
    if (!_hasAddedAgeRestrictionEventListener) {
        AgeRestriction::restrictionChanged().Add(this, &HouseKeeper::InitializeAdsSystem);
        _hasAddedAgeRestrictionEventListener = true;
    }
}

void HouseKeeper::InitializeAdsSystem() {
    AdSystemManager::CreateAdSystemManager();
}

// Asks the social manager for the log-in state instead of using the argument, which is why StartUp
// can call it with a plain false.
void HouseKeeper::OnFriendsConsolidated(bool /*success*/) {
    const bool loggedIn = SocialManager::instance()->facebookIsLoggedIn();
    TriggerActionForFacebookPayout(loggedIn);
    // Saved after the payout action, so that anything the action changed in the save is included.
    SaveManager::Save();
    if (loggedIn && !UserSave::hasPaidOutFacebookReward()) {
        SocialManager::instance()->AnnounceToFriends(true);
    }
    // The tournament is refreshed whether or not the player is logged in. The manager comes from
    // TopRunRoot, which InitOnlineServicesIfNeeded sets up earlier in StartUp.
    if (const Shared<IManager> manager = TopRunRoot::manager()) {
        manager->RefreshTournament();
    } else {
        LogError("TopRun Manager instance is null!");
    }
}

void HouseKeeper::OnAppRefresh(RefreshType type) {
    // The type is a set of flags, so a refresh that covers data along with other things still
    // counts. The user ID is set only after its backup has been handled.
    if (AppRefreshHandler::HasFlag(type, RefreshType::Data)) {
        Flurry::HandleFlurryUserIDBackup();
        Flurry::SetUserId();
    }
}

// Acts on the first start alone: the flag it sets makes later starts return, which keeps the
// install date and version as they were first recorded.
void HouseKeeper::RecordFirstRun() {
    if (UserSave::hasUserRunAppBefore()) {
        return;
    }
    UserSave::SetHasUserRunAppBefore(true);
    OnboardingSave::SetShouldShowCollectPopup(false);
    // One reading of the clock serves both dates, so on a fresh install they are exactly equal.
    const DateTime now = CDateTime::UtcNow();
    UserSave::SetLastTimeAppWasUpdatedOrInstalled(now);
    UserSave::SetFirstInstallDate(now);
    UserSave::SetFirstInstalledVersion(DeviceUtility::GetBundleVersion());
}

void HouseKeeper::TriggerActionForFacebookPayout(bool isLoggedInToFacebook) {
    // Works on a copy, so an action may install another one, or the default, while it is running.
    // An empty action means that nothing happens.
    const FacebookPayoutAction action = state->delegateFacebookPayoutPopupAction;
    if (action) {
        action(isLoggedInToFacebook);
    }
}

void HouseKeeper::QueueFacebookPayoutPopupIfNeeded(bool isLoggedInToFacebook) {
    // Whether a game exists is tested before Instance() is used. With no game, or during a run,
    // nothing is queued and nothing is remembered for later.
    if (isLoggedInToFacebook && Game::IsInstantiated() && !Game::Instance()->IsInGame.Value() &&
        !UserSave::hasPaidOutFacebookReward()) {
        Navigation::QueueFacebookPayoutPopup();
    }
}

// Replaces the action for the whole program until SetFacebookPayoutActionToDefault or another call
// changes it.
void HouseKeeper::SetFacebookPayoutAction(FacebookPayoutAction action) {
    state->delegateFacebookPayoutPopupAction = std::move(action);
}

void HouseKeeper::SetFacebookPayoutActionToDefault() {
    state->delegateFacebookPayoutPopupAction = &HouseKeeper::QueueFacebookPayoutPopupIfNeeded;
}

HouseKeeper::FacebookPayoutAction HouseKeeper::delegateFacebookPayoutPopupAction() {
    return state->delegateFacebookPayoutPopupAction;
}

// The presence of these two keys is itself the sign that a video was interrupted, so they must be
// deleted once it ends normally.
void HouseKeeper::SaveAudioOptionsBeforeVideoAds(bool sfxEnabled, bool musicEnabled) {
    Preferences::SetInteger(SFX_BEFORE_APPLICATION_LOSTFOCUS, sfxEnabled ? 1 : 0);
    Preferences::SetInteger(MUSIC_BEFORE_APPLICATION_LOSTFOCUS, musicEnabled ? 1 : 0);
    // The game may be killed while the video plays, which is when these are needed.
    Preferences::Flush();
}

void HouseKeeper::DeleteSoundOptionBeforeVideoAds() {
    Preferences::Delete(SFX_BEFORE_APPLICATION_LOSTFOCUS);
    Preferences::Delete(MUSIC_BEFORE_APPLICATION_LOSTFOCUS);
}

// Each option is restored only if its key exists, so after an ordinary exit the player's settings
// are left alone.
void HouseKeeper::TryRestoreSoundOptionAfterLostFocusIfNeeded() {
    if (Preferences::Has(SFX_BEFORE_APPLICATION_LOSTFOCUS)) {
        Settings::SetOptionSfx(Preferences::Integer(SFX_BEFORE_APPLICATION_LOSTFOCUS, 1) != 0);
    }
    if (Preferences::Has(MUSIC_BEFORE_APPLICATION_LOSTFOCUS)) {
        Settings::SetOptionMusic(Preferences::Integer(MUSIC_BEFORE_APPLICATION_LOSTFOCUS, 1) != 0);
    }
    // Removed once used, or the next start would put these old values over whatever the player has
    // chosen since.
    DeleteSoundOptionBeforeVideoAds();
}

// Reports three values in one string. Message "Hi", type "job" and job ID "42" give "Hi;job;42";
// for any other type the last field is empty, but its separator stays so that the positions still
// match the keys.
void HouseKeeper::OnOpenedThroughNotification(const Notification& notification) {
    const std::string type = TextEntry(notification.userInfo, NOTIFICATION_TYPE_KEY);
    const std::string jobId =
        type == NOTIFICATION_JOB_TYPE ? TextEntry(notification.userInfo, NOTIFICATION_JOB_ID_KEY) : std::string();
    // A notification without a message is reported with an empty first field.
    const std::string message = PrintableMessage(notification.message.value_or(""));
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_PUSH_NOTIFICATION_OPENED, NOTIFICATION_OPENED_KEYS,
                                          message + ";" + type + ";" + jobId);
}

void HouseKeeper::LogError(std::string_view msg, const Object* context) {
    QuexDebug::LogError(msg, context);
}

void HouseKeeper::MakeIOSNativeLog(std::string_view logMessage, std::string_view stackTrace,
                                   std::string_view /*type*/) {
    // The message, a line of four equals signs and the stack trace come out on separate lines,
    // because {1} is the line break and is used twice.
    DeviceUtility::MakeIOSNSLog(
        Format("{0}{1}===={1}{2}", std::string(logMessage), std::string("\n"), std::string(stackTrace)));
}

}  // namespace zemlin
