/*
 * Checks who counts as restricted, by following a stored birth year and month, the consent to
 * behavioural ads and the downloaded settings through AgeRestriction. Country and settings give a
 * threshold, the clock and the stored answer give an age, and from these follow the restriction,
 * the waiting and the questions to ask. Later tests count how often restrictionChanged is raised
 * when answers are registered or a refresh reloads the save. Answers and settings are global, so
 * tests either write every value they rely on or use a fresh process.
 */
#include <gtest/gtest.h>

#include "../settings/SettingsServer.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/runtime/time/WallClock.h"
#include "save/facades/AdsSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "support/FreshProcess.h"

namespace zemlin {

namespace {

// Noon in UTC keeps the date clear of midnight, so a clock that moves on a little stays on the
// same day.
void SetToday(int year, int month, int day) {
    WallClock::SetZone("UTC");
    WallClock::Set(DateTime(year, month, day, 12, 0, 0, DateKind::Utc));
}

// Writes straight to the save and so skips what RegisterUserBirthday does besides, such as the
// announcement and the age report.
void StoreAnswer(int year, int month) {
    UserSave::SetAgeRestrictionInputYear(year);
    UserSave::SetAgeRestrictionInputMonth(month);
}

}  // namespace

TEST(AgeRestriction, TakesItsRuleFromTheCountryAndEachDownload) {
    // A threshold in the settings beats everything, and -1 switches the rule off. Without one,
    // de-DE keeps its own 16 whatever the global default is, while ja-JP has no rule of its own
    // and follows that default. A default of 0 still applies. An unreadable threshold does not
    // switch the rule off: de-DE returns to 16, and ja-JP gets 13 even when the global default is
    // -1. The setting [a] says nothing about age.
    const struct {
        const char* locale;
        const char* settings;
        bool applies;
        int threshold;
    } cases[] = {
        {"en-US", "[a]", true, 13},
        {"de-DE", "[age_restriction_global_default] -1", true, 16},
        {"ja-JP", "[a]", true, 13},
        {"ja-JP", "[age_restriction_global_default] -1", false, -1},
        {"ja-JP", "[age_restriction_global_default] 0", true, 0},
        {"de-DE", "[age_restriction_threshold] -1", false, -1},
        {"de-DE", "[age_restriction_threshold] 18", true, 18},
        {"de-DE", "[age_restriction_threshold] x", true, 16},
        {"ja-JP", "[age_restriction_threshold] x [age_restriction_global_default] -1", true, 13},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(std::string(row.locale) + row.settings);
            SystemFacts::Current().locale = row.locale;
            SettingsServer server;
            SaveManager::Init();
            // Removes settings stored by an earlier download, so the next check sees the state
            // before any came: the rule then applies for every locale in the table.
            Files::Delete(Info::OnlineSettings::GetSaveDataPath());
            EXPECT_TRUE(AgeRestriction::countryCodeRestricted());

            server.Publish(row.settings);
            EXPECT_EQ(AgeRestriction::countryCodeRestricted(), row.applies);
            EXPECT_EQ(AgeRestriction::isRestricted(), row.applies);
            EXPECT_EQ(AgeRestriction::waitForAgeRestriction(), row.applies);
            EXPECT_EQ(AgeRestriction::GetAgeThreshold(), row.threshold);
        });
    }
}

TEST(AgeRestriction, CountsAgeFromTheEndOfTheBirthMonth) {
    // The day of birth is not known, so a year is counted once the birth month is over. Born in
    // June 2012, a player is 12 on 29 June 2025 and 13 on the 30th. February 2012 had 29 days, so
    // 28 February 2025 is still too early and 1 March is not. A birth in the future gives 0, not a
    // negative age.
    const struct {
        int year, month, todaysMonth, todaysDay, age;
    } cases[] = {
        {2012, 6, 6, 29, 12}, {2012, 6, 6, 30, 13}, {2012, 2, 2, 28, 12}, {2012, 2, 3, 1, 13}, {2030, 1, 6, 1, 0}};
    SettingsServer server;
    SaveManager::Init();
    for (const auto& [year, month, todaysMonth, todaysDay, age] : cases) {
        SetToday(2025, todaysMonth, todaysDay);
        StoreAnswer(year, month);
        EXPECT_EQ(AgeRestriction::GetUserAge(), age);
        EXPECT_EQ(AgeRestriction::IsAgeRestricted(), age < 13);
    }
}

TEST(AgeRestriction, AsksAndRestrictsByTheAnswersSoFar) {
    // A child is restricted for good, so there is nothing to wait for or to ask. An adult is free
    // once consent is given, and until then the game waits and asks. Consent without an age lifts
    // the restriction, but the wait goes on. Month 13 and year 10000 make no valid date and count
    // as no answer, like 0 and 0.
    const struct {
        int year, month;
        bool consent, restricted, waits, asksAge, asksConsent;
    } cases[] = {
        {0, 0, false, true, true, true, true},       {0, 0, true, false, true, true, false},
        {2020, 6, false, true, false, false, false}, {2020, 6, true, true, false, false, false},
        {1990, 6, false, true, true, false, true},   {1990, 6, true, false, false, false, false},
        {1990, 13, false, true, true, true, true},   {10000, 6, false, true, true, true, true},
    };
    SettingsServer server;
    SaveManager::Init();
    SetToday(2025, 6, 15);
    for (const auto& [year, month, consent, restricted, waits, asksAge, asksConsent] : cases) {
        SCOPED_TRACE(testing::Message() << year << '-' << month << ' ' << consent);
        StoreAnswer(year, month);
        AdsSave::SetBehavioralAdsAllowed(consent);
        EXPECT_EQ(AgeRestriction::isRestricted(), restricted);
        EXPECT_EQ(AgeRestriction::waitForAgeRestriction(), waits);
        EXPECT_EQ(AgeRestriction::shouldDisplayPopup(), asksAge);
        EXPECT_EQ(AgeRestriction::shouldShowBehaviouralAdsConsentPopup(), asksConsent);
        // The date is built just for rows with a valid answer, since the operator evaluates one
        // side; month 13 never reaches the constructor.
        EXPECT_EQ(AgeRestriction::GetUserBirthday(), asksAge ? DateTime::Min() : DateTime(year, month, 1));
    }
}

TEST(AgeRestriction, AsksAgainWhenTheQuestionHasANewVersion) {
    SettingsServer server;
    SaveManager::Init();
    server.Publish("[age_restriction_version] 2");
    AgeRestriction::RegisterUserBirthday(DateTime(1990, 6, 1));
    EXPECT_FALSE(AgeRestriction::shouldDisplayPopup());
    // The answer was registered under version 2, so a newer version makes it stale although the
    // year and month are still stored.
    server.Publish("[age_restriction_version] 3");
    EXPECT_TRUE(AgeRestriction::shouldDisplayPopup());
}

TEST(AgeRestriction, AnnouncesOnlyAnswersThatEndTheWaitAndReportsTheAge) {
    SettingsServer server;
    SaveManager::Init();
    SetToday(2025, 6, 15);
    const auto changes = server.scene.Record(AgeRestriction::restrictionChanged());
    std::vector<ValueList> ages;
    NativeBridge::OnCall().Add(&server, [&](const NativeCall& call) {
        if (call.member == "setAge") {
            ages.push_back(call.arguments);
        }
    });

    AgeRestriction::RegisterUserBirthday(DateTime(1990, 1, 1));
    // Neither answer ends the wait: an adult who has not consented is still to be asked. Refusing
    // consent also sends no age, so the list holds the one report from the birthday.
    AgeRestriction::RegisterConsent(false);
    EXPECT_EQ(changes.Count(), 0);
    ASSERT_EQ(ages.size(), 1u);
    EXPECT_EQ(ages[0][0], Value(35));

    // A child's age settles the matter without any consent, so the wait ends and the change is
    // announced.
    AgeRestriction::RegisterUserBirthday(DateTime(2020, 1, 1));
    EXPECT_EQ(changes.Count(), 1);
    // Puts the adult back without an announcement, so the second raise can come from the consent
    // alone.
    StoreAnswer(1990, 1);
    AgeRestriction::RegisterConsent(true);
    EXPECT_EQ(changes.Count(), 2);
}

TEST(AgeRestriction, AnnouncesASaveThatChangesTheRestriction) {
    // The rows share one save, so each begins with the consent the last one left. The first
    // changes nothing, the second turns consent on and raises once, and the third refreshes just
    // the UI.
    const struct {
        RefreshType flags;
        bool consent;
        int raises;
    } cases[] = {{RefreshType::Data, false, 0}, {RefreshType::Data, true, 1}, {RefreshType::UI, true, 0}};
    SettingsServer server;
    SaveManager::Init();
    for (const auto& [flags, consent, raises] : cases) {
        const auto changes = server.scene.Record(AgeRestriction::restrictionChanged());
        // The refresh starts while the old consent still stands. The new one is saved before the
        // scene steps on, so the reload finds it and can tell the difference.
        AppRefreshHandler::StartRefresh(flags);
        AdsSave::SetBehavioralAdsAllowed(consent);
        SaveManager::Save();  // What the refresh reloads.
        server.scene.Step(2);
        EXPECT_EQ(changes.Count(), raises);
    }
}

}  // namespace zemlin
