#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct Notification;
enum class RefreshType : int;

/// Starts every service of the game, in a fixed order, and looks after the application around them.
///
/// One keeper lives in the first scene for the whole of the program. When it is created it brings up the device, the
/// save, the texts, the notifications and the online services, and everything that builds on them; in its first frame
/// it starts cloud saving, which the loading screen waits for. Afterwards it keeps the downloaded settings fresh (at
/// start-up, on every return to the foreground and on every change of screen, once the refresh interval has passed),
/// makes the ad system once the settings have been tried and the age gate allows it, and on pause and quit saves,
/// commits the cloud copy and schedules the day's reminders. Once a UTC day it reports the player's inventory and
/// ownership to the outside analytics service.
///
/// Main thread only.
class HouseKeeper : public Component {
public:
    static void Describe(TypeBuilder<HouseKeeper>& type);

    static constexpr const char* SFX_BEFORE_APPLICATION_LOSTFOCUS = "sfxBeforeLostFocus";
    static constexpr const char* MUSIC_BEFORE_APPLICATION_LOSTFOCUS = "musicBeforeLostFocus";
    static constexpr const char* REFRESH_INTERVAL_KEY = "refreshinterval";
    /// Seconds: used when the settings give no interval, or one that can't be used.
    static constexpr float MIN_REFRESH_INTERVAL = 3600.0f;
    /// Seconds. A shorter interval from the settings would download on nearly every change of screen.
    static constexpr float SMALLEST_REFRESH_INTERVAL = 10.0f;
    /// The scripts whose names keep the personal reminders plain; `IsWrittenRightToLeft` matches their blocks.
    static constexpr const char* RTL_ALIGNED_LANGUAGES_REGEX =
        "\\p{IsArabic}|\\p{IsHebrew}|\\p{IsSyriac}|\\p{IsThaana}";

    /// The product's name in the client information of every backend request.
    static constexpr const char* BACKEND_APP_ID = "zemlin_trekkers";
    /// Seconds for every web request.
    static constexpr float WEB_TIMEOUT = 10.0f;
    /// Seconds: cached replies older than 28 days are dropped at start-up.
    static constexpr float WEB_CACHE_MAX_AGE = 2'419'200.0f;
    /// Frames a second.
    static constexpr int TARGET_FRAME_RATE = 60;

    static constexpr const char* NOTIFICATION_SOUND = "cpush.wav";

    /// Late in every frame.
    static inline constinit Event<> onLateUpdate;
    /// Once, at the end of the first frame after two have been drawn.
    static inline constinit Event<> secondFrameEnded;

    /// The web client, the backend client, the tournament client and the typed settings; once a program.
    static void InitOnlineServicesIfNeeded();
    /// Downloads both kinds of settings when the refresh interval has passed since the last download.
    static void RefreshOnlineSettingsIfNeeded();

    // The sound options around a video advertisement, which mutes the game. If the game dies during the video, the
    // next start puts them back.
    static void SaveAudioOptionsBeforeVideoAds(bool sfxEnabled, bool musicEnabled);
    static void DeleteSoundOptionBeforeVideoAds();
    static void TryRestoreSoundOptionAfterLostFocusIfNeeded();

    // What happens when a log-in to the social network ends. Screens that start one from their own button install
    // their own action, and put the default back when they are done.
    using FacebookPayoutAction = Callback<bool /*isLoggedInToFacebook*/>;
    static void TriggerActionForFacebookPayout(bool isLoggedInToFacebook);
    /// The default action: queues the reward for connecting, outside a run, if it has not been paid.
    static void QueueFacebookPayoutPopupIfNeeded(bool isLoggedInToFacebook);
    static void SetFacebookPayoutAction(FacebookPayoutAction action);
    static void SetFacebookPayoutActionToDefault();
    static FacebookPayoutAction delegateFacebookPayoutPopupAction();

    static void LogError(std::string_view msg, const Object* context = nullptr);
    static void LogWarning(std::string_view /*msg*/, const Object* /*context*/ = nullptr) {}
    static void Log(std::string_view /*msg*/, const Object* /*context*/ = nullptr) {}
    /// For a log handler on iPhones: the message and its stack trace in the device's own log.
    static void MakeIOSNativeLog(std::string_view logMessage, std::string_view stackTrace, std::string_view type);

    // Reminders, scheduled on pause and quit in the device's local time.
    void ScheduleLocalNotificationsIfNecessary();
    static void ScheduleNotification(DateTime time, const std::string& title, const std::string& message);
    /// The personal text names the player, unless the player's name is written right to left.
    static std::string FormatMessageWithNameIfPossible(std::string_view unidentifiedMessageID,
                                                       std::string_view identifiedMessageID,
                                                       std::span<const std::string> extraFormatArgs = {});
    /// What the daily word pays today.
    static std::string GetLocalNotificationMessage();
    static void CancellAllLocalNotifications() {}

    // When each reminder falls, in local time; none when it would not help.
    static std::optional<DateTime> DailyWordNotificationTime(DateTime now, Duration timeLeft, bool todayCompleted);
    static std::optional<DateTime> TournamentNotificationTime(DateTime now, DateTime officialEndTimeUtc);
    /// At `dueToday` if either date is yesterday's, a day later if either is today's.
    static std::optional<DateTime> DailyReminderTime(DateTime now, DateTime lastUtc, DateTime updatedUtc,
                                                     DateTime dueToday);
    static bool IsWrittenRightToLeft(std::string_view text);

    // The daily reports.
    void PostFlurryEventsOnceADay();
    void OnOnlineSettingsDownloadedWithResult(bool result);
    static void RegisterAllBundlesDownloaded();
    static void VerifyCharactersAndBoardsAmount() {}
    /// "57" when detailed, else "0-100" for a value within the first bound; "101-120"; "2000+" beyond the last.
    static std::string GetBracketForValue(int value, std::span<const int> bracket, bool withDetailedFirstBracket);
    /// "9000 - 10000": the step of `factor` that holds `total`, empty beyond ten steps.
    static std::string RoundUpToTargetValue(int total, int factor);
    /// Whether the date of `lastDate` is today's, in UTC.
    static bool IsDateToday(DateTime lastDate);
    static int GetNumberOfDaysSinceLastPlay();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void LateInFrame() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

    void StartUp();
    Routine Begin();
    Routine WaitForSecondFrame();

    void HookUpListenersToOnlineSettings();
    void OnOnlineSettingsSetupFinished();
    void InitializeAdsSystem();
    void OnFriendsConsolidated(bool success);
    void OnAppRefresh(RefreshType type);
    static void OnOpenedThroughNotification(const Notification& notification);
    static void RecordFirstRun();

    void ReportCharactersOwned();
    void ReportBoardsOwned();

    bool _hasAddedAgeRestrictionEventListener = false;

    // The steps of the daily reports, ascending.
    static constexpr int KEY_BRACKETS[] = {100, 120, 140, 160, 180,  200,  220, 240,
                                           260, 280, 300, 400, 1000, 1500, 2000};
    static constexpr int HIGHSCORE_BRACKETS[] = {50000, 100000, 200000, 400000, 1000000, 5000000, 10000000, 50000000};
    std::span<const int> _dailyKeysBrackets = KEY_BRACKETS;
    std::span<const int> _consumableHoverboardBrackets = KEY_BRACKETS;
    std::span<const int> _headstartBrackets = KEY_BRACKETS;
    std::span<const int> _scoreBoosterBrackets = KEY_BRACKETS;
    std::span<const int> _dailyHighscoreBrackets = HIGHSCORE_BRACKETS;
};

}  // namespace zemlin
