/*
 * Handles the parts of the player's progress that need index checks, list growth, events or
 * another manager. A list in the cloud record may be shorter than the code expects, so a function
 * either treats a missing entry as 0 or false, or sizes the list before using it. Mission and
 * achievement progress are two lists behind one index, split at MISSIONS_IN_A_SET. Statistics and
 * box counters size their list on the way in, so callers need no preparing call.
 */
#include "save/facades/PlayerSave.h"

#include <algorithm>

#include "save/ownership/CharacterManager.h"

namespace zemlin {

namespace {

constexpr int MISSIONS_IN_A_SET = 3;

// Used as the length of lists indexed by the member's value, which needs the values of E to run
// from 0 without gaps.
template <class E>
int CountOf() {
    return static_cast<int>(EnumTableOf(E()).Entries().size());
}

bool IsWithin(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Never shortens: a longer list keeps its tail, and added entries start as 0 or false.
void GrowTo(auto& list, int count) {
    if (std::ssize(list) < count) {
        list.resize(count);
    }
}

}  // namespace

// Raised after the store, so a handler reads the new score, and raised even when the value is the
// same as before.
void PlayerSave::SetHighScore(int value) {
    cloud().highScore = value;
    highScoreChanged.Raise();
}

int PlayerSave::missionSetCompletedCount() {
    return std::max(cloud().missionSetCompletedCount, 1);
}

int PlayerSave::currentOutfitIndex() {
    return CharacterManager::GetOutfitIndex(currentCharacterId());
}

void PlayerSave::SetCurrentOutfitIndex(int value) {
    CharacterManager::SetOutfitSelectionIndex(currentCharacterId(), value);
}

void PlayerSave::SetSkipMission(int index, bool skip) {
    if (IsWithin(cloud().hasSkippedMissions, index)) {
        cloud().hasSkippedMissions[index] = skip;
    }
}

bool PlayerSave::HasSkippedMission(int index) {
    return IsWithin(cloud().hasSkippedMissions, index) && cloud().hasSkippedMissions[index];
}

void PlayerSave::ResetSkipMissions() {
    for (int index = 0; index < MISSIONS_IN_A_SET; ++index) {
        SetSkipMission(index, false);
    }
}

// Index 4 reads achievementProgress[1]. If that list is too short, currentMissionProgress[4] is
// tried, and then 0 is the answer.
int PlayerSave::GetCurrentMissionProgress(int index) {
    const CloudData& data = cloud();
    if (IsWithin(data.achievementProgress, index - MISSIONS_IN_A_SET)) {
        return data.achievementProgress[index - MISSIONS_IN_A_SET];
    }
    return IsWithin(data.currentMissionProgress, index) ? data.currentMissionProgress[index] : 0;
}

// Index 4 with an empty achievement list grows it to two entries and sets the second. The mission
// list is never grown; it takes the value as well only if it already reaches that index.
void PlayerSave::SetCurrentMissionProgress(int index, int value) {
    CloudData& data = cloud();
    if (const int achievement = index - MISSIONS_IN_A_SET; achievement >= 0) {
        GrowTo(data.achievementProgress, achievement + 1);  // A new player's list is empty.
        data.achievementProgress[achievement] = value;
    }
    if (IsWithin(data.currentMissionProgress, index)) {
        data.currentMissionProgress[index] = value;
    }
}

int PlayerSave::GetAchievementProgress(int index) {
    return IsWithin(cloud().achievementProgress, index) ? cloud().achievementProgress[index] : 0;
}

// No value leaves the stored list alone, while an empty vector replaces it.
void PlayerSave::LoadAchievementProgress(std::optional<std::vector<int>> progress) {
    if (progress) {
        cloud().achievementProgress = std::move(*progress);
    }
}

void PlayerSave::UnlockTrophy(Trophy trophy) {
    GrowTo(cloud().unlockedTrophies, CountOf<Trophy>());
    cloud().unlockedTrophies.at(static_cast<int>(trophy)) = true;
}

// Counts only the first CountOf<Trophy>() entries, so a longer stored list cannot push the result
// above the number of trophies.
int PlayerSave::GetTrophyAchievementProgressCount() {
    std::vector<bool>& trophies = cloud().unlockedTrophies;
    GrowTo(trophies, CountOf<Trophy>());
    return static_cast<int>(std::count(trophies.begin(), trophies.begin() + CountOf<Trophy>(), true));
}

int PlayerSave::GetStatValue(Stat stat) {
    VerifyStateArrayLength();
    return cloud().statValues.at(static_cast<int>(stat));
}

// GetStatValue() has already sized the list and checked the index, which is what allows the
// unchecked access below. An equal value raises no event.
void PlayerSave::SetStatValue(Stat stat, int value) {
    if (GetStatValue(stat) != value) {
        cloud().statValues[static_cast<int>(stat)] = value;
        statChanged.Raise(stat, value);
    }
}

// Unlike GrowTo() this also cuts: a list of 12 entries for 10 statistics loses the last two.
void PlayerSave::VerifyStateArrayLength() {
    cloud().statValues.resize(CountOf<Stat>());
}

void PlayerSave::ManualMysteryBoxMigrate() {
    GrowTo(cloud().mysteryBoxesOpened, CountOf<MysteryBoxType>());
}

// The reference points into the list, so it must not be kept across anything that resizes or
// replaces it.
int& PlayerSave::MysteryBoxCounter(MysteryBoxType type) {
    ManualMysteryBoxMigrate();
    return cloud().mysteryBoxesOpened.at(static_cast<int>(type));
}

}  // namespace zemlin
