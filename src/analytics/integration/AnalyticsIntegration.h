#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/SampleState.h"
#include "analytics/events/ZemlinSessionEvents.h"
#include "analytics/integration/PerformanceTracker.h"
#include "analytics/pipeline/AnalyticsManager.h"
#include "analytics/pipeline/AnalyticsSettings.h"
#include "data/catalogues/CharacterId.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "foundation/singletons/SingletonComponent.h"
#include "save/facades/ItemType.h"
#include "save/purchase/PurchaseHandler.h"

namespace zemlin {

class SessionTracker;
class ZemlinPurchaseEvent;
struct CelebrationReward;

/// What tests and debug tools may do to the integration.
class IAnalyticsIntegrationTest {
public:
    virtual ~IAnalyticsIntegrationTest() = default;
    virtual AnalyticsManager* Manager() const = 0;
    /// Applies the settings as after a download that worked.
    virtual void SimulateOnlineSettingsDownload() = 0;
    /// Posts that many session starts with what the player holds now.
    virtual void GenerateFakeSessionEvents(int count) = 0;
};

/// Connects the game to its own analytics.
///
/// The online settings say whether analytics is on, which share of players forms the sample that is uploaded, and
/// where uploads go. Every player with analytics on gets an analytics id and keeps the few events of the start-up;
/// only a player in the sample posts the game's events and flushes them to the service. The settings are applied at
/// start-up and after every download, but never in the middle of a run: then they wait for the menu. The sample only
/// ever grows, and a player who joins it reports once what was counted of them before.
///
/// Sessions: every start of the analytics begins one, and so does a return after more than the session time-out
/// outside a run. Leaving the foreground is remembered in the preferences and reported on return, dated when the
/// player left, but only for absences of more than 2 s.
///
/// Every handler catches its own failures and logs them, so the game is never disturbed. Main thread only; the event
/// log does its file work on a thread of its own.
class AnalyticsIntegration : public SingletonComponent<AnalyticsIntegration>,
                             public ICoroutineHandler,
                             public IAnalyticsIntegrationTest {
public:
    static void Describe(TypeBuilder<AnalyticsIntegration>& type);

    static constexpr const char* PrefabPath = "Analytics/AnalyticsIntegration";
    static constexpr const char* PlatformConfig = "android";
    /// Milliseconds away that count as leaving the foreground.
    static constexpr std::int64_t ForegroundChangeThresholdMsTicks = 2000;
    /// Milliseconds over which the longest frame before a death is taken.
    static constexpr double MaxFrameTimeSampleRangeMs = 2000.0;
    static constexpr int NoAbTestSegmentDefault = -1;
    static constexpr int MenuScreenHistoryCountTracked = 4;
    static constexpr int MenuScreenHistoryCountReported = 3;
    /// The keys of the engine's preferences that carry a leave of the foreground across the end of the process.
    static constexpr const char* LeavesForegroundTimeKey = "LeavesForegroundTime";
    static constexpr const char* LeavesForegroundSessionDeltaKey = "LeavesForegroundSessionDelta";
    /// Keys that a new player starts with, counted as received when the player is sampled from the start.
    static constexpr int InitialKeysOfANewPlayer = 5;

    /// Every event that was posted.
    static inline constinit Event<const IZemlinBaseEvent&> OnEventPosted;

    // The online settings of the analytics.
    static constexpr const char* ENABLED_KEY = "quex_analytics_enabled";
    static constexpr const char* FLUSH_ENABLED_KEY = "quex_analytics_flush_enabled";
    static constexpr const char* SAMPLING_THRESHOLD_KEY = "quex_analytics_sampling_threshold";
    static constexpr const char* BASE_URL_KEY = "quex_analytics_endpoint_baseurl";
    static constexpr const char* MAX_GAMES_WITHOUT_FLUSH_KEY = "quex_analytics_max_games_without_flush";
    static constexpr const char* GAMES_BEFORE_FIRST_FLUSH_KEY = "quex_analytics_games_in_session_before_first_flush";

    const AnalyticsSettings& Settings() const { return _settings; }
    AnalyticsSettings& DebugSettings() { return _debugSettings; }
    bool IsSupportedOnDevice() const { return true; }
    bool IsPartOfSample() const;
    bool IsActive() const { return _settings.Enabled && IsPartOfSample(); }
    int GameCountInSession() const { return _lastGameIdInSession + 1; }
    const IPerformanceTracker* PerformanceProvider() const { return _performanceProvider.Get(); }

    /// The one way an event is posted: when analytics is on and the player is in the sample, or is to be counted
    /// whatever the sample says.
    template <std::derived_from<AnalyticsEvent> T>
    void PostEvent(const T& event, bool ignoreSampleCheck = false);
    /// Uploads what is stored, when the player is in the sample and flushing is on.
    void Flush();

    void InitializeFromSettings();
    void InitializeSettings();
    void InitializeSampleState();
    void Initialize();
    void InitializeManager();
    Shared<IPostAnalytics> CreatePostAnalyticsProvider();
    void UpdateEndpoint();
    /// "zemlintrek/01.69.00" for version 1.69.0.
    std::string GetUserAgentString() const;
    static std::string GetUserAgentString(const std::string& applicationId, const std::string& bundleVersion);
    static std::string GetNewUserId();
    static bool HasUserInPlayerInfo();

    void UpdateEventHandlersPostingAnalyticsEvents(bool subscribe);
    void UpdateFrontScreenHandler(bool subscribe);
    void OnlineSettings_OnDownloaded(bool success);

    static void ABTestManager_OnTagAdded(std::string testTag, int segmentIndex);
    void HandleNewAbTestTags();
    void PostJoinedSampleEvent(JoinedSampleSource source, std::int64_t sourceId);
    void AddUserToSample(JoinedSampleSource source, std::int64_t sourceId);

    // Sessions and the foreground.
    std::int32_t GetIncrementedSessionID();
    std::int32_t GetSessionID() const;
    std::int32_t GetSessionDelta() const;
    std::int32_t GetIncrementedSessionEventNumber();
    static std::string GetDeviceID();
    static std::string GetOperatingSystem();
    float GetSamplingKey() const { return _samplingKey; }
    void PostSessionAndForegroundEvents();
    void PostLeavesForegroundEvent(bool skipTimeThresholdCheck);
    void PostDeviceInfoIfDataChanged();
    static bool IsTicksSinceLastActiveOverForegroundChangeThreshold(std::int64_t msTicks) {
        return msTicks > ForegroundChangeThresholdMsTicks;
    }

    /// The menus before a purchase, joined by ",": the last three, without a last one that only followed it.
    std::string GetMenusBeforeString(bool dropMenuNotOrigin) const;
    static bool IsRewardMysteryBox(const CelebrationReward& reward);

    // Diagnostics.
    AnalyticsManager* Manager() const override { return _manager.Get(); }
    void SimulateOnlineSettingsDownload() override { OnlineSettings_OnDownloaded(true); }
    void GenerateFakeSessionEvents(int count) override;

    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }

    ~AnalyticsIntegration() override;

private:
    void SubclassInitialize() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;
    void WhenQuitting() override;

    /// What starting the manager found, for the events and the flush that follow it.
    struct ManagerStart {
        bool isNewUser = false;
        bool clientUpdated = false;
        bool flush = false;
    };

    // The steps of `InitializeManager`, in order.
    void InstallEventHooks();
    ManagerStart StartManager();
    void PostStartUpEvents(const ManagerStart& start);

    void OnScreenControllerAwake();
    void AfterPosting(const IZemlinBaseEvent& event);
    void PostSessionStarted(bool ignoreSampleCheck);
    static bool IsRunInProgress();
    /// Logs "[QUEX Analytics] - 1.25s : " and the text, as an error of the analytics.
    static void LogError(std::string_view text);
    static void LogException(std::string_view operation, const std::exception& error);

    // The game's run events.
    void Game_OnMenuScreenShown();
    void Game_OnGameStarted();
    void Game_OnRunStarted(bool wasPlayerRevived, bool revivedWithAds, bool adsWasAvailable, bool adsFailed);
    void Game_OnPlayerDied(bool wasAutoRevived);
    void Game_OnGameEnded();
    void LogRunSummary();
    void FlushIfNeeded();
    void SubscribeGameEventHandlers(bool subscribe);

    // Items, purchases and missions.
    void UIScreenController_OnChangedScreen(const std::string& name);
    void PurchaseHandler_OnIngameCurrencyPurchaseCompleted(const PurchaseHandler* sender,
                                                           PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs args);
    void RewardManager_OnMysteryBoxAddedForUnlock(Shared<CelebrationReward> reward);
    void RewardManager_OnRewardPaidOut(Shared<CelebrationReward> reward);
    void CelebrationPopup_OnRewardMultiplied(Shared<CelebrationReward> reward);
    void OnDoubleCoinsReceived(Shared<CelebrationReward> reward);
    void OnRewardConsumablesWithVideo(ItemType itemType, int amount);
    void PlayerInfo_OnDailyLetterCoinsRewarded(int amount);
    void OfferWallManager_OnPendingRewardsReceived(int amount);
    void EarnCoinsData_OnRewardURLOpened(std::string profileId, int coins);
    void FacebookRewardsPopup_OnFacebookRewardPaidOut(FacebookRewardsInfo::FacebookRewardType rewardType, int amount);
    void FacebookRewardsPopup_OnFacebookCharacterReceived(CharacterId character, int outfitIndex);
    void FriendHelperCrew_OnFriendCoinsReceived(int coins);
    void CharacterNameEventManager_OnCharacterSkippedWithKeys(CharacterId character, int keys);
    void CharacterNameEventManager_OnCharacterSkippedWithVideo(CharacterId character);
    void PostCharacterSkippedEvent(CharacterId character, ObtainableItemSource source, std::int64_t sourceId);
    void MissionManager_OnMissionSkipped(bool skippedWithVideo, std::int32_t missionIndex);
    void MissionManager_OnMissionComplete(const std::string& message, std::int32_t missionIndex);
    void PostRewardItemAdded(const CelebrationReward& reward, std::optional<ObtainableItemSource> source);
    void PostItemAdded(ObtainableItemSource source, std::int64_t sourceId, std::optional<std::string> sourceMeta,
                       std::string itemTitleId, ItemType itemType, std::int64_t balanceAfter, std::int64_t delta,
                       std::optional<std::int64_t> instanceId = std::nullopt);
    void SubscribeItemEventHandlers(bool subscribe);

    AnalyticsSettings _settings;
    AnalyticsSettings _debugSettings;
    bool _useDebugSettings = false;
    bool _useDebugSettingsOnce = false;
    bool _usedDebugSettings = false;

    float _samplingKey = 0;
    SampleState _sampleState = SampleState::Unsampled;
    Shared<AnalyticsManager> _manager;
    std::unique_ptr<SessionTracker> _sessionTracker;
    Shared<PerformanceTracker> _performanceProvider;
    std::int64_t _msTicksAtCurrentSessionStart = 0;

    bool _waitingToInitialize = false;
    bool _subscribedEventPostingHandlers = false;
    bool _subscribedToFrontScreenEvent = false;
    bool _isReadyToPostGameEvents = false;
    int _lastGameIdInSession = 0;
    int _lastSession = -1;
    bool _hasUnflushedPurchaseEvent = false;
    bool _isRunInProgress = false;
    std::optional<std::string> _menuScreenLast;
    std::deque<std::string> _menuScreenQueue;
    std::int64_t _cachedMissionSkipPurchaseId = -1;
};

template <std::derived_from<AnalyticsEvent> T>
void AnalyticsIntegration::PostEvent(const T& event, bool ignoreSampleCheck) {
    if (!_manager || !_manager->HasValidUserID()) {
        LogError("Attempted to post '" + event.EventName() + "' event before initializing user ID");
        return;
    }
    if (_settings.Enabled && (ignoreSampleCheck || IsPartOfSample())) {
        _manager->PostEvent(event);
        if constexpr (std::derived_from<T, IZemlinBaseEvent>) {
            AfterPosting(event);
        }
    }
    if constexpr (std::derived_from<T, ZemlinPurchaseEvent>) {
        _hasUnflushedPurchaseEvent = true;
    }
}

}  // namespace zemlin
