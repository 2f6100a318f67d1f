/*
 * Gives access to the player's options for sound, music, challengers and reminders, which live in
 * the save. Setters store the value first and then raise the option's event, so handlers that read
 * the option back see the new state. The events sit in one OptionEvents object whose first use
 * also applies the saved options and hooks up the refresh, screen and pause handlers. The reminder
 * has no event and follows the system's notification permission as well as the player's choice.
 */
#include "data/options/Settings.h"

#include "debug/tools/NewTouchModeText.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceSound.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/notifications/Notifications.h"
#include "run/input/InputManager.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

namespace {

// Nobody has chosen yet. optionReminder tests for more than REMINDER_OFF, so this reads as off.
constexpr int REMINDER_UNDECIDED = -1;
constexpr int REMINDER_OFF = 0;
constexpr int REMINDER_ON = 1;

struct OptionEvents {
    void Initialize();

    Event<> sfxChanged;
    Event<> musicChanged;
    Event<bool> challengersChanged;
};

constinit FirstUse<OptionEvents> events;

void OptionEvents::Initialize() {
    // The setters called from here use events again while Initialize is still running, so that
    // access has to reach this same object.
    Settings::RefreshSettings();
    AppRefreshHandler::hasRefreshed.Add([](RefreshType flags) {
        if (AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
            Settings::RefreshSettings();
        }
    });
    if (PreferencesSave::localNotificationsEnabled() == REMINDER_UNDECIDED) {
        UIScreenEvents::OnAwake.Add(&Settings::UpdateLocalNotificationsEnabledState);
    }
    UIScreenEvents::OnApplicationPaused.Add(&Settings::OnApplicationPaused);
    // SystemAllowsNotifications dereferences the instance, so the editor gets one here if there is
    // none yet.
    if (!Notifications::instance() && PlatformManager::IsEditor()) {
        Notifications::Init(false);
    }
}

void EnsureStarted() {
    *events;
}

bool SystemAllowsNotifications() {
    EnsureStarted();
    return Notifications::instance()->areNotificationsEnabled();
}

}  // namespace

Event<>& Settings::onSfxSettingChanged() {
    return events->sfxChanged;
}

Event<>& Settings::onMusicSettingsChanged() {
    return events->musicChanged;
}

Event<bool>& Settings::onTopRunChallengerSettingChanged() {
    return events->challengersChanged;
}

bool Settings::optionSfx() {
    EnsureStarted();
    return PreferencesSave::soundEffectsEnabled();
}

void Settings::SetOptionSfx(bool value) {
    EnsureStarted();
    PreferencesSave::SetSoundEffectsEnabled(value);
    events->sfxChanged.Raise();
    InterfaceSound::SetVolume(optionSfx() ? 1 : 0);  // A handler may have set it again.
}

bool Settings::optionMusic() {
    EnsureStarted();
    return PreferencesSave::musicEnabled();
}

void Settings::SetOptionMusic(bool value) {
    EnsureStarted();
    PreferencesSave::SetMusicEnabled(value);
    events->musicChanged.Raise();
}

bool Settings::optionTopRunChallengers() {
    EnsureStarted();
    return PreferencesSave::topRunChallengersEnabled();
}

void Settings::SetOptionTopRunChallengers(bool value) {
    EnsureStarted();
    PreferencesSave::SetTopRunChallengersEnabled(value);
    events->challengersChanged.Raise(value);
}

void Settings::ToggleCurrentTouchOption() {
    EnsureStarted();
    const Ref<InputManager> input = InputManager::Instance();
    // The mode is kept on the InputManager and is not written to the save here.
    input->useNewTouchMode = !input->useNewTouchMode;
    if (NewTouchModeText::text) {
        NewTouchModeText::text->SetActive(input->useNewTouchMode);
    }
}

void Settings::EnableAllSoundOptions() {
    SetOptionSfx(true);
    SetOptionMusic(true);
}

void Settings::DisableAllSoundOptions() {
    SetOptionSfx(false);
    SetOptionMusic(false);
}

// Setting each option to its own value looks idle, but it raises the events and sets the interface
// volume, which brings listeners in line with a save that has just been loaded.
void Settings::RefreshSettings() {
    SetOptionSfx(optionSfx());
    SetOptionMusic(optionMusic());
    SetOptionTopRunChallengers(optionTopRunChallengers());
}

bool Settings::optionReminder() {
    // Reading the option can therefore change the save: a permission granted since the last check
    // turns the reminder on first.
    EnableReminderIfOSAllowsNotifications();
    return PreferencesSave::localNotificationsEnabled() > REMINDER_OFF;
}

void Settings::SetOptionReminder(bool value) {
    EnsureStarted();
    PreferencesSave::SetLocalNotificationsEnabled(value ? REMINDER_ON : REMINDER_OFF);
}

void Settings::EnableReminderIfOSAllowsNotifications() {
    const bool isAllowed = SystemAllowsNotifications();
    // Only the change from forbidden to allowed turns the reminder on. If the player then switches
    // it off while the permission stays, the saved flag is already true and the choice is kept.
    if (isAllowed && !UserSave::wereNotificationsEnabled()) {
        SetOptionReminder(true);
    }
    // Has to come after the test above, which needs the previous state.
    UserSave::SetWereNotificationsEnabled(isAllowed);
}

void Settings::UpdateLocalNotificationsEnabledState() {
    SetOptionReminder(SystemAllowsNotifications());
}

void Settings::OnApplicationPaused() {
    // Records the permission on leaving, so that one granted while the game is paused shows up as
    // a change at the next optionReminder call.
    UserSave::SetWereNotificationsEnabled(SystemAllowsNotifications());
}

}  // namespace zemlin
