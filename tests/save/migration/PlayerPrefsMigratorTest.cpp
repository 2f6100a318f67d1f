/*
 * Checks how preferences stored under old keys are carried into the save facades when
 * SaveManager::Init runs. A test first writes the old keys, then calls Init, then reads the
 * facades; the order matters because the migration happens inside Init. Preferences and the files
 * in the save folder outlive a process here, so a test that needs several starts runs each one in
 * its own InFreshProcess and lets the next find what the last one left.
 */
#include <gtest/gtest.h>

#include "../SentEvents.h"
#include "analytics/Flurry.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/UserSave.h"
#include "save/migration/PlayerPrefsMigrator.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/files/FileUtil.h"
#include "storage/mapper/TarvoSerializer.h"
#include "storage/objects/SerializerExtensions.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

class PreferenceMigration : public testing::Test {
protected:
    PreferenceMigration() { DeviceStandIn::Install(); }

    static std::string SaveFolder() { return DeviceUtility::GetUserDataPath() + "/Save"; }
};

TEST_F(PreferenceMigration, EachOldKeyReachesItsField) {
    Preferences::SetInteger("OPTION_SFX", 0);
    Preferences::SetInteger("OPTION_MUSIC", 0);
    Preferences::SetInteger("OPTION_TOPRUNCHALLENGERS", 0);
    // An integer rather than a flag: the 2 has to arrive unchanged, where the neighbouring options
    // turn into booleans.
    Preferences::SetInteger("OPTION_REMINDER_PREFERENCE", 2);
    Preferences::SetInteger("flurry_has_logged_gc", 1);
    // Deliberately not 1, since a nonzero value has to count as logged too.
    Preferences::SetInteger("flurry_has_logged_fb", 7);
    // The text after "socflurdaily" becomes the key in the daily event map, and the integer
    // becomes its value.
    Preferences::SetInteger("socflurdailySocial Facebook Friends Retrieved", 20200115);
    Preferences::SetInteger("isAwardNewOWN_X_CHARACTERS", 0);
    Preferences::SetInteger("hasPayedOWN_X_CHARACTERS", 1);
    // The suffix matches no award. The migration has to pass over it, or the version checked below
    // would not be reached.
    Preferences::SetInteger("isAwardNewNoSuchAward", 0);
    Preferences::SetInteger("awardsFirstLoaded", 1);
    Preferences::SetText("SetShouldShowPopupToFalse", "");
    // The tick count is far beyond 32 bits, so it must stay a 64-bit integer all the way from the
    // JSON to the breadcrumbs.
    Preferences::SetText("breadcrumbs",
                         R"({"lastDailyWord": "TRAIN", "weeklyHuntPeriodExpireDateTicks": 637000000000000000,
                             "lastMissionSet": 4})");
    Preferences::SetText("lastEventTypeShown", "CharacterDay");
    // Month first: this has to read as 15 January 2020, at ten o'clock.
    Preferences::SetText("lastEventShownTimestamp", "01/15/2020 10:00:00");
    Preferences::SetText("lastSeenBundleVersionKey", "2.7.1");
    Preferences::SetInteger("SessionEventNumber", 41);
    SaveManager::Init();

    EXPECT_EQ(UserSave::migratedPlayerPrefsVersion(), PlayerPrefsMigrator::MIGRATE_VERSION);
    EXPECT_FALSE(PreferencesSave::soundEffectsEnabled());
    EXPECT_FALSE(PreferencesSave::musicEnabled());
    EXPECT_FALSE(PreferencesSave::topRunChallengersEnabled());
    EXPECT_EQ(PreferencesSave::localNotificationsEnabled(), 2);
    EXPECT_TRUE(AnalyticsSave::hasLoggedGameCenterLogin());
    EXPECT_TRUE(AnalyticsSave::hasLoggedFacebookLogin());
    EXPECT_EQ(AnalyticsSave::hasLoggedFlurryDailyEventSocial(),
              (OrderedMap<std::string, int>{{"Social Facebook Friends Retrieved", 20200115}}));
    EXPECT_FALSE(PlayerSave::awardIsNew().at(AwardId::OWN_X_CHARACTERS));
    EXPECT_TRUE(PlayerSave::awardIsNew().at(AwardId::COMPLETE_X_MISSIONS));  // Without an old key it stays.
    EXPECT_TRUE(PlayerSave::awardHasPayedOut().at(AwardId::OWN_X_CHARACTERS));
    EXPECT_TRUE(PlayerSave::awardsFirstLoaded());
    EXPECT_TRUE(UserSave::hasUserRunAppBefore());
    EXPECT_EQ(UserSave::breadcrumbs().lastDailyWord, "TRAIN");
    EXPECT_EQ(UserSave::breadcrumbs().weeklyHuntPeriodExpireDateTicks, 637000000000000000);
    EXPECT_EQ(UserSave::breadcrumbs().lastMissionSet, 4);
    EXPECT_EQ(UserSave::lastEventTypeShown(), ZTEventType::CharacterDay);
    EXPECT_EQ(UserSave::lastEventShownTimestamp(), DateTime(2020, 1, 15, 10, 0, 0));
    EXPECT_EQ(UserSave::lastSeenBundleVersion(), "2.7.1");
    EXPECT_EQ(QuexAnalyticsSave::persistedSessionEventNumber(), 41);
    EXPECT_TRUE(Preferences::Has("OPTION_SFX"));  // The old keys stay.
}

// OPTION_REMINDER_PREFERENCE, when present, decides alone: 0 stays 0 although the other key holds
// 1. Without it, a default-off of 1 gives 1 and a default-off of 0 gives -1.
TEST_F(PreferenceMigration, TheRemindersOwnChoiceWinsOverTheDefaultOff) {
    const struct {
        std::optional<int> preference;
        int defaultOff;
        int expected;
    } cases[] = {{0, 1, 0}, {std::nullopt, 1, 1}, {std::nullopt, 0, -1}};
    for (const auto& [preference, defaultOff, expected] : cases) {
        InFreshProcess([&] {
            // The case before has left its keys and a save that is already migrated. Unless both
            // go, Init would find the stored version and not migrate again.
            Preferences::DeleteAll();
            if (Files::FolderExists(SaveFolder())) {
                Files::DeleteFolder(SaveFolder(), /*recursive=*/true);
            }
            if (preference) {
                Preferences::SetInteger("OPTION_REMINDER_PREFERENCE", *preference);
            }
            Preferences::SetInteger("OPTION_REMINDER_WITH_DEFAULT_OFF", defaultOff);
            SaveManager::Init();
            EXPECT_EQ(PreferencesSave::localNotificationsEnabled(), expected) << defaultOff;
        });
    }
}

// Four starts that build on one another: a failed migration, a repeated one that succeeds, one
// that is skipped, and one forced by a reset. Their order can't be changed, since each reads what
// the one before saved.
TEST_F(PreferenceMigration, AKeyThatDoesNotReadStopsTheVersionUntilTheNextStart) {
    InFreshProcess([] {
        Preferences::SetInteger("OPTION_MUSIC", 0);
        Preferences::SetText("breadcrumbs", "{broken");
        Preferences::SetText("lastSeenBundleVersionKey", "2.7.1");
        // The session and the event recorder have to be in place before Init, because the error
        // event is sent while Init runs.
        Flurry::StartSession("KEY");
        const SentEvents sent;
        SaveManager::Init();
        EXPECT_EQ(UserSave::migratedPlayerPrefsVersion(), 0);
        ASSERT_EQ(sent.Events(Flurry::EVENT_MIGRATION_ERROR_PLAYERPREFS).size(), 1u);
        const nlohmann::ordered_json report = sent.Events(Flurry::EVENT_MIGRATION_ERROR_PLAYERPREFS)[0];
        // The exception's type name is taken from the report itself, so the test doesn't fix which
        // type is thrown. The same name must turn up again as a key whose value is the preference
        // that failed.
        const std::string type = report["Exception Type"];
        EXPECT_EQ(report, (nlohmann::ordered_json{{"Exception Type", type},
                                                  {"Last loaded key", "breadcrumbs"},
                                                  {"Migrated from", "2.7.1"},
                                                  {type, "breadcrumbs"}}));
        EXPECT_EQ(type.find(' '), std::string::npos) << "The name of a type: " << type;
        EXPECT_FALSE(PreferencesSave::musicEnabled());     // Before the failure.
        EXPECT_EQ(UserSave::lastSeenBundleVersion(), "");  // After it.
    });
    InFreshProcess([] {
        // It was saved all the same, and runs again.
        EXPECT_EQ(
            FromBson<LocalData>(TarvoSerializer(), FileUtil::Load(SaveFolder() + "/local")).migratedPlayerPrefsVersion,
            0);
        // Values read before the failure are written to disk as well, while the version next to
        // them stays 0.
        EXPECT_FALSE(FromBson<CloudData>(TarvoSerializer(), FileUtil::Load(SaveFolder() + "/cloud")).musicEnabled);
        // With the unreadable key gone, the second run gets through to the end and may raise the
        // version.
        Preferences::Delete("breadcrumbs");
        SaveManager::Init();
        EXPECT_EQ(UserSave::migratedPlayerPrefsVersion(), 1);
        EXPECT_EQ(UserSave::lastSeenBundleVersion(), "2.7.1");

        // Done: a change that the player makes now stays.
        PreferencesSave::SetMusicEnabled(true);
        SaveManager::Save();
    });
    InFreshProcess([] {
        SaveManager::Init();
        // OPTION_MUSIC still holds 0, so a migration that ran again would have switched the music
        // off.
        EXPECT_TRUE(PreferencesSave::musicEnabled());
        // The reset only changes the stored version. It has to be saved, and it shows its effect
        // at the next Init.
        PlayerPrefsMigrator::ResetMigratedVersion();
        SaveManager::Save();
    });
    InFreshProcess([] {
        SaveManager::Init();
        EXPECT_FALSE(PreferencesSave::musicEnabled());  // Reset, it ran again over the old keys.
    });
}

}  // namespace
}  // namespace zemlin
