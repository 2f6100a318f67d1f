/*
 * Gives static access to the player's progress in the cloud and local records, and announces
 * changes of the high score and the statistics through two events. Simple fields are read and
 * assigned inline; what needs index checks, list sizes or another manager is defined in the .cpp.
 * The award maps are handed out by reference, so an edit through them changes the record without
 * passing a setter. The brag threshold is held in a static member instead of a record.
 */
#pragma once

#include "data/catalogues/MysteryBoxType.h"
#include "data/catalogues/Trophy.h"
#include "engine/runtime/Event.h"
#include "save/facades/DataManager.h"
#include "save/records/CloudData.h"
#include "save/records/LocalData.h"
#include "save/stats/Stat.h"

namespace zemlin {

/// The player's progress: missions, awards, statistics, the high score, and who runs on what.
class PlayerSave : DataManager {
public:
    // Carries no score, so a handler asks highScore(). Being constinit, the event is ready before
    // dynamic initialisation begins, and other statics may use it during start-up.
    static inline constinit Event<> highScoreChanged;
    // Raised by SetStatValue() when the new value differs from the stored one, after the store.
    static inline constinit Event<Stat, int /*value*/> statChanged;

    static int runsCompletedInCurrentMissionsSet() { return cloud().runsCompletedInCurrentMissionSet; }
    static void SetRunsCompletedInCurrentMissionsSet(int value) { cloud().runsCompletedInCurrentMissionSet = value; }

    static int currentMissionSet() { return cloud().currentMissionSet; }
    static void SetCurrentMissionSet(int value) { cloud().currentMissionSet = value; }

    // Setting the index does not stamp currentSkipForVideoIndexSetAt(); the caller writes the time
    // itself.
    static int currentSkipForVideoMissionIndex() { return cloud().currentSkipForVideoMissionIndex; }
    static void SetCurrentSkipForVideoMissionIndex(int value) { cloud().currentSkipForVideoMissionIndex = value; }

    static DateTime currentSkipForVideoIndexSetAt() { return cloud().currentSkipForVideoIndexSetAt; }
    static void SetCurrentSkipForVideoIndexSetAt(DateTime value) { cloud().currentSkipForVideoIndexSetAt = value; }

    static DateTime lastTimeMissionWasSkippedForVideo() { return cloud().lastTimeMissionWasSkippedForVideo; }
    static void SetLastTimeMissionWasSkippedForVideo(DateTime value) {
        cloud().lastTimeMissionWasSkippedForVideo = value;
    }

    // SetCurrentMissionSet() clears neither this flag nor runsCompletedInCurrentMissionsSet(), so
    // resetting them for a new set is a separate step.
    static bool hasSkippedMissionForVideoThisSet() { return cloud().hasSkippedMissionForVideoThisSet; }
    static void SetHasSkippedMissionForVideoThisSet(bool value) { cloud().hasSkippedMissionForVideoThisSet = value; }

    // The one value of this facade that is kept in the local record.
    static int missionsVersion() { return local().missionsVersion; }
    static void SetMissionsVersion(int value) { local().missionsVersion = value; }

    static int unreportedGames() { return cloud().unreportedGames; }
    static void SetUnreportedGames(int value) { cloud().unreportedGames = value; }

    static DateTime unreportedGamesTimeStamp() { return cloud().unreportedGamesTimeStamp; }
    static void SetUnreportedGamesTimeStamp(DateTime value) { cloud().unreportedGamesTimeStamp = value; }

    // The matching setter is not inline because it also raises highScoreChanged.
    static int highScore() { return cloud().highScore; }

    // The record's own map, not a copy. SetAwardsProgress() replaces its whole content, so
    // references to entries must not be held across that call.
    static OrderedMap<AwardId, Shared<PersistentAwardProgress>>& awardsProgress() { return cloud().awardsProgress; }
    static void SetAwardsProgress(OrderedMap<AwardId, Shared<PersistentAwardProgress>> value) {
        cloud().awardsProgress = std::move(value);
    }

    static DateTime weeklyGiftUnlockTime() { return cloud().weeklyGiftUnlockTime; }
    static void SetWeeklyGiftUnlockTime(DateTime value) { cloud().weeklyGiftUnlockTime = value; }

    static int completedRunCount() { return cloud().completedRunCount; }
    static void SetCompletedRunCount(int value) { cloud().completedRunCount = value; }

    // currentOutfitIndex() looks up the outfit of this character, so changing the id can change
    // that answer too.
    static CharacterId currentCharacterId() { return cloud().currentCharacterId; }
    static void SetCurrentCharacterId(CharacterId value) { cloud().currentCharacterId = value; }

    static BoardId currentBoardId() { return cloud().currentBoardId; }
    static void SetCurrentBoardId(BoardId value) { cloud().currentBoardId = value; }

    // SetCurrentBoardId() does not fill this in. To remember the old board, the caller has to
    // store it here before switching.
    static BoardId previousBoardId() { return cloud().previousBoardId; }
    static void SetPreviousBoardId(BoardId value) { cloud().previousBoardId = value; }

    static OrderedMap<AwardId, bool>& awardIsNew() { return cloud().awardIsNew; }
    static void SetAwardIsNew(OrderedMap<AwardId, bool> value) { cloud().awardIsNew = std::move(value); }

    static OrderedMap<AwardId, bool>& awardHasPayedOut() { return cloud().awardHasPayedOut; }
    static void SetAwardHasPayedOut(OrderedMap<AwardId, bool> value) { cloud().awardHasPayedOut = std::move(value); }

    static bool awardsFirstLoaded() { return cloud().awardsFirstLoaded; }
    static void SetAwardsFirstLoaded(bool value) { cloud().awardsFirstLoaded = value; }

    /// Stores a lower score too.
    static void SetHighScore(int value);

    /// At least 1.
    static int missionSetCompletedCount();
    // Stores the value as given; only the getter lifts it. After SetMissionSetCompletedCount(0)
    // the record holds 0 and missionSetCompletedCount() gives 1.
    static void SetMissionSetCompletedCount(int value) { cloud().missionSetCompletedCount = value; }

    // Kept for each character by CharacterManager, not in a field of this facade.
    static int currentOutfitIndex();
    static void SetCurrentOutfitIndex(int value);

    /// Not saved.
    static int bragScoreThreshold() { return _bragScoreThreshold; }
    // Lasts as long as the process; the next start begins at 0 again.
    static void SetBragScoreThreshold(int value) { _bragScoreThreshold = value; }

    // Does nothing for an index outside the stored list, which is not grown; HasSkippedMission()
    // gives false for such an index.
    static void SetSkipMission(int index, bool skip);
    static bool HasSkippedMission(int index);
    // Clears the first three flags and leaves the list's length as it is.
    static void ResetSkipMissions();

    // Missions are numbered in one sequence: the three of the current set, then the achievements.
    static int GetCurrentMissionProgress(int index);
    // Index 2 is the last mission of the set, and index 3 the first achievement, which
    // GetAchievementProgress() knows as 0.
    static void SetCurrentMissionProgress(int index, int value);

    /// Counts from the first achievement.
    static int GetAchievementProgress(int index);
    // Discards all earlier progress: a count of 3 leaves exactly three zeros. The length matters,
    // because SetCurrentMissionProgress() does not extend this list.
    static void InitializeCurrentMissionProgress(int count) { cloud().currentMissionProgress.assign(count, 0); }
    static void LoadCurrentMissionProgress(std::vector<int> progress) {
        cloud().currentMissionProgress = std::move(progress);
    }
    static void LoadAchievementProgress(std::optional<std::vector<int>> progress);

    // Repeating the call for the same trophy changes nothing, and there is no counterpart here
    // that takes one away.
    static void UnlockTrophy(Trophy trophy);
    static int GetTrophyAchievementProgressCount();

    // Not a pure read: it first fits the stored list to the statistics through
    // VerifyStateArrayLength().
    static int GetStatValue(Stat stat);
    static void SetStatValue(Stat stat, int value);
    /// Fits a list from another version of the game to this one's statistics.
    static void VerifyStateArrayLength();

    static int GetMysteryBoxesOpened(MysteryBoxType type) { return MysteryBoxCounter(type); }
    static void IncrementMysteryBoxesOpened(MysteryBoxType type) { ++MysteryBoxCounter(type); }
    // Overwrites the counter instead of adding to it, so boxes counted before the call are lost
    // from the total.
    static void MigrateMysteryBoxOpened(MysteryBoxType type, int value) { MysteryBoxCounter(type) = value; }
    /// Adds the counters that an older version of the game did not have.
    static void ManualMysteryBoxMigrate();

private:
    // Sizes the list before indexing it, so the three functions above work on a new or older
    // record too.
    static int& MysteryBoxCounter(MysteryBoxType type);

    static inline int _bragScoreThreshold = 0;
};

}  // namespace zemlin
