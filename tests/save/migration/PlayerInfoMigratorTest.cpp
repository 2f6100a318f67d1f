/*
 * Checks the migration as a whole: legacy files are written, SaveManager::Init runs, and the save
 * facades are asked what came over. PLAYER, AMOUNTS and TIERS are the sample player that
 * WriteOldSave puts on disk, and a test can swap the main texts for damaged ones. Later tests
 * follow an attempt that breaks off, where the next start may bring over only what is still
 * missing. They run each start in a process of its own, so that the starts share what is on disk
 * and not what is in memory. Two tests at the end call single reader functions directly.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "../SentEvents.h"
#include "LegacyFiles.h"
#include "ads/InterstitialStats.h"
#include "analytics/Flurry.h"
#include "data/cooldowns/Cooldowns.h"
#include "data/globals/Globals.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/awards/PersistentAwardProgress.h"
#include "meta/events/names/CharacterNameEventData.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/tournaments/ManagerData.h"
#include "meta/tournaments/PlayerIdsData.h"
#include "meta/tournaments/RanksData.h"
#include "save/facades/AdsSave.h"
#include "save/facades/AnalyticsSave.h"
#include "save/facades/EventsSave.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "save/facades/SocialSave.h"
#include "save/facades/TopRunSave.h"
#include "save/facades/UserSave.h"
#include "save/stats/Stat.h"
#include "save/store/SaveManager.h"
#include "social/friends/FriendStatus.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

// The analytics id of the old game, and its SHA-256 in upper case, worked out apart from the game.
constexpr const char* OLD_ANALYTICS_ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* OLD_ANALYTICS_ID_HASH = "C812E1EDB64417D6090DCFBAF16C21CD8E8665C04396E1EDB472FECFB2797C6A";

/// A player of the previous version with something in every area, in Copenhagen, where January is UTC+1.
const LegacyTexts PLAYER = {
    {"AmountOfCoins", "500"},
    {"AmountOfKeys", "12"},
    {"AmountOfUnrewardedCoins", "40"},
    {"CharacterLastSelectedThemes", "tricky,2,nobody,1"},
    {"CharacterThemesUnlocked", "tricky-1,2;fresh-1"},
    {"CollectedCharacterTokens", "0,5,20"},
    {"UnlockedHoverboardTypes", "fortune,true,miami,false,miaminewboard,true"},
    {"HasSkippedMission2", "True"},
    {"CurrentMissionSetProgress", "4,0,9"},
    {"CurrentMissionSet", "6"},
    {"MissionCompletedSum", "17"},
    {"HighestScore", "4000"},
    {"UnlockedTrophies", "false,true"},
    {"Stats", "diamond=3;NoSuchStat=9;KeysCollected=250"},
    {"AmountOfSuperMysteryBoxesOpened", "7"},
    {"NumberOfRuns", "33"},
    {"CurrentCharacter", "1"},
    {"CurrentHoverboard", "kitty"},
    {"PreviousHoverboard", "noSuchBoard"},
    {"HoverboardCustomizationData", "miami=miamiTheme1#true:true:false;noSuchBoard=x"},
    {"QuexAnalyticsPerformanceLevel", "High"},
    {"QuexAnalyticsUnhandledAbTestData", "testA,1,testB,0"},
    {"BehavioralAdsAllowed", "true"},
    {"SpecialChallengeData", "03/01/2020 00:00:00,1,2,x,4"},
    {"DailyWordUnlockMask", "5"},
    {"LastEventID", "123456789012"},
    {"NeverAskForRating", "true"},
    {"Language", "da-DK"},
    {"FlurryUserId", OLD_ANALYTICS_ID},
    {"LastLoggedDailyData", "01/15/2020 10:00:00"},
    {"AnalyticsSamplingKey", "0.25"},
    {"IsFreshInstall", "false"},
    {"PayBonusFacebook", "true"},
    {"CharacterThemesSeen", "tricky-1,1,2"},
    {"FirstInstallDate", "01/15/2020 10:00:00"},
    {"LastKnownServerTime", "01/15/2020 10:00:00"},
    {"HasHoverboardsBeenSeen", "kitty,true"},
    {"EarnCurrencyData", "Review=done;Unknown=x;AdColony=3"},
    {"TutorialCompleted", "true"},
    {"HasShownMission1Popup", "true"},
    {"PendingTopRunResultScore", "900"},
};

// The two head starts are to be added up as one kind, and skipmission1 has no counterpart in the
// new game.
const LegacyAmounts AMOUNTS = {{"hoverboard", 4}, {"headstart500", 2}, {"headstart2000", 1}, {"skipmission1", 1}};
const LegacyAmounts TIERS = {{"jetpack", 3}, {"hoverboard", 2}};

class PlayerInfoMigration : public testing::Test {
protected:
    PlayerInfoMigration() {
        DeviceStandIn::Install();
        // Has to be set before Init, because the migration uses the zone to turn the device's
        // local times into UTC. In another zone the expected hours would not match.
        WallClock::SetZone("Europe/Copenhagen");
    }

    // Writes the main file and with it the tournament manager, the ranks and the ads file. The
    // main texts can be replaced, so a test can damage one entry and leave the rest of the old
    // save as it is.
    static void WriteOldSave(const LegacyTexts& main = PLAYER) {
        WritePlayerData(main, AMOUNTS, TIERS);
        // The previous tournament has no sequenceId here, and there is no time of a last submitted
        // score. The tournament test reads them back as -1 and the Unix epoch.
        WriteLegacyJson(PlayerInfoMigrator::TOPRUN_MANAGER_FILE,
                        R"({"country": "dk", "unsubmittedScoreNoTournament": 5, "nextTournamentTime": 1600000000,
                            "currentTournament": {"id": "t1", "sequenceId": 4, "participants": ["a", "b"]},
                            "previousTournament": {"id": "t0", "rank": 2}})",
                        PlayerInfoMigrator::TOPRUN_SALT.Get());
        WriteLegacyJson(PlayerInfoMigrator::TOPRUN_RANKS_FILE,
                        R"({"tournamentId": "t0", "ranks": {"p1": {"country": "se", "rank": 3}, "p2": 7}})",
                        PlayerInfoMigrator::TOPRUN_SALT.Get());
        // The ads file lies in a folder of its own, which is made before the file is written into
        // it.
        Files::CreateFolder(LegacyPath(PlayerInfoMigrator::AD_SYSTEM_FOLDER));
        WriteLegacyJson(std::string(PlayerInfoMigrator::AD_SYSTEM_FOLDER) + "/" + PlayerInfoMigrator::AD_SYSTEM_FILE,
                        R"({"seenThisDay": 2, "hasSeenFirstInterstitial": true, "listVersionForID": "w1:3,bad,w2:5,"})",
                        PlayerInfoMigrator::AD_SYSTEM_SALT.Get());
    }

    // An hour on 15 January 2020, the day that the sample's device and server times fall on, so a
    // test names just the hour it expects.
    static DateTime Utc(int hour) { return DateTime(2020, 1, 15, hour, 0, 0, DateKind::Utc); }
};

TEST_F(PlayerInfoMigration, BringsWhatThePlayerHeldIntoTheRecord) {
    WriteOldSave();
    // The session and the recorder are started ahead of Init, since the events checked below are
    // sent while it runs.
    Flurry::StartSession("KEY");
    const SentEvents sent;
    SaveManager::Init();

    EXPECT_EQ(InventorySave::coins(), 500);
    EXPECT_EQ(InventorySave::keys(), 12);
    EXPECT_EQ(InventorySave::unrewardedCoins(), 40);
    // The text is a flat list of names and outfits. "nobody" is no character, so it goes together
    // with its 1.
    EXPECT_EQ(InventorySave::selectedOutfits(), (OrderedMap<CharacterId, int>{{CharacterId::tricky, 2}}));
    EXPECT_EQ(InventorySave::unlockedOutfits(),
              (OrderedMap<CharacterId, std::vector<int>>{{CharacterId::tricky, {1, 2}}, {CharacterId::fresh, {1}}}));
    // Tricky costs 3 tokens and fresh 50; the list stops before spike.
    const auto& tokens = InventorySave::collectedCharacterTokens();
    EXPECT_EQ(tokens.at(CharacterId::tricky), 5);
    EXPECT_EQ(tokens.at(CharacterId::fresh), 20);
    EXPECT_EQ(tokens.at(CharacterId::spike), 0);
    // Tricky's 5 tokens reach its price of 3, while fresh has 20 of 50 and stays locked. The third
    // character is not bought with tokens but comes with the sign-in reward checked at the end.
    EXPECT_EQ(InventorySave::unlockedCharacters(),
              (std::vector{CharacterId::slick, CharacterId::tricky, CharacterId::facebookRewardCharacter01}));
    // Both boards are stored under their old names, "fortune" and "miaminewboard". Miami's flag is
    // false, so it isn't owned.
    EXPECT_EQ(InventorySave::unlockedBoards(), (std::vector{BoardId::kitty, BoardId::flamingo}));

    // Both head starts are the long one now, skipping a mission is no power-up, and nothing that the old game lacked
    // goes missing: it could not be bought any more.
    EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), 4);
    // 2 of headstart500 and 1 of headstart2000 make 3. If one amount replaced the other, this
    // would be 1 or 2.
    EXPECT_EQ(InventorySave::GetAmount(UpgradeType::headstart2000), 3);
    InventorySave::IncreaseAmount(UpgradeType::scorebooster, 1);
    EXPECT_EQ(InventorySave::GetAmount(UpgradeType::scorebooster), 1);
    EXPECT_EQ(InventorySave::GetTier(UpgradeType::jetpack), 3);
    InventorySave::IncreaseTier(UpgradeType::supersneakers);
    EXPECT_EQ(InventorySave::GetTier(UpgradeType::supersneakers), 1);
    // The old tier of 2 for the hoverboard leaves no entry here, although its amount of 4 came
    // over.
    EXPECT_FALSE(InventorySave::upgrades().contains(UpgradeType::hoverboard));
    // An amount that has no counterpart is not dropped in silence: one event gives its old name.
    EXPECT_EQ(sent.Events(Flurry::EVENT_MIGRATION_UNHANDLED_UPGRADES),
              (std::vector<nlohmann::ordered_json>{{{"Unhandled powerup", "skipmission1"}}}));

    ASSERT_EQ(InventorySave::pendingRewards().size(), 1u);  // The character that signing in paid for.
    EXPECT_EQ(InventorySave::pendingRewards()[0]->characterId, CharacterId::facebookRewardCharacter01);
    EXPECT_TRUE(UserSave::hasPaidOutFacebookReward());
}

TEST_F(PlayerInfoMigration, BringsTheProgressIntoTheRecord) {
    WriteOldSave();
    Flurry::StartSession("KEY");
    const SentEvents sent;
    SaveManager::Init();

    // The old key counts missions from 1 and the new save from 0, so "HasSkippedMission2" is index
    // 1. The progress text "4,0,9" is read by position as well, which puts 9 at index 2.
    EXPECT_TRUE(PlayerSave::HasSkippedMission(1));
    EXPECT_FALSE(PlayerSave::HasSkippedMission(0));
    EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(2), 9);
    EXPECT_EQ(PlayerSave::currentMissionSet(), 6);
    EXPECT_EQ(PlayerSave::missionSetCompletedCount(), 17);
    // The sample holds no achievement progress, and even an index as high as 40 must read as 0.
    EXPECT_EQ(PlayerSave::GetAchievementProgress(40), 0);
    EXPECT_EQ(PlayerSave::highScore(), 4000);
    // The trophies are the flags "false,true", of which one is set.
    EXPECT_EQ(PlayerSave::GetTrophyAchievementProgressCount(), 1);
    // Names of statistics match in any case, and the unknown "NoSuchStat=9" is passed over without
    // ending the step. A statistic without a value does end it, as the retry test shows.
    EXPECT_EQ(PlayerSave::GetStatValue(Stat::Diamond), 3);
    EXPECT_EQ(PlayerSave::GetStatValue(Stat::KeysCollected), 250);
    EXPECT_EQ(PlayerSave::GetMysteryBoxesOpened(MysteryBoxType::Super), 7);
    EXPECT_EQ(PlayerSave::completedRunCount(), 33);
    // The character is stored as a number, where 1 is tricky, but the boards are stored by name.
    EXPECT_EQ(PlayerSave::currentCharacterId(), CharacterId::tricky);
    EXPECT_EQ(PlayerSave::currentBoardId(), BoardId::kitty);
    // The stored name is no board, so the default board takes its place.
    EXPECT_EQ(PlayerSave::previousBoardId(), BoardId::normal);
    const auto& themes = InventorySave::boardThemeData();
    // The entry for the unknown board is skipped alone, and miami is kept.
    ASSERT_EQ(themes.size(), 1u);
    const BoardThemeData miami = themes.at(BoardId::miami).at(ThemeIdentifier::miamiTheme1);
    EXPECT_TRUE(miami.isOwned && miami.isActive && !miami.hasBeenSeen);

    EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsPerformanceLevel(), DeviceInfo::PerformanceLevel::High);
    EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsUnhandledAbTestData(),
              (OrderedMap<std::string, std::string>{{"testA", "1"}, {"testB", "0"}}));
    EXPECT_TRUE(AdsSave::behavioralAdsAllowed());
    EXPECT_EQ(AdsSave::interstitialStats()->seenThisDay, 2);
    EXPECT_TRUE(AdsSave::interstitialStats()->hasSeenFirstInterstitial);
    // "bad" stands between the two pairs without a colon. It is left out, and the pair after it
    // still reads.
    EXPECT_EQ(AdsSave::interstitialStats()->listVersionForID,
              (OrderedMap<std::string, std::string>{{"w1", "3"}, {"w2", "5"}}));
    EXPECT_EQ(EventsSave::weeklyHuntProgressData().huntStartVersion, "03/01/2020 00:00:00");
    // The first part of the text is the start, kept as it was written. In the rest, "x" counts as
    // 0 and keeps its place, so that the 4 stays at index 3.
    EXPECT_EQ(EventsSave::weeklyHuntProgressData().tokenProgress, (std::vector{1, 2, 0, 4}));
    // The mask 5 is 101 in binary, so bits 0 and 2 are set.
    EXPECT_TRUE(EventsSave::wordHuntUnlockedMask()[2]);
    // This id is too large for 32 bits and would be cut off in a type of that size.
    EXPECT_EQ(EventsSave::lastEventID(), 123456789012);
    EXPECT_TRUE(PreferencesSave::neverAskForRating());
    EXPECT_EQ(PreferencesSave::language(), "da-DK");
    EXPECT_FLOAT_EQ(AnalyticsSave::analyticsSamplingKey(), 0.25f);
    // The service goes on knowing the player by the old id.
    EXPECT_EQ(Flurry::flurryUserId(), OLD_ANALYTICS_ID);
    // The facade keeps the plain id, but what is sent is its hash. The assertion keeps back() off
    // an empty list.
    ASSERT_FALSE(sent.UserIds().empty());
    EXPECT_EQ(sent.UserIds().back(), OLD_ANALYTICS_ID_HASH);
    EXPECT_TRUE(OnboardingSave::isTutorialCompleted());
    EXPECT_TRUE(OnboardingSave::hasShownMissionIntroPopup());
    EXPECT_FALSE(UserSave::isFreshInstall());
    // The seen text is "tricky-1,1,2", and the set holds the repeated 1 once.
    EXPECT_EQ(UserSave::characterOutfitsSeen().at(CharacterId::tricky), (OrderedSet<int>{1, 2}));
    EXPECT_EQ(UserSave::hasBoardBeenSeen(), (OrderedMap<BoardId, bool>{{BoardId::kitty, true}}));
    // "Unknown=x" names no way of earning and is left out, while the pair after it is still read.
    EXPECT_EQ(UserSave::earnCurrencyData(),
              (OrderedMap<EarnCoinsId, std::string>{{EarnCoinsId::Review, "done"}, {EarnCoinsId::AdColony, "3"}}));
}

TEST_F(PlayerInfoMigration, KeepsServerTimesAndShiftsTheDevicesOwn) {
    WriteOldSave();
    SaveManager::Init();
    // The three times checked here have the same text, 10:00 on 15 January. The server's is taken
    // as UTC and stays at 10. The other two are local times in Copenhagen, one hour ahead of UTC,
    // and become 9.
    EXPECT_EQ(UserSave::lastKnownServerTime(), Utc(10));
    EXPECT_EQ(UserSave::lastKnownServerTime().Kind(), DateKind::Utc);
    EXPECT_EQ(UserSave::firstInstallDate(), Utc(9));
    EXPECT_EQ(AnalyticsSave::lastLoggedDailyData(), Utc(9));
}

TEST_F(PlayerInfoMigration, BringsTheTournamentsAndFriends) {
    WriteOldSave();
    // WriteOldSave writes no friends, so they are added before Init. The bytes are version 2, one
    // friend, the id, the games cashed in, and the poke time twice. The second copy is 0 here, and
    // the first one is what must come over.
    FileUtil::Save(LegacyPath(PlayerInfoMigrator::SOCIAL_DATA_FILE),
                   LegacyBytes().Byte(2).Int32(1).Text("f1").Int32(6).Int64(Utc(8).Packed()).Int64(0).bytes,
                   Globals::SERVER_SALT.Get());
    SaveManager::Init();

    EXPECT_EQ(TopRunSave::pendingTopRunResultsScore(), 900);
    const Shared<ManagerData> manager = TopRunSave::managerData();
    EXPECT_EQ(manager->country, "dk");
    EXPECT_EQ(manager->unsubmittedScoreNoTournament, 5);
    // The file holds seconds since the Unix epoch, and 1600000000 of them end on 13 September 2020
    // at 12:26:40 UTC.
    EXPECT_EQ(manager->nextTournamentTime, DateTime(2020, 9, 13, 12, 26, 40, DateKind::Utc));
    EXPECT_EQ(manager->lastSubmittedScoreStartTime, DateTime::UnixEpoch());
    EXPECT_EQ(manager->currentTournament->sequenceId, 4);
    EXPECT_EQ(manager->currentTournament->participants, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(manager->previousTournament->rank, 2);
    EXPECT_EQ(manager->previousTournament->sequenceId, -1);
    const Shared<RanksData> ranks = TopRunSave::ranksData();
    EXPECT_EQ(ranks->tournamentId, "t0");
    EXPECT_EQ(ranks->ranks.at("p1")->rank(), 3);
    // "p2" is a plain 7 where an object belongs. Its key stays in the map with a null entry, and
    // "p1" isn't affected.
    EXPECT_FALSE(ranks->ranks.at("p2"));

    ASSERT_TRUE(SocialSave::friendStatus().contains("f1"));
    EXPECT_EQ(SocialSave::friendStatus().at("f1")->gamesCashedIn, 6);
    EXPECT_EQ(SocialSave::friendStatus().at("f1")->lastPokeTime, Utc(8));
}

TEST_F(PlayerInfoMigration, AnOldSaveWithNothingKnownInItStillCompletes) {
    WritePlayerData({{"SomethingElse", "1"}});
    SaveManager::Init();
    // The migration counts as done although no entry was known, so later starts don't try again.
    EXPECT_TRUE(UserSave::hasMigratedPlayerInfo());
    // The old save has no token list, yet tricky must have an entry of 0, since at() throws for a
    // missing key.
    EXPECT_EQ(InventorySave::collectedCharacterTokens().at(CharacterId::tricky), 0);
    EXPECT_EQ(InventorySave::coins(), 0);
}

TEST_F(PlayerInfoMigration, ADamagedOldSaveIsReportedAndTriedAgainLater) {
    // The file doesn't verify under this salt, so the attempt fails while loading, before any
    // entry is brought over. That is why the coins are still 0 below.
    FileUtil::Save(LegacyPath(PlayerInfoMigrator::PLAYERDATA_FILE), PlayerDataPayload(PLAYER), "another salt");
    const CapturedConsole console;
    SaveManager::Init();
    EXPECT_EQ(console.CountOf("Exception while migrating, lastKey: "), 1);
    EXPECT_FALSE(UserSave::hasMigratedPlayerInfo());
    EXPECT_EQ(InventorySave::coins(), 0);
    // The failure must not use up the old save: the next start has to find it and try again.
    EXPECT_TRUE(PlayerInfoMigrator::CanMigrate());
}

TEST_F(PlayerInfoMigration, ASecondStartNeitherMigratesNorWrites) {
    InFreshProcess([] {
        WriteOldSave();
        SaveManager::Init();
        EXPECT_TRUE(UserSave::hasMigratedPlayerInfo());
        // Makes the new record differ from the old file: 500 less 200 is 300. A second migration
        // would show up as 500 again.
        InventorySave::DecreaseCoins(200, "Hoverboards", "");
        SaveManager::Save();
    });
    // Both are read after the first start has ended and before the second begins, and compared
    // once that one has ended too.
    const std::string saves = DeviceUtility::GetUserDataPath() + "/Save";
    const auto listing = Files::List(saves);
    const Bytes cloud = Files::Read(saves + "/cloud");
    InFreshProcess([] {
        SaveManager::Init();
        EXPECT_FALSE(PlayerInfoMigrator::CanMigrate());
        EXPECT_EQ(InventorySave::coins(), 300);
        SaveManager::Save();
    });
    // Nothing was changed in the second start, so its call to Save must leave the list of files
    // and the bytes of the cloud record as they were.
    EXPECT_EQ(Files::List(saves), listing);
    EXPECT_EQ(Files::Read(saves + "/cloud"), cloud);
}

TEST_F(PlayerInfoMigration, ARetryBringsOverOnlyWhatTheFailedAttemptDidNot) {
    // The progress step fails at its statistics, after the high score and the first statistic.
    LegacyTexts failing = PLAYER;
    // The entry is taken out and added again at the end. NumberOfRuns now stands ahead of it in
    // the texts but still doesn't come over, so the order of the step decides and not that of the
    // texts.
    std::erase_if(failing, [](const auto& entry) { return entry.first == "Stats"; });
    // "Diamond=3" is stored first, and then "Goldbar" without "=" throws. That leaves the
    // statistics half done, which is the state the retry has to cope with.
    failing.emplace_back("Stats", "Diamond=3;Goldbar");
    InFreshProcess([&] {
        WriteOldSave(failing);
        // Has to be there before Init, because the error event reports it as the version migrated
        // from.
        Preferences::SetText("lastSeenBundleVersionKey", "2.7.1");
        Flurry::StartSession("KEY");
        const CapturedConsole console;
        const SentEvents sent;
        SaveManager::Init();
        EXPECT_EQ(console.CountOf("Exception while migrating, lastKey: 'Stats'"), 1);
        // The event carries the exception with its message and the last key loaded. That key is
        // given once more under the name of the exception's type.
        EXPECT_EQ(sent.Events(Flurry::EVENT_MIGRATION_ERROR_PLAYERINFO),
                  (std::vector<nlohmann::ordered_json>{{
                      {"Exception Type", "FormatError: A statistic has no value: 'Goldbar'."},
                      {"Last loaded key", "Stats"},
                      {"Migrated from", "2.7.1"},
                      {"FormatError", "Stats"},
                  }}));
        EXPECT_FALSE(UserSave::hasMigratedPlayerInfo());
        EXPECT_EQ(PlayerSave::highScore(), 4000);
        EXPECT_EQ(PlayerSave::GetStatValue(Stat::Diamond), 3);
        EXPECT_EQ(PlayerSave::completedRunCount(), 0);  // It comes after the failure.

        // The player plays on.
        InventorySave::IncreaseCoins(150, "InRun");
        InventorySave::DecreaseKeys(10, "Revive", "");
        PlayerSave::SetHighScore(5000);
        PlayerSave::SetStatValue(Stat::Diamond, 8);
        EventsSave::SetLastEventID(1);
        // Puts the player's changes on disk. Without it they would end with this process, and the
        // second start couldn't show whether they survive the retry.
        SaveManager::Save();
    });
    InFreshProcess([] {
        const CapturedConsole console;
        SaveManager::Init();
        // The text of the statistics is still broken, so the second attempt fails at the same
        // place.
        EXPECT_EQ(console.CountOf("Exception while migrating, lastKey: 'Stats'"), 1);
        // 500 and 150 make 650, and 12 keys less 10 leave 2. Had the entries been brought over
        // again, they would be back at 500 and 12, and the high score at 4000.
        EXPECT_EQ(InventorySave::coins(), 650);
        EXPECT_EQ(InventorySave::keys(), 2);
        EXPECT_EQ(PlayerSave::highScore(), 5000);
        // Diamond was stored before its own step failed. The retry reads "Diamond=3" again but
        // must not put the 3 over the player's 8.
        EXPECT_EQ(PlayerSave::GetStatValue(Stat::Diamond), 8);
        // The old file says 123456789012. The 1 set after the first attempt stays, so this entry
        // counts as done even though the progress step failed.
        EXPECT_EQ(EventsSave::lastEventID(), 1);
        // Still one: the character for signing in is not granted a second time.
        EXPECT_EQ(InventorySave::pendingRewards().size(), 1u);
    });
}

/// A row of a table whose game starts more than once: in a process and a data folder of its own.
void InOwnDataFolder(const std::function<void()>& row) {
    // The row runs inside this process and may start further ones. The folder object stays in
    // scope until the row returns, so all starts of one row work in the same folder and no row
    // finds files of another.
    InFreshProcess([&] {
        const ScratchFolder data;
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        row();
    });
}

/// Legacy files whose migration fails at every start, so that each start tries again.
LegacyTexts FailingEveryTime() {
    LegacyTexts failing = PLAYER;
    std::erase_if(failing, [](const auto& entry) { return entry.first == "Stats"; });
    // No good statistic stands before the broken one here, so none is brought over by an attempt.
    failing.emplace_back("Stats", "Goldbar");
    return failing;
}

// A first start on a full disk, where one record's new file can't be put together. What a later good save of that
// start writes is never brought over again; what no save wrote is, for the record that missed it.
TEST_F(PlayerInfoMigration, WhatReachedTheDiskIsNeverBroughtOverAgainAndWhatDidNotIs) {
    // Each record is the blocked one in turn, once with a later save and once without. The first
    // start of a row therefore ends either with old values missing from one record on disk, or
    // with both records written after the player went on.
    const struct {
        const char* blocked;
        bool savedLater;
    } cases[] = {{"cloud_new", false}, {"local_new", false}, {"cloud_new", true}, {"local_new", true}};
    for (const auto& [blocked, savedLater] : cases) {
        InOwnDataFolder([&] {
            const std::string blocker = DeviceUtility::GetUserDataPath() + "/Save/" + blocked;
            InFreshProcess([&] {
                WriteOldSave(FailingEveryTime());
                // A link into a folder that isn't there: the new file can't be written, as on a full disk.
                Files::CreateFolder(Paths::Parent(blocker));
                // Creating a link needs its parent folder. No start has run in this data folder
                // yet, so the line above makes it.
                std::filesystem::create_symlink(DeviceUtility::GetUserDataPath() + "/missing/file", blocker);
                SaveManager::Init();
                // The values are there in memory even though one of the records could not be
                // written.
                EXPECT_EQ(InventorySave::coins(), 500);
                Files::Delete(blocker);  // Room again on the disk.
                if (savedLater) {
                    InventorySave::IncreaseCoins(150, "InRun");
                    PlayerSave::SetHighScore(5000);
                    QuexAnalyticsSave::SetQuexAnalyticsPerformanceLevel(DeviceInfo::PerformanceLevel::Medium);
                    // Must succeed, or the row would go on to test the case without a later save
                    // while expecting the values of the other.
                    EXPECT_TRUE(SaveManager::Save());
                }
            });
            InFreshProcess([&] {
                SaveManager::Init();
                // The statistics fail at each start, so the values below come from a repeated
                // attempt and not from a finished migration.
                EXPECT_FALSE(UserSave::hasMigratedPlayerInfo());
                // Without a later save, the record that missed out gets its old values from the
                // retry: 500, 4000 and High. With one, 500 and 150 are on disk as 650, and a
                // second bringing over would put them back to 500.
                EXPECT_EQ(InventorySave::coins(), savedLater ? 650 : 500) << blocked;
                EXPECT_EQ(PlayerSave::highScore(), savedLater ? 5000 : 4000) << blocked;
                EXPECT_EQ(QuexAnalyticsSave::quexAnalyticsPerformanceLevel(),
                          savedLater ? DeviceInfo::PerformanceLevel::Medium : DeviceInfo::PerformanceLevel::High)
                    << blocked;
            });
        });
    }
}

// The cloud record that an attempt went into, once saved, can be replaced by the cloud's copy from another phone,
// which knows nothing of this phone's old files: what was brought over is not brought over again into that copy.
TEST_F(PlayerInfoMigration, ACloudRecordFromAnotherPhoneIsNotBroughtOverInto) {
    const std::string cloud = DeviceUtility::GetUserDataPath() + "/Save/cloud";
    const std::string otherPhones = DeviceUtility::GetUserDataPath() + "/other-phones-cloud";
    // Starts without any old save, so this cloud record knows nothing of a migration. A copy of it
    // with 900 coins is put aside to play the other phone's record.
    InFreshProcess([&] {
        SaveManager::Init();
        InventorySave::SetCoins(900);
        SaveManager::Save();
        Files::Write(otherPhones, Files::Read(cloud));
    });
    InFreshProcess([] {
        WriteOldSave(FailingEveryTime());
        // Save isn't called after this. Init itself has to leave on disk the note of what was
        // brought over, or the third start would bring it over again.
        SaveManager::Init();
        // The record held 900 from the start before. The old amount replaces it and is not added
        // to it.
        EXPECT_EQ(InventorySave::coins(), 500);
    });
    InFreshProcess([&] {
        // The swap comes before Init, and this phone's local record stays as the second start left
        // it. A note kept in the cloud record alone would be lost here, and the 900 would turn
        // into 500.
        Files::Write(cloud, Files::Read(otherPhones));
        SaveManager::Init();
        EXPECT_FALSE(UserSave::hasMigratedPlayerInfo());
        EXPECT_EQ(InventorySave::coins(), 900);
    });
}

TEST_F(PlayerInfoMigration, TheListThatEarlierVersionsKeptCountsUntilTheRecordsHoldIt) {
    // Gives the record 650 coins and no high score before there is any old save, so values from
    // the old files can be told apart from these.
    InFreshProcess([] {
        SaveManager::Init();
        InventorySave::SetCoins(650);
        SaveManager::Save();
    });
    InFreshProcess([] {
        WriteOldSave(FailingEveryTime());
        // The list names the finished entries with a comma between them. It is set ahead of Init,
        // as if an earlier attempt had brought these two over already.
        Preferences::SetText(PlayerInfoMigrator::FINISHED_ENTRIES_KEY, "AmountOfCoins,HighestScore");
        SaveManager::Init();
        EXPECT_EQ(InventorySave::coins(), 650);
        // The list is believed even where the record holds nothing: the old 4000 is not brought
        // over, because its key is listed.
        EXPECT_EQ(PlayerSave::highScore(), 0);
        // This entry isn't on the list, so it comes over as usual.
        EXPECT_EQ(InventorySave::keys(), 12);
        // Once the records hold the list themselves, the preference is removed.
        EXPECT_FALSE(Preferences::Has(PlayerInfoMigrator::FINISHED_ENTRIES_KEY));
    });
    // The preference is gone by now, so the same result has to come from what the records noted in
    // the start before.
    InFreshProcess([] {
        SaveManager::Init();
        EXPECT_EQ(InventorySave::coins(), 650);
        EXPECT_EQ(PlayerSave::highScore(), 0);
    });
}

TEST(PlayerInfoReaders, ReadDecimalNumbersWithoutGroupSeparators) {
    // An old save of a phone set to a comma culture must not turn 1,5 into 15.
    const struct {
        const char* text;
        // No value means that the text must be refused.
        std::optional<float> number;
    } floats[] = {
        {"0.25", 0.25f},       {" -1.5e2 ", -150.0f},     {"3", 3.0f},       {".5", 0.5f}, {"1,5", std::nullopt},
        {"0,5", std::nullopt}, {"1,000.5", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, number] : floats) {
        PlayerInfoData data;
        data.mainPlayerInfoData[Migration::Key::AnalyticsSamplingKey] = text;
        // Spaces around the number and an exponent are accepted: " -1.5e2 " is -1.5 times 100, so
        // -150. A comma is refused wherever it stands, whether meant as a decimal sign or between
        // groups, and so is an empty text.
        EXPECT_EQ(PlayerInfoMigrator::TryLoadFloat(data, Migration::Key::AnalyticsSamplingKey), number) << text;
    }
    PlayerInfoData grouped;
    grouped.mainPlayerInfoData[Migration::Key::AmountOfCoins] = "1,000";
    // Whole numbers follow the same rule: "1,000" gives nothing, neither 1 nor 1000.
    EXPECT_EQ(PlayerInfoMigrator::TryLoadInt(grouped, Migration::Key::AmountOfCoins), std::nullopt);
}

TEST(CharacterNameEventMigration, AWordThatIsGoneRestartsItsCharacter) {
    DeviceStandIn::Install();
    // The words of the event are keys of texts, so texts and a language have to be loaded before
    // the JSON is read. Otherwise a known key couldn't be told from one that is gone.
    Strings::Init(*LocaleData::instance());
    Strings::SetLanguage(Strings::DetermineBestLanguage());
    const auto event = PlayerInfoMigrator::DeserializeCharacterEventDataFromJson(
        R"({"charactersList": [1, 999, 2], "currentCharacter": 2, "eventCategory": 7, "collectedLetterIndex": 3,
            "categoryWordsList": ["CHARACTERS_TRICKY", "NO_SUCH_TEXT"], "completedCharacters": 1, "eventID": 77})");
    // 999 is no character and is dropped from the list, which leaves 1 and 2, tricky and fresh.
    // currentCharacter is also an id and not a position, so its 2 means fresh.
    EXPECT_EQ(event->charactersList, (std::vector{CharacterId::tricky, CharacterId::fresh}));
    EXPECT_EQ(event->currentCharacter, CharacterId::fresh);
    // The word without a text becomes empty but keeps its place, so that words and characters
    // still line up.
    EXPECT_EQ(event->categoryWordsList, (std::vector<std::string>{"CHARACTERS_TRICKY", ""}));
    // Fresh is the current character and its word is the one that is gone. The 3 collected letters
    // belong to no word now, so the index falls back to its default, while the completed character
    // and the event id are kept.
    EXPECT_EQ(event->collectedLetterIndex, CharacterNameEventData::DEFAULT_VALUE_FOR_COLLECT);
    // The stored 7 is no known category and is read as None.
    EXPECT_EQ(event->eventCategory, ZTEventCategory::None);
    EXPECT_EQ(event->completedCharacters, 1);
    EXPECT_EQ(event->eventID, 77);

    // An array is valid JSON but not an event. It gives the category of a default event and no
    // exception.
    EXPECT_EQ(PlayerInfoMigrator::DeserializeCharacterEventDataFromJson("[1, 2]")->eventCategory,
              CharacterNameEventData().eventCategory);
}

}  // namespace
}  // namespace zemlin
