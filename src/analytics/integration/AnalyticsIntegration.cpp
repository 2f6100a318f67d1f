/*
 * Decides from the debug or downloaded settings whether this player's events are posted, and owns
 * the manager that posts them. WhenStarted loads the saved sampling key and sample state and then
 * runs InitializeFromSettings, which runs again after a successful settings download unless a run
 * is in progress. That method refreshes the settings, lets the player join the sample, starts or
 * redirects the manager and switches the game event handlers. Players outside the sample are
 * handed to AggregatedDataTracking; when one joins, PostJoinedSampleEvent reports the saved totals
 * and stops that tracking. A/B test tags that arrive too early wait in the save until
 * HandleNewAbTestTags posts them.
 */
#include "analytics/integration/AnalyticsIntegration.h"

#include <charconv>

#include "analytics/abtests/ABTestManager.h"
#include "analytics/events/GameEvents.h"
#include "analytics/events/ItemEvents.h"
#include "analytics/integration/AggregatedDataTracking.h"
#include "analytics/integration/SessionTracker.h"
#include "analytics/pipeline/MinimalHTTPPost.h"
#include "analytics/pipeline/PersistentAnalyticsEventLog.h"
#include "analytics/pipeline/PostAnalyticsProvider.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "net/device/DeviceUtility.h"
#include "run/game/Game.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "storage/logging/Log.h"
#include "storage/logging/LogManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

ENGINE_REGISTER(AnalyticsIntegration);

namespace {

constexpr const char* LOG_PREFIX = "[QUEX Analytics] - {0:0.00}s : {1}";
constexpr int VERSION_PART_WIDTH = 2;

/// Every event that the integration posts, so that the mapper knows them all before the first is written.
template <class... Events>
std::vector<const Type*> EnvelopesOf() {
    // Expands the pack twice: for events A and B the list holds A, B, TransferEvent<A> and
    // TransferEvent<B>.
    return {&TypeOf<Events>()..., &TypeOf<TransferEvent<Events>>()...};
}

}  // namespace

void AnalyticsIntegration::Describe(TypeBuilder<AnalyticsIntegration>& type) {
    type.Namespace("Quex.Components.Analytics.Integration")
        .Base<SingletonComponentBase>()
        .Mark(PrefabPathAttribute{PrefabPath})
        .Field("_settings", &AnalyticsIntegration::_settings, SerializeField())
        .Field("_debugSettings", &AnalyticsIntegration::_debugSettings, SerializeField())
        .Field("_useDebugSettings", &AnalyticsIntegration::_useDebugSettings, SerializeField())
        .Field("_useDebugSettingsOnce", &AnalyticsIntegration::_useDebugSettingsOnce, SerializeField());
}

AnalyticsIntegration::~AnalyticsIntegration() = default;

bool AnalyticsIntegration::IsPartOfSample() const {
    return _sampleState == SampleState::SampleKeyIncluded || _sampleState == SampleState::ExplicitIncluded;
}

void AnalyticsIntegration::LogError(std::string_view text) {
    Log::Analytics().LogErrorFormat(LOG_PREFIX, Time::Real(), text);
}

void AnalyticsIntegration::LogException(std::string_view operation, const std::exception& error) {
    LogError(Format("Exception in {0}: {1}", operation, error.what()));
}

bool AnalyticsIntegration::IsRunInProgress() {
    return Game::IsInstantiated() && Game::Instance()->IsInGame.Value();
}

// The static flag makes the subscription happen once per process, however many instances are set
// up. The handler is static too, so it can receive tags while no instance exists.
void AnalyticsIntegration::SubclassInitialize() {
    // Tags may come before the integration has started, and are kept for it.
    static bool listensForTags = false;
    if (!std::exchange(listensForTags, true)) {
        ABTestManager::onTagAdded.Add(&AnalyticsIntegration::ABTestManager_OnTagAdded);
    }
}

void AnalyticsIntegration::WhenStarted() {
    LogManager::Instance();
    // The saved key and state must be in place before InitializeFromSettings, which compares
    // sample membership before and after the settings are applied to tell whether the player has
    // just joined.
    _samplingKey = AnalyticsSave::analyticsSamplingKey();
    _sampleState = QuexAnalyticsSave::quexAnalyticsSampleState();
    InitializeFromSettings();
    Info::OnlineSettings::instance().onOnlineSettingsDownloadResult.Add(
        this, &AnalyticsIntegration::OnlineSettings_OnDownloaded);
    if (Navigation::IsInstanced()) {
        OnScreenControllerAwake();
    } else {
        UIScreenEvents::OnAwake.Add(this, &AnalyticsIntegration::OnScreenControllerAwake);
    }
}

void AnalyticsIntegration::OnScreenControllerAwake() {
    UIScreenEvents::OnAwake.Remove(this, &AnalyticsIntegration::OnScreenControllerAwake);
    UIScreenEvents::OnChangedScreen.Add(this, &AnalyticsIntegration::UIScreenController_OnChangedScreen);
}

void AnalyticsIntegration::WhenDestroyed() {
    // Handlers go before the manager shuts down, so that no game event is posted through a closed
    // manager.
    UpdateEventHandlersPostingAnalyticsEvents(false);
    UIScreenEvents::OnAwake.Remove(this, &AnalyticsIntegration::OnScreenControllerAwake);
    UIScreenEvents::OnChangedScreen.Remove(this, &AnalyticsIntegration::UIScreenController_OnChangedScreen);
    if (Info::OnlineSettings::isInstanced()) {
        Info::OnlineSettings::instance().onOnlineSettingsDownloadResult.Remove(
            this, &AnalyticsIntegration::OnlineSettings_OnDownloaded);
    }
    if (_manager) {
        _manager->Shutdown();
    }
    SingletonComponent::WhenDestroyed();
}

void AnalyticsIntegration::WhenPaused(bool paused) {
    if (paused) {
        // Mobile systems may end a paused app without another call to it, so waiting events are
        // sent now.
        Flush();
    }
}

void AnalyticsIntegration::InitializeSettings() {
    // Debug settings replace the downloaded ones completely, as the early return skips everything
    // below. With _useDebugSettingsOnce set, the first call takes the debug settings and the next
    // one, such as after a download, takes the online values.
    if (SystemFacts::Current().IsEditor() && _useDebugSettings && !(_useDebugSettingsOnce && _usedDebugSettings)) {
        _settings.CopyFrom(_debugSettings);
        _usedDebugSettings = true;
        return;
    }
    const Info::OnlineSettings& online = Info::OnlineSettings::instance();
    _settings.Enabled = online.GetValue(ENABLED_KEY, AnalyticsSettings::DefaultEnabled);
    _settings.FlushEnabled = online.GetValue(FLUSH_ENABLED_KEY, AnalyticsSettings::DefaultFlushEnabled);
    _settings.SetSamplingThreshold(
        online.GetValue(SAMPLING_THRESHOLD_KEY, AnalyticsSettings::DefaultSamplingThreshold));
    const std::string baseUrl = online.GetValue(BASE_URL_KEY, "");
    _settings.BaseURL = baseUrl.empty() ? std::nullopt : std::optional(baseUrl);
    _settings.MaxGamesWithoutFlush =
        online.GetValue(MAX_GAMES_WITHOUT_FLUSH_KEY, AnalyticsSettings::DefaultMaxGamesWithoutFlush);
    _settings.GamesInSessionBeforeFirstFlush =
        online.GetValue(GAMES_BEFORE_FIRST_FLUSH_KEY, AnalyticsSettings::DefaultGamesInSessionBeforeFirstFlush);
    _settings.UserAgentString = GetUserAgentString();
    // Has to follow the lines that read Enabled and BaseURL, because it overrides the downloaded
    // Enabled. Any address with "prod" anywhere in it matches.
    if (SystemFacts::Current().IsEditor() && Text::Contains(_settings.BaseURL.value_or(""), "prod")) {
        LogError("Seems like trying to use production endpoint in Editor. Disabling");
        _settings.Enabled = false;
    }
}

std::string AnalyticsIntegration::GetUserAgentString() const {
    return GetUserAgentString(_settings.ApplicationID, DeviceUtility::GetBundleVersion());
}

std::string AnalyticsIntegration::GetUserAgentString(const std::string& applicationId,
                                                     const std::string& bundleVersion) {
    // A version of fewer than three parts is read with zeros for the missing ones.
    std::vector<std::string> parts = Text::Split(bundleVersion, ".");
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    for (std::string& part : parts) {
        // The check also protects the subtraction, which is unsigned and would wrap to a huge
        // count for a part longer than the width.
        if (part.size() < VERSION_PART_WIDTH) {
            part.insert(0, VERSION_PART_WIDTH - part.size(), '0');
        }
    }
    return Format("{0}/{1}.{2}.{3}", applicationId, parts[0], parts[1], parts[2]);
}

void AnalyticsIntegration::InitializeSampleState() {
    if (!_settings.Enabled) {
        return;
    }
    const float threshold = _settings.SamplingThreshold();
    // The sampling key is compared inclusively: at a threshold of 0.5 a key of 0.5 joins and one
    // of 0.6 does not. A threshold of 0 admits nobody, not even a key of 0. Only Unsampled players
    // are considered and the result is saved, so lowering the threshold later removes no one who
    // has joined.
    if (_sampleState == SampleState::Unsampled && threshold > 0 && _samplingKey <= threshold) {
        _sampleState = SampleState::SampleKeyIncluded;
        QuexAnalyticsSave::SetQuexAnalyticsSampleState(_sampleState);
    }
}

bool AnalyticsIntegration::HasUserInPlayerInfo() {
    return !QuexAnalyticsSave::quexAnalyticsUserId().empty();
}

void AnalyticsIntegration::InitializeFromSettings() {
    // Both are read before the settings change; afterwards there would be nothing to compare with,
    // and becoming active or joining the sample would go unnoticed.
    const bool wasActive = IsActive();
    const bool wasInSample = IsPartOfSample();
    InitializeSettings();
    InitializeSampleState();
    if (!_sessionTracker) {
        // Created once, so the session timeout of the first settings stays in force for this
        // tracker.
        _sessionTracker = std::make_unique<SessionTracker>(_settings.SessionTimeoutSeconds);
    }
    const bool isActive = IsActive();
    const bool becameActive = !wasActive && isActive;
    const bool joinedSampleNow = !wasInSample && IsPartOfSample();
    // Read before Initialize, because StartManager saves an id for a new player. Asked later,
    // every new player would seem to have had one, and the aggregated totals would begin as
    // Partial.
    const bool hadUser = HasUserInPlayerInfo();

    if (_settings.Enabled) {
        if (_manager) {
            if (_manager->Endpoint()->BaseURL() != _settings.BaseURL.value_or("")) {
                UpdateEndpoint();
            }
            if (becameActive) {
                PostSessionAndForegroundEvents();
            }
        } else if (!hadUser || IsPartOfSample()) {
            // A manager is started for a new player, sampled or not, and for anyone in the sample.
            // A known player outside the sample gets none, only the aggregated totals.
            Initialize();
        }
        if (!IsPartOfSample()) {
            AggregatedDataTracking::Instance()->Initialize(hadUser, _settings.SessionTimeoutSeconds);
        } else if (joinedSampleNow && hadUser) {
            // Comes after Initialize, so that the manager exists. Requiring hadUser keeps a new
            // player from being reported twice: PostStartUpEvents already does it for one who
            // joins by sampling key.
            PostJoinedSampleEvent(JoinedSampleSource::SampleThreshold, -1);
            HandleNewAbTestTags();
        }
    }
    if (wasActive != isActive) {
        _sessionTracker->RegisterLastActiveMsTicks();
    }
    // Runs on each pass, not only on a change; the subscription flags make repeated calls
    // harmless.
    UpdateEventHandlersPostingAnalyticsEvents(isActive);
}

void AnalyticsIntegration::Initialize() {
    // Static, so the preparation runs once per process even if the component is created again.
    static bool jsonClassInfoCached = false;
    if (!std::exchange(jsonClassInfoCached, true)) {
        const std::vector<const Type*> events =
            EnvelopesOf<ZemlinSessionStartedEvent, ZemlinAppEntersForegroundEvent, ZemlinAppLeavesForegroundEvent,
                        ZemlinAccountCreatedEvent, ZemlinClientUpdatedEvent, Integration::DeviceInfoEvent,
                        DevSessionStartedEvent, JoinedABTestEvent, JoinedSampleEvent, GameStartedEvent,
                        GameContinuedEvent, PlayerDiedEvent, RunSummaryEvent, ZemlinIngameCurrencyPurchaseEvent,
                        ZemlinItemAddedEvent, UnsampledIngameCurrencyPurchasesEvent, MissionCompletedEvent,
                        OfferInitiatedEvent, CloudSaveEvent>();
        JsonApi::PrepareReflectionForSerialization(events);
    }
    _performanceProvider = MakeShared<PerformanceTracker>(MaxFrameTimeSampleRangeMs);
    InitializeManager();
}

// Builds a new provider from the settings as they are now. UpdateEndpoint relies on this to move
// an existing manager to a changed base address.
Shared<IPostAnalytics> AnalyticsIntegration::CreatePostAnalyticsProvider() {
    auto http = MakeShared<MinimalHTTPPost>(Ref<Component>(this), _settings.WebRequestTimeoutSeconds);
    return MakeShared<PostAnalyticsProvider>(_settings.BaseURL.value_or(""), _settings.ApplicationID,
                                             _settings.ApiVersion, _settings.UserAgentString.value_or(""),
                                             _settings.Key, std::move(http));
}

void AnalyticsIntegration::UpdateEndpoint() {
    _manager->SetEndpoint(CreatePostAnalyticsProvider());
}

std::string AnalyticsIntegration::GetNewUserId() {
    return AnalyticsEvent::NewGuid().ToString();
}

void AnalyticsIntegration::InitializeManager() {
    if (_manager) {
        return;
    }
    // The order matters: events take their session, device and sampling values from the hooks, and
    // need the manager to be posted. The flush comes last so that it includes the start-up events.
    // Exceptions are logged and end here, so failing analytics does not break the game's start.
    try {
        InstallEventHooks();
        const ManagerStart start = StartManager();
        PostStartUpEvents(start);
        _isReadyToPostGameEvents = !IsRunInProgress();
        if (start.flush) {
            Flush();
        }
    } catch (const std::exception& error) {
        LogException("InitializeManager", error);
    }
}

void AnalyticsIntegration::InstallEventHooks() {
    // The defaults go in first, so that the hooks assigned below are the ones that stand.
    BaseSessionEvent::InstallClassDefaults();
    SessionStartedEvent::GetIncrementedSessionID = {this, &AnalyticsIntegration::GetIncrementedSessionID};
    BaseSessionEvent::GetSessionID = {this, &AnalyticsIntegration::GetSessionID};
    BaseSessionEvent::GetSessionDelta = {this, &AnalyticsIntegration::GetSessionDelta};
    BaseSessionEvent::GetIncrementedSessionEventNumber = {this,
                                                          &AnalyticsIntegration::GetIncrementedSessionEventNumber};
    BaseSessionEvent::GetDeviceID = &AnalyticsIntegration::GetDeviceID;
    BaseSessionEvent::GetOperatingSystem = &AnalyticsIntegration::GetOperatingSystem;
    AnalyticsEvent::GetSamplingKey = {this, &AnalyticsIntegration::GetSamplingKey};
}

AnalyticsIntegration::ManagerStart AnalyticsIntegration::StartManager() {
    Shared<IPostAnalytics> endpoint = CreatePostAnalyticsProvider();
    auto eventLog = MakeShared<PersistentAnalyticsEventLog>(DeviceUtility::GetUserDataPath(),
                                                            _settings.ChunkSizeThresholdKB, _settings.StorageLimitKB);
    const std::string storedUserId = QuexAnalyticsSave::quexAnalyticsUserId();
    const std::string bundleVersion = DeviceUtility::GetBundleVersion();
    // A missing stored id is what marks a new player; the id saved below makes the next start an
    // ordinary one.
    ManagerStart start{.isNewUser = storedUserId.empty()};
    if (start.isNewUser) {
        // What an earlier player left is not this player's.
        if (eventLog->HasData()) {
            eventLog->Wipe();
        }
        _manager = MakeShared<AnalyticsManager>(std::move(endpoint), eventLog, *this);
        const std::string userId = GetNewUserId();
        QuexAnalyticsSave::SetLocalQuexAnalyticsUserId(userId);
        QuexAnalyticsSave::SetQuexAnalyticsUserId(userId);
        _manager->ChangeUserID(userId);
        QuexAnalyticsSave::SetQuexAnalyticsPreviousClientVersion(bundleVersion);
        // Only a request: Flush still does nothing for a player outside the sample.
        start.flush = true;
    } else {
        _manager = MakeShared<AnalyticsManager>(std::move(endpoint), eventLog, *this);
        _manager->SetUserID(storedUserId);
        if (QuexAnalyticsSave::quexAnalyticsPreviousClientVersion() != bundleVersion) {
            // Saving the new version straight away means that an update is reported at one start
            // and not at the next.
            QuexAnalyticsSave::SetQuexAnalyticsPreviousClientVersion(bundleVersion);
            start.clientUpdated = true;
            start.flush = IsPartOfSample();
        } else {
            // The start-up events are not posted yet, so any data found here was left by earlier
            // play. It is sent only if no game has been counted in this session.
            start.flush = IsPartOfSample() && _lastGameIdInSession == 0 && eventLog->HasData();
        }
    }
    _manager->SetGameVersion(bundleVersion);
    return start;
}

void AnalyticsIntegration::PostStartUpEvents(const ManagerStart& start) {
    // A session still stored from earlier is closed with its leaves-foreground event before the
    // new one is started.
    if (QuexAnalyticsSave::quexAnalyticsCurrentSession() != -1) {
        PostLeavesForegroundEvent(false);
    }
    PostSessionStarted(start.isNewUser);
    const std::string tarvoUserId = AnalyticsSave::flurryUserId();
    const DateTime firstStartup = UserSave::firstInstallDate();
    if (start.isNewUser) {
        // The true skips the sample check, as PostSessionStarted does for a new player, so both
        // events are posted even for one who was not sampled.
        PostEvent(ZemlinAccountCreatedEvent(tarvoUserId, firstStartup), true);
    }
    if (start.clientUpdated) {
        PostEvent(ZemlinClientUpdatedEvent(tarvoUserId, firstStartup));
    }
    PostDeviceInfoIfDataChanged();
    PostEvent(ZemlinAppEntersForegroundEvent());
    // This player was never tracked outside the sample, so totals are made up for them: Full, the
    // starting keys and one session. They go through the save because PostJoinedSampleEvent reads
    // them there; without them it would report None.
    if (start.isNewUser && _sampleState == SampleState::SampleKeyIncluded) {
        AggregatedDataTracking::DataContainer fresh(AggregatedDataTracking::DataCompleteness::Full,
                                                    InitialKeysOfANewPlayer);
        fresh.SessionCount = 1;
        QuexAnalyticsSave::SetQuexAggregatedDataString(fresh.Serialize());
        PostJoinedSampleEvent(JoinedSampleSource::SampleThreshold, -1);
        HandleNewAbTestTags();
    }
}

void AnalyticsIntegration::PostSessionStarted(bool ignoreSampleCheck) {
    ZemlinSessionStartedEvent event;
    event.HighScore = PlayerSave::highScore();
    event.CoinBalance = InventorySave::coins();
    event.KeyBalance = InventorySave::keys();
    PostEvent(event, ignoreSampleCheck);
}

void AnalyticsIntegration::AfterPosting(const IZemlinBaseEvent& event) {
    OnEventPosted.Raise(event);
}

void AnalyticsIntegration::Flush() {
    if (!_manager || !IsPartOfSample() || !_settings.FlushEnabled) {
        // Leaving here keeps the games-since-flush count and the purchase flag as they were, since
        // nothing was sent.
        return;
    }
    if (!_manager->HasValidUserID()) {
        LogError("Attempted to flush events before initializing user ID");
        return;
    }
    QuexAnalyticsSave::SetQuexAnalyticsGamesSinceFlush(0);
    _hasUnflushedPurchaseEvent = false;
    _manager->Flush();
}

void AnalyticsIntegration::UpdateFrontScreenHandler(bool subscribe) {
    if (subscribe && !_subscribedToFrontScreenEvent) {
        Game::OnMenuScreenShown.Add(this, &AnalyticsIntegration::Game_OnMenuScreenShown);
    } else if (!subscribe && _subscribedToFrontScreenEvent) {
        Game::OnMenuScreenShown.Remove(this, &AnalyticsIntegration::Game_OnMenuScreenShown);
    }
    // The flag mirrors the subscription, so repeated calls with the same value neither add the
    // handler twice nor remove it twice.
    _subscribedToFrontScreenEvent = subscribe;
}

void AnalyticsIntegration::UpdateEventHandlersPostingAnalyticsEvents(bool subscribe) {
    // Done before the early return, because this handler can be on while the others are off:
    // OnlineSettings_OnDownloaded adds it alone during a run. Returning first would leave it
    // subscribed.
    UpdateFrontScreenHandler(subscribe);
    if (subscribe == _subscribedEventPostingHandlers) {
        return;
    }
    SubscribeGameEventHandlers(subscribe);
    SubscribeItemEventHandlers(subscribe);
    _subscribedEventPostingHandlers = subscribe;
}

void AnalyticsIntegration::OnlineSettings_OnDownloaded(bool success) {
    if (!success) {
        return;
    }
    // Settings are not applied in the middle of a run. While the wait lasts,
    // ABTestManager_OnTagAdded saves its tags instead of posting them. A second download in the
    // same run changes nothing here, as the values are read when InitializeFromSettings runs.
    if (IsRunInProgress()) {
        if (!_waitingToInitialize) {
            UpdateFrontScreenHandler(true);
        }
        _waitingToInitialize = true;
        return;
    }
    InitializeFromSettings();
}

void AnalyticsIntegration::ABTestManager_OnTagAdded(std::string testTag, int segmentIndex) {
    try {
        if (segmentIndex == NoAbTestSegmentDefault) {
            LogError(Format("ABTestManager_OnTagAdded: received testTag '{0}' without valid segmentIndex", testTag));
            return;
        }
        const Ref<AnalyticsIntegration> integration = IsInstantiated() ? Instance() : Ref<AnalyticsIntegration>();
        // Without an instance or a manager, or while settings wait to be applied, the tag is saved
        // for HandleNewAbTestTags.
        if (!integration || !integration->_manager || integration->_waitingToInitialize) {
            QuexAnalyticsSave::QuexAnalyticsAddUnhandledAbTestData(testTag, segmentIndex);
            return;
        }
        integration->PostEvent(JoinedABTestEvent(testTag, segmentIndex));
    } catch (const std::exception& error) {
        LogException("ABTestManager_OnTagAdded", error);
    }
}

void AnalyticsIntegration::HandleNewAbTestTags() {
    // Returning before the list is cleared keeps the tags for the day the player joins the sample.
    if (!_settings.Enabled || !IsPartOfSample()) {
        return;
    }
    try {
        for (const auto& [tag, stored] : QuexAnalyticsSave::quexAnalyticsUnhandledAbTestData()) {
            int segmentIndex = NoAbTestSegmentDefault;
            // The whole text must be a number: "12" is read as 12, while "12x" stops at the x and
            // is skipped, as is an empty text or one too large for an int. Skipped entries are
            // cleared with the rest.
            const auto [end, fault] = std::from_chars(stored.data(), stored.data() + stored.size(), segmentIndex);
            if (fault == std::errc() && end == stored.data() + stored.size() &&
                segmentIndex != NoAbTestSegmentDefault) {
                PostEvent(JoinedABTestEvent(tag, segmentIndex));
            }
        }
        QuexAnalyticsSave::QuexAnalyticsClearUnhandledAbTestData();
    } catch (const std::exception& error) {
        LogException("ABTestManager_OnTagAdded", error);
    }
}

// With nothing stored, the totals are zeros marked None. Text that cannot be read throws, so no
// event is posted and the tracking goes on.
void AnalyticsIntegration::PostJoinedSampleEvent(JoinedSampleSource source, std::int64_t sourceId) {
    try {
        using Data = AggregatedDataTracking::DataContainer;
        const std::string stored = QuexAnalyticsSave::quexAggregatedDataString();
        Data data =
            stored.empty() ? Data(AggregatedDataTracking::DataCompleteness::None, 0) : Data::Deserialize(stored);
        // At least one day is reported, since the player is playing now: the totals made for a new
        // player in PostStartUpEvents hold 0 days and go out as 1.
        PostEvent(JoinedSampleEvent(source, sourceId, Text::ToLower(EnumName(data.GetDataCompleteness())),
                                    std::max(1, data.UniqueDaysPlayed), data.SessionCount, InventorySave::keys(),
                                    data.KeysReceived, InventorySave::coins(), data.CoinsReceived,
                                    data.MissingKeysCount, data.MissingCoinsCount, PlayerSave::highScore()));
        for (const AggregatedDataTracking::UnsampledPurchaseData& purchase : data.UnsampledPurchases()) {
            PostEvent(UnsampledIngameCurrencyPurchasesEvent(purchase.ItemTitleId, purchase.Count));
        }
        if (AggregatedDataTracking::IsInstantiated()) {
            // Must follow the reading and posting above, as stopping clears the saved totals. The
            // check avoids asking for a tracker that was never needed.
            AggregatedDataTracking::Instance()->StopAggregatedDataTracking();
        }
    } catch (const std::exception& error) {
        LogException("PostJoinedSampleEvent", error);
    }
}

void AnalyticsIntegration::AddUserToSample(JoinedSampleSource source, std::int64_t sourceId) {
    PostJoinedSampleEvent(source, sourceId);
    HandleNewAbTestTags();
}

// These events pass the ordinary sample check. A count of zero or less posts nothing.
void AnalyticsIntegration::GenerateFakeSessionEvents(int count) {
    for (int i = 0; i < count; ++i) {
        PostSessionStarted(false);
    }
}

}  // namespace zemlin
