/*
 * Tests how deeds become mission progress, how a finished set leads to the next, how older saves
 * are carried over and how achievements are settled. A typical test puts the player on a set with
 * OnSet, states whether a run is under way, reports deeds through PlayerDidThis and reads the
 * slots back with Progress. Recorders on the manager's events count what was announced and have to
 * exist before the deed. The manager is a single shared instance and its progress is saved, so
 * table rows run in fresh processes with a scratch data folder.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "data/globals/Globals.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/texts/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/time/WallClock.h"
#include "meta/missions/Achievements.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "net/device/DeviceHooks.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "run/game/Game.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/store/SaveManager.h"
#include "standin/backend/BackendStandIn.h"
#include "standin/device/DeviceStandIn.h"
#include "support/Allocations.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

// Positions in achievementArray(), also used to read progress from the save. They have to follow
// if that array is reordered.
constexpr int REACH_MISSION_SET_ACHIEVEMENT = 16;
constexpr int HOVERBOARD_ACHIEVEMENT = 10;
constexpr int JETPACK_SINGLE_RUN_ACHIEVEMENT = 12;
constexpr int HAVE_FRANK_ACHIEVEMENT = 24;
constexpr int HAVE_ZIVUDO_ACHIEVEMENT = 40;

MissionsManager& Manager() {
    return MissionsManager::Instance();
}

/// Puts a player on that set with no progress yet.
void OnSet(int set) {
    Manager().InitCurrentMissionSet(set, MissionsData::MISSION_COUNT_IN_SET, true);
    // A failed ASSERT leaves this helper alone, not the test that called it.
    ASSERT_EQ(Manager().currentMissionSet(), set);
}

int Progress(int slot) {
    return Manager().GetMissionInfo(slot).progress;
}

// Starts a save with the texts loaded, which puts the player on set 0. The texts are needed where
// a completed mission is announced in words.
class MissionProgress : public testing::Test {
protected:
    MissionProgress() { StartSaveWithTexts(); }

    TestScene scene;
};

TEST(MissionsData, HoldsEverySetWithTextsForEachOfItsMissions) {
    StartSaveWithTexts();
    const CapturedConsole console;
    MissionsManager::ValidateMissions();
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(console.Texts(ConsoleKind::Error).empty()) << console.Texts(ConsoleKind::Error).front();

    const auto sets = Manager().missions();
    // Stops here on a wrong count, since sets[72] is read below. Sets 0 to 28 are the 29 of the
    // storyline; 29 to 72 are the repeatable ones.
    ASSERT_EQ(sets.size(), 73u);
    EXPECT_EQ(Manager().missionSetStoryCount(), 29);
    EXPECT_EQ(sets[0][1], (Mission{MissionType::ScoreSingleRun, 1000}));
    EXPECT_EQ(sets[29][0], (Mission{MissionType::JumpTrainSingleRun, 4}));
    EXPECT_EQ(sets[72][2], (Mission{MissionType::DailyQuests, 4}));

    const auto& templates = MissionsData::missionTemplates();
    EXPECT_EQ(templates.size(), 100u);
    EXPECT_EQ(templates.at(MissionType::EarnCoin).ultraShortDescriptionSingle,
              "MISSION_EARNCOIN_ULTRASHORT_DESCRIPTION_SINGLE");
    EXPECT_EQ(templates.at(MissionType::Magnets).descriptionSingle, "MISSION_MGANETS_DESCRIPTION_SINGLE");
    EXPECT_EQ(templates.at(MissionType::SkipMission).ultraShortDescription, "MISSION_SKIP_MISSION_DESCRIPTION");
    EXPECT_EQ(templates.at(MissionType::BumpTrainSingleRun).missionTarget, MissionTarget::BumpTrain);
    EXPECT_TRUE(templates.at(MissionType::HaveKing).description.empty());
}

TEST(Missions, CountEachDeedAsItsKindAsks) {
    // Progress is the slot's value after the last deed, and completions is how often
    // onMissionComplete was raised; some rows need both. Coins of 300 and 300 clamp at 500 and
    // complete once. Dying at 9 or at 10 leaves a progress of 10 either way, and just the count
    // tells them apart. Exact coins of 100 and 200 do not make 300, while 300 twice completes
    // twice.
    const struct {
        const char* what;
        int set;
        bool inRun;
        bool doubleCoins;
        MissionTarget deed;
        std::vector<int> values;
        int slot;
        int progress;
        int completions;
    } cases[] = {
        {"a plain count clamps at its goal", 0, false, false, MissionTarget::EarnCoin, {300, 300}, 0, 500, 1},
        {"coins earned are never doubled", 0, false, true, MissionTarget::EarnCoin, {1}, 0, 1, 0},
        {"coins of a kind are doubled", 7, false, true, MissionTarget::CoinsWithMagnet, {1}, 1, 2, 0},
        {"a single run counts nothing outside runs", 1, false, false, MissionTarget::EarnCoin, {150}, 0, 0, 0},
        {"a single run counts within a run", 1, true, false, MissionTarget::EarnCoin, {150}, 0, 150, 0},
        {"a single run completes within a run", 1, true, false, MissionTarget::EarnCoin, {150, 50}, 0, 200, 1},
        {"dying early completes", 7, true, false, MissionTarget::TimeDeath, {9}, 2, 10, 1},
        {"dying late does not", 7, true, false, MissionTarget::TimeDeath, {10}, 2, 10, 0},
        {"exact coins never add up", 35, false, false, MissionTarget::GetExactlyAmountOfCoins, {100, 200}, 0, 0, 0},
        {"exact coins complete again", 35, false, false, MissionTarget::GetExactlyAmountOfCoins, {300, 300}, 0, 300, 2},
    };
    for (const auto& row : cases) {
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            const ScratchFolder data;
            // Set before the save starts, so the row neither loads another row's progress nor
            // leaves its own behind.
            Folders::SetData(data.Path());
            StartSaveWithTexts();
            TestScene scene;
            OnSet(row.set);
            Manager().SetInRun(row.inRun);
            DoubleCoins::SetHasDoubleCoinsModifier(row.doubleCoins);
            const auto completed = scene.Record(MissionsManager::onMissionComplete);
            for (const int value : row.values) {
                Manager().PlayerDidThis(row.deed, value);
            }
            EXPECT_EQ(Progress(row.slot), row.progress);
            EXPECT_EQ(completed.Count(), row.completions);
        });
    }
}

TEST_F(MissionProgress, CountOneDeedIntoEverySlotOfItButTheOneLeftOut) {
    OnSet(54);  // Jetpacks in all and in one run, then head starts.
    Manager().SetInRun(true);
    Manager().PlayerDidThis(MissionTarget::Jetpack, 1);
    // The last argument names the slot to leave out. The first deed gave slots 0 and 1 one each;
    // this one passes over slot 0 and brings slot 1 to 2.
    Manager().PlayerDidThis(MissionTarget::Jetpack, 1, 0);
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Progress(2), 0);
}

TEST_F(MissionProgress, AnnounceACompletedMissionInThePlayersWords) {
    const auto completed = scene.Record(MissionsManager::onMissionComplete);
    Manager().PlayerDidThis(MissionTarget::EarnCoin, 500);
    ASSERT_EQ(completed.Count(), 1);
    EXPECT_EQ(std::get<0>(completed.Raises()[0]), "Collect 500 coins");
    EXPECT_EQ(std::get<1>(completed.Raises()[0]), 0);
}

TEST_F(MissionProgress, FinishingASetMovesOnRaisesTheMultiplierAndIsReachedOnce) {
    OnSet(2);  // Tokens, rolls and coins spent, all counted across runs.
    const int completedSets = PlayerSave::missionSetCompletedCount();
    // Recorded after OnSet, so anything raised by moving to set 2 stays out of the counts.
    const auto setsCompleted = scene.Record(MissionsManager::onMissionSetComplete);
    const auto multiplierChanged = scene.Record(ScoreMultiplierInfo::onScoreMultiplierChanged);
    ASSERT_EQ(ScoreMultiplierInfo::rawMultiplier(), 3);

    Manager().PlayerDidThis(MissionTarget::Tokens, 2);
    Manager().PlayerDidThis(MissionTarget::Roll, 30);
    EXPECT_EQ(Manager().currentMissionSet(), 2);
    Manager().PlayerDidThis(MissionTarget::SpendCoin, 2000);

    EXPECT_EQ(Manager().currentMissionSet(), 3);
    EXPECT_EQ(ScoreMultiplierInfo::rawMultiplier(), 4);
    EXPECT_EQ(setsCompleted.Count(), 1);
    EXPECT_EQ(multiplierChanged.Count(), 1);
    EXPECT_EQ(PlayerSave::missionSetCompletedCount(), completedSets + 1);
    // Stands at 1 for the one finished set, though the player is now on set 3.
    EXPECT_EQ(PlayerSave::GetAchievementProgress(REACH_MISSION_SET_ACHIEVEMENT), 1);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Progress(slot), 0) << slot;
    }
}

TEST(Missions, LeaveTheStorylineForTheRepeatableSetsAndLoopThem) {
    const struct {
        int set;
        int next;
        bool endOfStoryline;
    } cases[] = {{27, 28, false}, {28, 29, true}, {71, 72, false}, {72, 29, false}};
    // From 28, the last set of the storyline, the player goes on to 29 and the popup is due. Set
    // 72 is the last of the table and leads back to 29, not to 0, without a popup.
    for (const auto& [set, next, endOfStoryline] : cases) {
        InFreshProcess([&] {
            const ScratchFolder data;
            Folders::SetData(data.Path());
            StartSaveWithTexts();
            TestScene scene;
            OnSet(set);
            for (int slot = 0; slot < 3; ++slot) {
                // A skip fills its slot outright, so the third one finishes the set whatever its
                // missions ask for. The false marks a skip that was not made for a video.
                Manager().SkipMission(slot, false);
            }
            EXPECT_EQ(Manager().currentMissionSet(), next) << set;
            EXPECT_EQ(OnboardingSave::shouldShowEndGameMissionPopup(), endOfStoryline) << set;
        });
    }
}

TEST(Missions, ASkipCompletesItsSlotAndIsSaved) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        const auto skipped = scene.Record(Manager().OnMissionSkipped);
        // Nothing here saves explicitly. Neither process sets a data folder, so the second one
        // sees the skip only if it reached the disk.
        Manager().SkipMission(1, true);
        ASSERT_EQ(skipped.Count(), 1);
        EXPECT_EQ(skipped.Raises()[0], std::make_tuple(true, 1));
    });
    InFreshProcess([] {
        StartSaveWithTexts();
        // Set 0 asks for 1000 points in slot 1, and a skip raises the progress to that goal.
        EXPECT_EQ(Progress(1), 1000);
        EXPECT_TRUE(Manager().GetMissionInfo(1).complete);
        EXPECT_FALSE(Manager().GetMissionInfo(0).complete);
        EXPECT_TRUE(PlayerSave::HasSkippedMission(1));
        EXPECT_TRUE(PlayerSave::hasSkippedMissionForVideoThisSet());
        EXPECT_GT(PlayerSave::lastTimeMissionWasSkippedForVideo(), DateTime());
    });
}

TEST_F(MissionProgress, SkippingTheLastOpenMissionThatCountsSkipsLeavesTheNextSetOpen) {
    OnSet(35);  // Exact coins, one skip, score with a booster.
    Manager().PlayerDidThis(MissionTarget::GetExactlyAmountOfCoins, 300);
    Manager().PlayerDidThis(MissionTarget::ScoreWithScorebooster, 2000000);
    const auto skipped = scene.Record(Manager().OnMissionSkipped);
    const auto setsCompleted = scene.Record(MissionsManager::onMissionSetComplete);

    // This skip fills slot 1 and is also the deed that slot 1 counts. The set must finish once,
    // and neither the skip mark nor the counted skip may carry over into set 36.
    Manager().SkipMission(1, false);

    EXPECT_EQ(Manager().currentMissionSet(), 36);
    EXPECT_EQ(setsCompleted.Count(), 1);
    EXPECT_EQ(skipped.Count(), 1);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Progress(slot), 0) << slot;
        EXPECT_FALSE(PlayerSave::HasSkippedMission(slot)) << slot;
    }
}

TEST_F(MissionProgress, CountSecondsInOneLaneAfreshForEachMission) {
    OnSet(38);  // Thirty seconds in one lane.
    Manager().SetInRun(true);
    // The half second keeps the check away from the edge: 29.5 seconds count as 29 whole ones, one
    // short of the goal.
    scene.Run(29.5s);
    EXPECT_EQ(Progress(0), 29);
    Game::OnRunEnded.Raise(false);
    EXPECT_EQ(Progress(0), 0) << "a crash loses the count";

    Game::OnGameStarted.Raise();
    scene.Run(30.5s);
    EXPECT_TRUE(Manager().GetMissionInfo(0).complete);

    Manager().SetInRun(false);
    Game::OnMenuScreenShown.Raise();
    OnSet(41);  // Twenty seconds, in a later set.
    Manager().SetInRun(true);
    Game::OnGameStarted.Raise();
    // A count carried over from the 30 seconds before would complete this mission at once.
    // Starting from 0, 1.5 seconds give 1.
    scene.Run(1.5s);
    EXPECT_EQ(Progress(0), 1);
    EXPECT_FALSE(Manager().GetMissionInfo(0).complete);
}

TEST(Missions, CarrySavedProgressOverToTheCurrentVersionOfTheSets) {
    // Every row saves the progress 1, 2, 3 and lists what the next start should find. Set 30 of
    // version 0 becomes set 31 with its progress intact, whereas in set 6 of version 2 the middle
    // slot goes back to 0 because its mission has changed.
    const struct {
        const char* what;
        int version;
        int set;
        int movedTo;
        std::vector<int> progress;
    } cases[] = {
        {"a repeatable set moves past those inserted before it", 0, 30, 31, {1, 2, 3}},
        {"a slot that changed loses its progress", 2, 6, 6, {1, 0, 3}},
        {"a slot changed twice is reset once", 0, 22, 22, {0, 2, 3}},
        {"the current version stays", 3, 30, 30, {1, 2, 3}},
    };
    for (const auto& row : cases) {
        // Lives outside both processes, so the second one loads the record that the first one
        // saved.
        const ScratchFolder data;
        InFreshProcess([&] {
            Folders::SetData(data.Path());
            StartSaveWithTexts();
            PlayerSave::SetCurrentMissionSet(row.set);
            PlayerSave::LoadCurrentMissionProgress({1, 2, 3});
            // Written by hand after the save has started, so the record looks like one left by
            // that version.
            PlayerSave::SetMissionsVersion(row.version);
            ASSERT_TRUE(SaveManager::Save());
        });
        InFreshProcess([&] {
            SCOPED_TRACE(row.what);
            Folders::SetData(data.Path());
            StartSaveWithTexts();
            EXPECT_EQ(Manager().currentMissionSet(), row.movedTo);
            EXPECT_EQ(PlayerSave::missionsVersion(), MissionsData::MISSIONS_VERSION);
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(PlayerSave::GetCurrentMissionProgress(slot), row.progress[slot]) << slot;
            }
        });
    }
}

TEST(Missions, AreMigratedAtStartUpBeforeACloudCopyCanReplaceTheRecord) {
    WallClock::Set(DateTime(2026, 6, 15, 10, 0, 0, DateKind::Utc));
    Globals::InstallHooks();
    DeviceStandIn::Install();
    InstallDeviceHooks();
    BackendStandIn::Install();
    TestScene scene;
    // No save is started by the test itself, so this object has to do it. The checks read
    // PlayerSave and not Manager(), so that no call from here can bring about the migration.
    scene.Add<HouseKeeper>();
    EXPECT_EQ(PlayerSave::missionsVersion(), MissionsData::MISSIONS_VERSION);
    EXPECT_EQ(PlayerSave::currentMissionSet(), 0);
}

TEST_F(MissionProgress, KeepTheSetOfARecordThatReplacesTheirs) {
    ASSERT_EQ(Manager().currentMissionSet(), 0);
    PlayerSave::SetCurrentMissionSet(40);
    // The manager takes over the new set on this event. Comparing the mission as well as the
    // number shows that its mission data was renewed too.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(Manager().currentMissionSet(), 40);
    EXPECT_EQ(Manager().GetMissionInfo(0).mission, Manager().missions()[40][0]);

    PlayerSave::SetCurrentMissionSet(-1);  // A record from before there were missions.
    AppRefreshHandler::hasRefreshed.Raise(RefreshType::Data);
    EXPECT_EQ(Manager().currentMissionSet(), 0);
}

TEST_F(MissionProgress, CountDeedsWithoutAllocatingUntilOneCompletes) {
    OnSet(10);  // Score without coins, rolls in the centre, coins.
    Manager().SetInRun(true);
    Manager().PlayerDidThis(MissionTarget::EarnCoin, 1);
    Manager().RemoveProgressForThis(MissionTarget::NoCoinsWithoutScore);  // The first write marks the record.
    const auto allocations = AllocationsDuring([] {
        // The deeds before the measurement get one-off work out of the way. Within a frame the 10
        // points without coins are added and then taken back, so that slot does not creep up to
        // its goal. The last query asks for a target that none of the three slots has.
        for (int frame = 0; frame < 100; ++frame) {
            Manager().PlayerDidThis(MissionTarget::Score, 10);
            Manager().PlayerDidThis(MissionTarget::NoCoinsWithoutScore, 10);
            Manager().PlayerDidThis(MissionTarget::EarnCoin, 1);
            Manager().RemoveProgressForThis(MissionTarget::NoCoinsWithoutScore);
            Manager().IsMissionTargetActive(MissionTarget::OneOfEachPowerup);
        }
    });
    EXPECT_EQ(allocations, 0);
}

TEST_F(MissionProgress, SettleAchievementsFromTheRunAndThePlayersState) {
    OnSet(40);
    CharacterManager::UnlockCharacter(CharacterId::frank, false);
    CharacterManager::CollectToken(CharacterId::zivudo, 5);
    Manager().SetInRun(true);
    for (int jetpack = 0; jetpack < 3; ++jetpack) {
        Manager().PlayerDidThis(MissionTarget::Jetpack, 1);
    }
    Manager().PlayerDidThis(MissionTarget::HoverBoard, 1);
    // Leaving the run settles the achievements. Three jetpacks fall short of the single-run goal
    // and no partial count is kept, so its progress is 0 and not 3. The unlocked character counts
    // as 1 without tokens, the other as the 5 tokens collected so far.
    Manager().SetInRun(false);

    EXPECT_FALSE(Manager().inRun());
    EXPECT_EQ(PlayerSave::GetAchievementProgress(JETPACK_SINGLE_RUN_ACHIEVEMENT), 0) << "short of its goal";
    EXPECT_EQ(Achievements::GetNumberOfHoverboardsUsed(), 1);
    EXPECT_EQ(PlayerSave::GetAchievementProgress(REACH_MISSION_SET_ACHIEVEMENT), 40);
    EXPECT_EQ(PlayerSave::GetAchievementProgress(HAVE_FRANK_ACHIEVEMENT), 1) << "bought, with no tokens";
    EXPECT_EQ(PlayerSave::GetAchievementProgress(HAVE_ZIVUDO_ACHIEVEMENT), 5);
    EXPECT_EQ(Achievements::Instance().achievementArray()[HAVE_ZIVUDO_ACHIEVEMENT].goal,
              Characters::characterData().at(CharacterId::zivudo).Price);
}

TEST_F(MissionProgress, CountBoardsRiddenUpToTheirAchievementsGoal) {
    EXPECT_EQ(Achievements::GetNumberOfHoverboardsUsed(), 0);
    // No run is started, so boards count outside runs too. Of the 45 deeds 40 are kept, the goal
    // at which progress stops.
    for (int board = 0; board < 45; ++board) {
        Manager().PlayerDidThis(MissionTarget::HoverBoard, 1);
    }
    EXPECT_EQ(PlayerSave::GetAchievementProgress(HOVERBOARD_ACHIEVEMENT), 40);
    EXPECT_EQ(Achievements::GetNumberOfHoverboardsUsed(), 40);
}

}  // namespace
}  // namespace zemlin
