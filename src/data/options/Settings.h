#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The player's options. Their values live in the save; here are the rules around them. The first use of any member,
/// even of an event, applies the stored options and starts following the save. Main thread only.
class Settings {
public:
    // Raised by every set, even one that changes nothing, and when another save has been loaded.
    static Event<>& onSfxSettingChanged();
    static Event<>& onMusicSettingsChanged();
    static Event<bool>& onTopRunChallengerSettingChanged();

    static bool optionSfx();
    static void SetOptionSfx(bool value);
    static bool optionMusic();
    static void SetOptionMusic(bool value);
    static bool optionTopRunChallengers();
    static void SetOptionTopRunChallengers(bool value);
    static bool anySoundEnabled() { return optionMusic() || optionSfx(); }

    static void ToggleCurrentSfxOption() { SetOptionSfx(!optionSfx()); }
    static void ToggleCurrentMusicOption() { SetOptionMusic(!optionMusic()); }
    static void ToggleCurrentTouchOption();
    static void EnableAllSoundOptions();
    static void DisableAllSoundOptions();
    /// Sets the sound, music and challenger options to what they are, so that every listener catches up.
    static void RefreshSettings();

    // Whatever asks for the system's permission needs `Notifications::Init` to have run.

    /// Looks at the permission first, so reading it can switch it on.
    static bool optionReminder();
    static void SetOptionReminder(bool value);
    static void ToggleOptionReminders() { SetOptionReminder(!optionReminder()); }
    /// A newly granted permission switches the reminder on. A withdrawn one leaves it as it is.
    static void EnableReminderIfOSAllowsNotifications();
    /// Makes the reminder what the permission is.
    static void UpdateLocalNotificationsEnabledState();
    /// Records the permission, so that a change made while the game is away can be noticed.
    static void OnApplicationPaused();
};

}  // namespace zemlin
