/*
 * Checks that Settings passes stored options on to sound, touch input and notifications, and
 * announces changes to its listeners. The tests write to PreferencesSave or UserSave directly,
 * then touch Settings or raise a refresh or screen event, and look at the effect. Settings applies
 * the stored values at first use and reads them again on a data refresh, so it matters whether a
 * test writes before or after it calls Listen.
 */
#include <gtest/gtest.h>

#include "data/options/Settings.h"
#include "debug/tools/NewTouchModeText.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/widgets/InterfaceSound.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "net/device/notifications/Notifications.h"
#include "run/input/InputManager.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {

namespace {

class Options : public testing::Test, public Object {
protected:
    Options() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // Collects the announcements as text in the order they come, so one comparison checks which
    // were raised, how often and in what sequence.
    void Listen() {
        Settings::onSfxSettingChanged().Add(this, [this] { heard += "sfx "; });
        Settings::onMusicSettingsChanged().Add(this, [this] { heard += "music "; });
        Settings::onTopRunChallengerSettingChanged().Add(this, [this](bool on) { heard += on ? "shown" : "hidden"; });
    }

    static void SetPermission(bool isGranted) {
        // The notifications object outlives a single call, so it is made once and later calls just
        // replace the scripted answer.
        if (!Notifications::instance()) {
            Notifications::Init(false);
        }
        NativeBridge::SetScript(AndroidNotifications::REMOTE_NATIVE_CLASS, "areNotificationsEnabled",
                                Unowned([isGranted](const ValueList&) { return Value(isGranted); }));
    }

    TestScene scene;
    std::string heard;
};

}  // namespace

TEST_F(Options, ApplyAtFirstUseAndAnnounceEverySet) {
    PreferencesSave::SetSoundEffectsEnabled(false);
    // The first use of Settings in this test, which applies the stored choice: the volume reads 0
    // without any setter having been called.
    Listen();
    EXPECT_EQ(InterfaceSound::Volume(), 0);
    EXPECT_TRUE(Settings::anySoundEnabled());

    Settings::DisableAllSoundOptions();
    // The sound effects were off already and are announced all the same, as every set is, changed
    // or not.
    EXPECT_EQ(heard, "sfx music ");
    EXPECT_FALSE(Settings::anySoundEnabled());

    Settings::ToggleCurrentSfxOption();
    EXPECT_EQ(InterfaceSound::Volume(), 1);
    EXPECT_TRUE(Settings::anySoundEnabled());
    EXPECT_FALSE(PreferencesSave::musicEnabled());
}

TEST_F(Options, AreReadAgainOnlyWhenTheDataIsRefreshed) {
    Listen();
    // Settings is in use by now, so values written behind its back stay unnoticed until a refresh
    // that includes Data. One for the UI alone is ignored.
    PreferencesSave::SetSoundEffectsEnabled(false);
    PreferencesSave::SetTopRunChallengersEnabled(false);
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::UI);
    EXPECT_EQ(heard, "");

    AppRefreshHandler::hasRefreshed.Raise(RefreshType::UI | RefreshType::Data);
    EXPECT_EQ(heard, "sfx music hidden");
    EXPECT_EQ(InterfaceSound::Volume(), 0);
}

TEST_F(Options, TheReminderComesOnWithANewPermission) {
    // The stored value is -1 for undecided, 0 for off and 1 for on. A permission that is new since
    // the last look turns the reminder on, even from 0. One that was there before changes nothing,
    // and a withdrawn one leaves the stored 1 alone.
    const struct {
        int stored;
        bool wasGranted, isGranted;
        int storedAfter;
    } cases[] = {
        {-1, false, true, 1}, {-1, false, false, -1}, {0, false, true, 1}, {0, true, true, 0}, {1, true, false, 1}};
    for (const auto& [stored, wasGranted, isGranted, storedAfter] : cases) {
        PreferencesSave::SetLocalNotificationsEnabled(stored);
        UserSave::SetWereNotificationsEnabled(wasGranted);
        SetPermission(isGranted);
        // An undecided reminder reads as off here, though the save still holds -1.
        EXPECT_EQ(Settings::optionReminder(), storedAfter == 1);
        EXPECT_EQ(PreferencesSave::localNotificationsEnabled(), storedAfter);
        EXPECT_EQ(UserSave::wereNotificationsEnabled(), isGranted);
    }
}

TEST_F(Options, AnUndecidedReminderTakesThePermissionWhenTheScreensComeUp) {
    SetPermission(false);
    // The announcements are not checked here; the call brings Settings into use before the event
    // is raised.
    Listen();
    UIScreenEvents::OnAwake.Raise();
    EXPECT_EQ(PreferencesSave::localNotificationsEnabled(), 0);
}

TEST_F(Options, ADecidedReminderStaysAndAPauseRecordsThePermission) {
    PreferencesSave::SetLocalNotificationsEnabled(0);
    SetPermission(true);
    Listen();
    UIScreenEvents::OnAwake.Raise();
    // The pause stores the permission as already known. Without that record the read below would
    // take it for a new one and turn the reminder on, as in the row {0, false, true} above.
    UIScreenEvents::OnApplicationPaused.Raise();
    EXPECT_FALSE(Settings::optionReminder());
}

TEST_F(Options, TheTouchModeShowsItsLabel) {
    const auto label = scene.Add<NewTouchModeText>();
    EXPECT_FALSE(label->Owner().ActiveSelf());
    // Two toggles go on and off again, so the label must follow in both directions and the mode
    // ends as it began.
    for (const bool isOn : {true, false}) {
        Settings::ToggleCurrentTouchOption();
        EXPECT_EQ(InputManager::Instance()->useNewTouchMode, isOn);
        EXPECT_EQ(label->Owner().ActiveSelf(), isOn);
    }
}

}  // namespace zemlin
