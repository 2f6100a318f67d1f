/*
 * Turns a low memory warning into at most one logged event per session and, when the cooldown and
 * the state of the game allow, a rebuild of the interface. Events from the game, the screens and
 * the settings download keep the facts that this decision needs. The rebuild goes through the
 * refresh handler, whose completion event comes back here to unload the assets that are no longer
 * used. Pausing and resuming mark the bounds of a session and reset its flags.
 */
#include "analytics/health/MemoryWarningHandler.h"

#include <cmath>

#include "analytics/Flurry.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "debug/automation/AutomationController.h"
#include "engine/assets/Resources.h"
#include "engine/platform/SystemFacts.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/math/Bucket.h"
#include "foundation/time/CDateTime.h"
#include "presentation/loading/LoadLevelCtrl.h"
#include "run/game/Game.h"
#include "save/refresh/AppRefreshHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(MemoryWarningHandler);

namespace {

constexpr const char* OBJECT_NAME = "MemoryWarningHandler";
constexpr const char* GAME_OVER_SCREEN = "GameOverScreen";
constexpr float SECONDS_PER_MINUTE = 60;

}  // namespace

void MemoryWarningHandler::Describe(TypeBuilder<MemoryWarningHandler>& type) {
    type.Base<Component>();
}

void MemoryWarningHandler::StartTracking() {
    if (_instance) {
        return;
    }
    // The component sits on an object created just for it, and the static reference doubles as the
    // mark that tracking has begun, so a second call makes no second handler.
    _instance = Scene::Create(OBJECT_NAME).Add<MemoryWarningHandler>();
}

void MemoryWarningHandler::WhenStarted() {
    // The handler lasts as long as the game, so none of these is ever undone.
    Game::OnGameStarted.Add(this, &MemoryWarningHandler::OnGameStarted);
    AppRefreshHandler::hasRefreshed.Add(this, &MemoryWarningHandler::OnHasRefreshed);
    UIScreenEvents::OnChangedScreen.Add(this, &MemoryWarningHandler::OnChangedScreen);
    Info::OnlineSettings::instance().AddOnFinishedDownloadingOnlineSettingsHandler(
        {this, &MemoryWarningHandler::OnFinishedDownloadingOnlineSettings});
}

void MemoryWarningHandler::OnGameStarted() {
    ++_numberOfRunsSinceStartup;
}

/// The flag alone marks the rebuild that a warning asked for, whose destroyed screens held most of what can go.
void MemoryWarningHandler::OnHasRefreshed(RefreshType flags) {
    if (flags == RefreshType::MemoryWarning) {
        Resources::UnloadUnusedAssets();
    }
}

void MemoryWarningHandler::OnChangedScreen(const std::string& screen) {
    if (screen == UIScreens::FRONT_SCREEN) {
        // Never cleared again: a rebuild needs the front screen to have been shown once since the
        // handler began, not to be on top now.
        _frontScreenHasShownOnce = true;
    }
}

void MemoryWarningHandler::OnFinishedDownloadingOnlineSettings() {
    const Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    // The field starts as false whatever the default says, so warnings that come before the first
    // download are logged but rebuild nothing.
    _memoryCleanUpEnabled = settings.GetValue(MEMORY_CLEANUP_ENABLED_KEY, MEMORY_CLEANUP_ENABLED_DEFAULT_VALUE);
    _memoryCleanUpCooldown =
        Duration::Seconds(settings.GetValue(MEMORY_CLEANUP_COOLDOWN_KEY, MEMORY_CLEANUP_COOLDOWN_DEFAULT_VALUE));
}

void MemoryWarningHandler::WhenLowOnMemory() {
    _warningOccuredInSession = true;
    // The report counts cached screens and so needs the navigation. Without it the flag stays
    // unset, and a later warning of the same session can still be reported.
    if (Navigation::IsInstanced() && !_hasLoggedOneMemoryWarningInSession) {
        SendWarningReceived();
        _hasLoggedOneMemoryWarningInSession = true;
    }
    const DateTime now = CDateTime::UtcNow();
    // The comparison is strict: with a cooldown of 10 seconds and a rebuild at 12:00:00, a warning
    // at exactly 12:00:10 is still too early. The last time starts at the minimum date, so the
    // first warning is not held back.
    if (now > _lastMemoryCleanUpTime + _memoryCleanUpCooldown && IsSoftRestartAllowed()) {
        // Stamped only when a rebuild really begins, so a warning refused by the other conditions
        // doesn't use up the cooldown.
        _lastMemoryCleanUpTime = now;
        // Must be read before the refresh starts, since the refresh destroys the screens and the
        // interface needs this name afterwards.
        _activeScreenDuringCleanup = Navigation::GetTopScreenName().value_or("");
        AppRefreshHandler::StartRefresh(RefreshType::MemoryWarning);
    }
}

void MemoryWarningHandler::SendWarningReceived() const {
    // Rounds to the nearest minute, halves upwards: 80 seconds count as 1 minute and 90 seconds as
    // 2.
    const int minutes = static_cast<int>(std::round(Time::Real() / SECONDS_PER_MINUTE));
    const int screens = Navigation::GetAmountOfCachedScreens();
    Flurry::LogEventWithSeveralParameters(
        Flurry::EVENT_LOW_MEMORY_WARNING_RECEIVED,
        {{Flurry::EVENT_ARGKEY_MEMORY_WARNING_DEVICE_TYPE, SystemFacts::Current().deviceModel},
         {Flurry::EVENT_ARGKEY_MEMORY_WARNING_TIME, Bucket::BucketThis(minutes, BUCKETS_TIME_SINCE_STARTUP)},
         {Flurry::EVENT_ARGKEY_MEMORY_WARNING_UI_AMOUNT, Bucket::BucketThis(screens, BUCKETS_UI_AMOUNT)},
         {Flurry::EVENT_ARGKEY_MEMORY_WARNING_RUNS, Bucket::BucketThis(_numberOfRunsSinceStartup, BUCKETS_RUNS)}});
}

bool MemoryWarningHandler::IsSoftRestartAllowed() const {
    if (!_memoryCleanUpEnabled || !_frontScreenHasShownOnce || !LoadLevelCtrl::startupFinished()) {
        return false;
    }
    // The order matters: the instance is asked whether a run is on only after it is known to
    // exist.
    if (!Game::IsInstantiated() || Game::Instance()->IsInGame.Value() || AutomationController::IsRunning()) {
        return false;
    }
    if (!Navigation::IsInstanced()) {
        return false;
    }
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    if (!top || top->empty() || *top == GAME_OVER_SCREEN) {
        return false;
    }
    return !AgeRestriction::waitForAgeRestriction();
}

void MemoryWarningHandler::WhenPaused(bool paused) {
    // The result is logged before the flag is cleared below. A pause during start-up logs nothing
    // but still clears it.
    if (paused && LoadLevelCtrl::startupFinished()) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_LOW_MEMORY_WARNING_SESSION_RESULT,
                                       Flurry::EVENT_ARGKEY_MEMORY_WARNING_RESULT,
                                       _warningOccuredInSession ? "True" : "False");
    }
    if (!paused) {
        _hasLoggedOneMemoryWarningInSession = false;
    }
    // Cleared on the return as well as on the pause, so a warning that came in the background
    // isn't counted for the session that begins now.
    _warningOccuredInSession = false;
}

}  // namespace zemlin
