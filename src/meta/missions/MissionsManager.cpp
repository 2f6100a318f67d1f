/*
 * Tracks what the player does against the missions of the current set and against the
 * achievements, which share one array of slots with the missions in front. A deed enters through
 * PlayerDidThis, which adds it to the matching slots and calls Complete; when the three mission
 * slots are done, CompleteMissionSet pays out and InitCurrentMissionSet opens the next set.
 * Lasting progress is kept in PlayerSave, while counters that belong to one run live in
 * _currentRunProgress between SetInRun(true) and SetInRun(false). Completing a mission can swap
 * the set in the middle of a call, so the slot arrays are fetched again through their accessors.
 * Start-up also moves saved progress forward when the sequence of sets has changed.
 */
#include "meta/missions/MissionsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/Strings.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/text/Format.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/random/TRandom.h"
#include "foundation/time/CDateTime.h"
#include "meta/missions/Achievements.h"
#include "meta/missions/StayInOneLaneMission.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "meta/rewards/RewardManager.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"
#include "save/refresh/AppRefreshHandler.h"
#include "save/stats/StatTools.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"

namespace zemlin {

namespace {

// Start-up is a step of its own, so the manager is fully constructed before its set is chosen and
// its saved progress is adjusted.
struct State {
    Shared<MissionsManager> manager = MakeShared<MissionsManager>();

    void Initialize() { manager->Initialize(); }
};

// constinit guarantees constant initialization, so this object does not depend on the order in
// which other globals are constructed.
constinit FirstUse<State> state;

// Slots 0 to 2 hold the current set and the achievements start at slot 3, so an achievement's own
// index is its slot minus 3.
constexpr int FIRST_ACHIEVEMENT_SLOT = MissionsData::MISSION_COUNT_IN_SET;
constexpr int ACHIEVEMENT_SLOTS = MissionsManager::SLOT_COUNT - FIRST_ACHIEVEMENT_SLOT;
/// Below this world height a landing is on the ground; a train roof is higher.
constexpr float GROUND_HEIGHT = 1.0f;
/// The repeatable sets, which play in a loop after the storyline.
constexpr int REPEATABLE_SET_COUNT = 44;
constexpr int COINS_FOR_EXACTLY_FIFTY = 50;
constexpr float FULL_PERCENT = 100;
/// The suffix that a single-run kind adds to its deed's name.
constexpr std::size_t SINGLE_RUN_SUFFIX_LENGTH = 9;

constexpr const char* ACHIEVEMENT_MISSION_SET_SINGLE_RUN = "MissionSetSingleRun";
constexpr const char* ACHIEVEMENT_COLLECT_EXACTLY_50_COINS = "CollectExactly50Coins";

/// One coin each, doubled while the double-coins power-up runs.
constexpr MissionTarget COIN_DEEDS[] = {
    MissionTarget::CoinsWithJetpack,
    MissionTarget::CoinsWithMagnet,
    MissionTarget::CollectCoinsCenterLane,
    MissionTarget::CollectCoinsLeftLane,
    MissionTarget::CollectCoinsRightLane,
    MissionTarget::CollectCoinsWithPowerJumper,
    MissionTarget::EarnCoinWithoutTouchingGround,
};

// Run counters are stored in 32 bits but added in 64. A counter at 2,147,483,000 that gains 1,000
// stops at 2,147,483,647 instead of wrapping to a negative number.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// Whole; anything further off than the smallest positive float is short of it.
bool IsWhole(float factor) {
    return std::fabs(1.0f - factor) <= std::numeric_limits<float>::denorm_min();
}

void ReportAchievement(const std::string& id, float percent) {
    SocialManager::instance()->ReportAchievement(id, percent);
}

// Checks the texts mission by mission, so a kind that lacks a text is logged once for each place
// it holds in the sets. All four texts must be mapped, the singular forms included.
void LogDescriptionErrors(std::span<const MissionsData::MissionSet> sets, std::string_view message) {
    const auto& templates = MissionsData::missionTemplates();
    for (const MissionsData::MissionSet& set : sets) {
        for (const Mission& mission : set) {
            const MissionTemplate& missionTemplate = templates.at(mission.type);
            const bool described = Strings::IsMapped(missionTemplate.description) &&
                                   Strings::IsMapped(missionTemplate.descriptionSingle) &&
                                   Strings::IsMapped(missionTemplate.ultraShortDescription) &&
                                   Strings::IsMapped(missionTemplate.ultraShortDescriptionSingle);
            if (!described) {
                MissionsManager::LogError(std::string(message) + EnumName(mission.type));
            }
        }
    }
}

}  // namespace

MissionsManager& MissionsManager::Instance() {
    return *state->manager;
}

// The order matters: a record without a set first gets set 0, so that the version changes are then
// applied to a real place in the sequence. The content checks run only in the editor.
void MissionsManager::Initialize() {
    SetupDefaultMissionSetIfNeeded();
    AppRefreshHandler::hasRefreshed.Add(this, &MissionsManager::AppRefreshHandler_hasRefreshed);
    ApplyChangesToProgressIfNecessary();
    if (PlatformManager::IsEditor()) {
        ValidateMissions();
    }
}

void MissionsManager::AppRefreshHandler_hasRefreshed(RefreshType flags) {
    // A record that arrives without a set, from the cloud or another account, starts at the first one.
    if (AppRefreshHandler::HasFlag(flags, RefreshType::Data)) {
        SetupDefaultMissionSetIfNeeded();
    }
}

// The sequence and the slots.

int MissionsManager::currentMissionSet() const {
    return PlayerSave::currentMissionSet();
}

// Moving to another set clears its progress; naming the current set does nothing. Past the end,
// the new index is worked out from the current one: with 73 sets, going from 72 to 73 gives 72 -
// 44 + 1 = 29, the first repeatable set.
void MissionsManager::SetCurrentMissionSet(int value) {
    if (value == currentMissionSet()) {
        return;
    }
    if (value >= missionSetCount()) {
        value = currentMissionSet() - REPEATABLE_SET_COUNT + 1;
    }
    InitCurrentMissionSet(value, MISSION_COUNT_IN_SET, true);
}

// Joins both lists once and keeps the result, so the returned span stays valid. An index here is
// the set number kept in the save: with 29 storyline and 44 repeatable sets, 0 to 28 are storyline
// and 29 to 72 are repeatable.
std::span<const MissionsData::MissionSet> MissionsManager::missions() const {
    struct Joined {
        std::vector<MissionsData::MissionSet> sets;
        Joined() {
            const auto story = MissionsData::storylineMissions();
            const auto repeatable = MissionsData::repeatableMissions();
            sets.assign(story.begin(), story.end());
            sets.insert(sets.end(), repeatable.begin(), repeatable.end());
        }
    };
    static constinit FirstUse<Joined> joined;
    return joined->sets;
}

int MissionsManager::missionSetCount() const {
    return static_cast<int>(missions().size());
}

// Also the index of the first repeatable set. It is taken from the real list length, whereas the
// wrap-around steps use REPEATABLE_SET_COUNT, so the two must agree or a loop would restart at the
// wrong set.
int MissionsManager::missionSetStoryCount() const {
    return missionSetCount() - static_cast<int>(MissionsData::repeatableMissions().size());
}

// Counts sets, not single missions, and so equals missionSetStoryCount.
int MissionsManager::GetNumberOfBasicMission() const {
    return static_cast<int>(MissionsData::storylineMissions().size());
}

// Refills the mission slots when the saved set number differs from the one loaded. The array is
// rewritten in place, so a reference held across a set change shows the new set's missions.
const std::array<Mission, MissionsManager::SLOT_COUNT>& MissionsManager::combinedArray() {
    const int current = currentMissionSet();
    if (_combinedArrayFilled && _currentMissionSetLoaded == current) {
        return _combinedArray;
    }
    const auto sets = missions();
    if (current >= 0 && current < static_cast<int>(sets.size())) {
        std::copy(sets[current].begin(), sets[current].end(), _combinedArray.begin());
    } else {
        // A set number outside the sequence, such as -1 before a set is chosen, yields default
        // missions rather than a read past the list.
        std::fill_n(_combinedArray.begin(), MISSION_COUNT_IN_SET, Mission{});
    }
    // Achievements do not depend on the set, so they are copied on the first fill only.
    if (!_combinedArrayFilled) {
        const auto& achievements = Achievements::Instance().achievementArray();
        std::copy(achievements.begin(), achievements.end(), _combinedArray.begin() + FIRST_ACHIEVEMENT_SLOT);
    }
    _currentMissionSetLoaded = current;
    _combinedArrayFilled = true;
    return _combinedArray;
}

// Runs parallel to combinedArray: slot n here describes the mission in slot n there. It remembers
// its own loaded set, because the missions may already have been refreshed by an earlier call
// while the templates were not.
const std::array<MissionTemplate, MissionsManager::SLOT_COUNT>& MissionsManager::templates() {
    const int current = currentMissionSet();
    if (_templatesFilled && _currentMissionTemplateSetLoaded == current) {
        return _templates;
    }
    const auto& slots = combinedArray();
    const auto& catalogue = MissionsData::missionTemplates();
    const int filled = _templatesFilled ? MISSION_COUNT_IN_SET : SLOT_COUNT;  // The achievements never change.
    for (int slot = 0; slot < filled; ++slot) {
        _templates[slot] = catalogue.at(slots[slot].type);
    }
    _currentMissionTemplateSetLoaded = current;
    _templatesFilled = true;
    return _templates;
}

// Starting a run zeroes the counters of every slot, even if a run was already on. Ending one when
// none is on does nothing, so a repeated end reports nothing twice.
void MissionsManager::SetInRun(bool value) {
    if (value) {
        _currentRunProgress.emplace();
        _currentRunProgress->fill(0);
        StayInOneLaneMission::instance().Init();
        return;
    }
    if (!inRun()) {
        return;
    }
    // These steps need the run counters, so the reset comes last. Reporting comes before
    // SyncAchievements, which overwrites saved achievement progress with current totals.
    CheckAllCompleteAndIncrement();
    SyncAchievements();
    // Exactly fifty can be judged only at the end, since one more coin during the run would spoil
    // it.
    if (GameStats::Instance().CoinsCollected() == COINS_FOR_EXACTLY_FIFTY) {
        ReportAchievement(ACHIEVEMENT_COLLECT_EXACTLY_50_COINS, FULL_PERCENT);
    }
    _currentRunProgress.reset();
}

std::array<MissionInfo, MissionsManager::MISSION_COUNT_IN_SET> MissionsManager::GetMissionInfo() {
    std::array<MissionInfo, MISSION_COUNT_IN_SET> infos;
    for (int slot = 0; slot < MISSION_COUNT_IN_SET; ++slot) {
        GetMissionInfo(slot, infos[slot]);
    }
    return infos;
}

MissionInfo MissionsManager::GetMissionInfo(int missionNumber) {
    MissionInfo info;
    GetMissionInfo(missionNumber, info);
    return info;
}

// Completion is judged by saved progress before the run counter is put in its place. A single-run
// mission with goal 100, nothing saved and 40 done in this run shows 40 and not complete; once
// completed, it keeps showing the saved value. A slot number out of range throws from at().
void MissionsManager::GetMissionInfo(int missionNumber, MissionInfo& info) {
    info.mission = combinedArray().at(missionNumber);
    info.missionTemplate = templates().at(missionNumber);
    info.progress = SavedProgress(missionNumber);
    info.complete = info.progress >= info.mission.goal;
    if (!info.complete && info.missionTemplate.singleRun && inRun()) {
        info.progress = (*_currentRunProgress)[missionNumber];
    }
}

// Reads the catalogue directly, because the slot arrays hold only the current set. After index 72
// comes 73 - 44 = 29. Progress and completion are left at their defaults, as nothing has been done
// for that set yet.
std::array<MissionInfo, MissionsManager::MISSION_COUNT_IN_SET> MissionsManager::GetNextMissionInfos() {
    int next = currentMissionSet() + 1;
    if (next >= missionSetCount()) {
        next = missionSetCount() - REPEATABLE_SET_COUNT;
    }
    std::array<MissionInfo, MISSION_COUNT_IN_SET> infos;
    for (int slot = 0; slot < MISSION_COUNT_IN_SET; ++slot) {
        infos[slot].mission = missions()[next][slot];
        infos[slot].missionTemplate = MissionsData::missionTemplates().at(infos[slot].mission.type);
    }
    return infos;
}

// The first slot with this target settles the answer, and mission slots are looked at before
// achievements.
bool MissionsManager::IsMissionTargetActive(MissionTarget target) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (templates()[slot].missionTarget == target) {
            return SavedProgress(slot) < combinedArray()[slot].goal;
        }
    }
    return false;
}

// Progress.

void MissionsManager::PlayerDidThis(MissionTarget myTask, int value, int missionToIgnore) {
    // Doubling happens once, before the loop, so that each matching slot sees the same amount: 3
    // coins count as 6. Targets outside COIN_DEEDS take the value as the caller gave it.
    if (IsOneOf(myTask, COIN_DEEDS)) {
        value = ApplyCoinDoublers(value);
    }
    // The accessors are read again for every slot: a completion may move to the next set in the middle of the loop.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Callers with nothing to leave out pass -1, which matches no slot.
        if (slot == missionToIgnore) {
            continue;
        }
        const MissionTemplate& missionTemplate = templates()[slot];
        if (missionTemplate.missionTarget != myTask) {
            continue;
        }
        const int goal = combinedArray()[slot].goal;
        std::int64_t base = SavedProgress(slot);
        // A single-run kind counts from the run counter and ignores deeds outside a run. Once its
        // saved progress has reached the goal, the base stays at the saved value, which keeps the
        // mission from being completed again.
        if (missionTemplate.singleRun) {
            if (!inRun()) {
                continue;
            }
            if (base < goal) {
                base = (*_currentRunProgress)[slot];
            }
        }
        const std::int64_t sum = base + value;
        // For a kind that adds up over several runs, this counter holds the saved total plus the
        // new value, not the run's own share: 120 saved and 5 more gives 125.
        if (inRun()) {
            (*_currentRunProgress)[slot] = Saturated(sum);
        }
        // Here the reported value alone must be below the goal; the running sum plays no part.
        // With goal 5, a value of 3 completes the slot and 5 does not. The test on base stops a
        // finished slot from completing twice.
        if (missionTemplate.completeIfLess) {
            if (value < goal && base != goal) {
                SetSavedProgress(slot, goal);
                Complete(slot, 1.0f, false);
            }
            continue;
        }
        if (missionTemplate.completeIfEqual) {
            // GetExactlyAmountOfCoins is judged by the value just reported, so its caller must
            // pass a full amount and not an increase. Other kinds compare the running sum.
            const std::int64_t compared = myTask == MissionTarget::GetExactlyAmountOfCoins ? value : sum;
            if (compared == goal) {
                SetSavedProgress(slot, goal);
                Complete(slot, 1.0f, false);
            }
            continue;
        }
        // A single-run attempt that falls short stays in the run counter only, so it is lost when
        // the run ends. With goal 50 and 30 done, 10 more is kept at 40 without being saved, while
        // 25 more gives 55 and goes on to be saved as 50.
        if (sum < goal && missionTemplate.singleRun) {
            continue;
        }
        const int clamped = static_cast<int>(std::min<std::int64_t>(sum, goal));
        SetSavedProgress(slot, clamped);
        // Only a slot that was still open is announced. A lasting mission at 150 of 200 that gains
        // 30 is saved at 180 and announced with factor 0.9, which is progress but not completion.
        if (base < goal) {
            Complete(slot, static_cast<float>(clamped) / static_cast<float>(goal), false);
        }
    }
}

// Announces progress and does not store it: the caller must have saved the slot's goal first,
// because the check for a finished set reads saved progress. Achievements are held back during a
// run unless sendEvenIfInRun is set, as it is when the run ends.
void MissionsManager::Complete(int index, float completedFactor, bool sendEvenIfInRun) {
    if (index >= FIRST_ACHIEVEMENT_SLOT) {
        if (inRun() && !sendEvenIfInRun) {
            return;
        }
        const int achievement = index - FIRST_ACHIEVEMENT_SLOT;
        if (achievement < 0 || achievement >= ACHIEVEMENT_SLOTS) {
            LogError("Missions.Complete: achievement index is out of bounds");
            return;
        }
        ReportAchievement(Achievements::Instance().achievementIds()[achievement],
                          std::clamp(completedFactor, 0.0f, 1.0f) * FULL_PERCENT);
        return;
    }
    // Listeners hear of partial progress too; what follows is for a finished mission only.
    onMissionProgressed.Raise(index, completedFactor);
    if (!IsWhole(completedFactor)) {
        return;
    }
    if (onMissionComplete.HasHandlers()) {
        const MissionTemplate& missionTemplate = templates()[index];
        const int goal = combinedArray()[index].goal;
        const std::string& key =
            goal == 1 ? missionTemplate.ultraShortDescriptionSingle : missionTemplate.ultraShortDescription;
        onMissionComplete.Raise(Format(Strings::Get(key), goal), index);
    }
    StatTools::IncrementValue(Stat::MissionCompleted);
    // The mission offered for a video skip has just been finished, so the offer moves to another
    // open slot.
    if (index == PlayerSave::currentSkipForVideoMissionIndex()) {
        DetermineNewSkipForVideoMissionIndex();
    }
    // Counting stops at the first open slot, so the count reaches three only when the whole set is
    // done.
    int completeCount = 0;
    while (completeCount < MISSION_COUNT_IN_SET &&
           SavedProgress(completeCount) >= combinedArray()[completeCount].goal) {
        ++completeCount;
    }
    if (completeCount >= 2 && inRun()) {
        ReportAchievement(ACHIEVEMENT_MISSION_SET_SINGLE_RUN, FULL_PERCENT);
    }
    if (completeCount == MISSION_COUNT_IN_SET) {
        CompleteMissionSet();
    }
}

void MissionsManager::CompleteMissionSet() {
    Flurry::LogEventWithAParameter("Mission Set completed", "Mission Set",
                                   Format("{0}", PlayerSave::missionSetCompletedCount() + 1));
    // Reported before the move, so that missions of the next set do not count the set just
    // finished. The run counters are cleared after it, because this call may write to them, and
    // the next set must start from zero.
    PlayerDidThis(MissionTarget::MissionSet, 1, -1);
    if (inRun()) {
        std::fill_n(_currentRunProgress->begin(), MISSION_COUNT_IN_SET, 0);
    }
    const int current = currentMissionSet();
    // With 29 storyline sets, finishing index 28 asks for the end-of-story popup, and finishing
    // index 29 or later earns the box below.
    if (current + 1 == missionSetStoryCount()) {
        OnboardingSave::SetShouldShowEndGameMissionPopup(true);
    }
    if (current + 1 > missionSetStoryCount()) {
        // A storyline set pays with the multiplier of the next set; a repeatable one with a box.
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperMysteryBox,
                                         ObtainableItemSource::MissionCompleted, "MissionSet",
                                         AnalyticsHelper::GetQuexAnalyticsMissionSetString());
        if (!inRun() && !Navigation::IsCelebrationPopupBlocked()) {
            Navigation::PushCelebrationPopup();
        }
    }
    // The step back is taken before the increment: 72 becomes 28 and then 29, the first repeatable
    // set, while 40 simply becomes 41.
    int next = current;
    if (next >= missionSetCount() - 1) {
        next -= REPEATABLE_SET_COUNT;
    }
    PlayerSave::SetMissionSetCompletedCount(PlayerSave::missionSetCompletedCount() + 1);
    ++next;
    InitCurrentMissionSet(next, MISSION_COUNT_IN_SET, true);
    onMissionSetComplete.Raise();
    // The one report of a set reached: the screens that hear of the set do not report it again.
    PlayerDidThis(MissionTarget::ReachMissionSet, 1, -1);
}

// Finished slots keep their result, since ResetProgressForMissionIndex leaves them alone.
void MissionsManager::RemoveProgressForThis(MissionTarget myTask) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (templates()[slot].missionTarget == myTask) {
            ResetProgressForMissionIndex(slot);
        }
    }
}

// Clears both the saved value and the run counter. If the run counter were left, the next deed of
// a single-run mission would continue from the old count.
void MissionsManager::ResetProgressForMissionIndex(int questIndex) {
    if (IsSlotComplete(questIndex)) {
        return;
    }
    SetSavedProgress(questIndex, 0);
    if (inRun()) {
        (*_currentRunProgress)[questIndex] = 0;
    }
}

void MissionsManager::OnChangeIsCharacterOnGround(Character& character) {
    if (character.Position().y < GROUND_HEIGHT) {
        RemoveProgressForThis(MissionTarget::EarnCoinWithoutTouchingGround);
    }
}

int MissionsManager::ApplyCoinDoublers(int value) {
    return DoubleCoins::HasDoubleCoinsModifier() ? value * 2 : value;
}

bool MissionsManager::IsOneOf(MissionTarget needle, std::span<const MissionTarget> haystack) {
    return std::ranges::find(haystack, needle) != haystack.end();
}

// Sets.

void MissionsManager::InitCurrentMissionSet(int missionSet, int missionCount, bool resetProgress) {
    // Opening the set that is already current must not wipe its progress or its skips.
    if (missionSet == currentMissionSet()) {
        return;
    }
    // The set number and its progress come first, because choosing the video skip below compares
    // saved progress with the goals of the set that is now current.
    PlayerSave::SetCurrentMissionSet(missionSet);
    if (resetProgress) {
        PlayerSave::InitializeCurrentMissionProgress(missionCount);
    }
    LogMissionSetRuns();  // Still sees the runs and skips of the set being left.
    DetermineNewSkipForVideoMissionIndex();
    PlayerSave::SetHasSkippedMissionForVideoThisSet(false);
    // Zeroed only after LogMissionSetRuns has read the count; the skip marks are cleared later for
    // the same reason.
    PlayerSave::SetRunsCompletedInCurrentMissionsSet(0);
    PlayerSave::ResetSkipMissions();
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

// A set number of -1 means that no set has been chosen yet.
void MissionsManager::SetupDefaultMissionSetIfNeeded() {
    if (currentMissionSet() == -1) {
        InitCurrentMissionSet(0, MISSION_COUNT_IN_SET, true);
    }
}

// Versions are applied one at a time and in order, since each one's positions refer to the list as
// that version left it. A record at version 1 goes through 2 and then 3, and a negative version
// starts at 1.
void MissionsManager::ApplyChangesToProgressIfNecessary() {
    const int savedVersion = PlayerSave::missionsVersion();
    if (savedVersion < MissionsData::MISSIONS_VERSION) {
        for (int version = std::max(savedVersion, 0) + 1; version <= MissionsData::MISSIONS_VERSION; ++version) {
            ApplyChangesForVersion(version);
        }
    }
    PlayerSave::SetMissionsVersion(MissionsData::MISSIONS_VERSION);
}

void MissionsManager::ApplyChangesForVersion(int versionNumber) {
    const int current = currentMissionSet();
    const int storyCount = missionSetStoryCount();
    // Changed slots are cleared before the insertions below move the player, so they are compared
    // with the place held before this version's insertions.
    if (current >= 0 && current < missionSetCount()) {
        const bool inStoryline = current < storyCount;
        const auto changes = inStoryline ? MissionsData::missionsModificationsForStoryline()
                                         : MissionsData::missionsModificationsForRepeatable();
        // Turns a set number counted from 1 within its list into an index of the joined sequence.
        // With 29 storyline sets, repeatable set 1 gives 28 + 1 = 29, and storyline set 1 gives 0.
        const int base = inStoryline ? -1 : storyCount - 1;
        for (const MissionIndicator& change : changes) {
            if (change.versionNo != versionNumber || base + change.missionSet != current) {
                continue;
            }
            SetSavedProgress(change.missionNumberInSet, 0);
            if (inRun()) {
                (*_currentRunProgress)[change.missionNumberInSet] = 0;
            }
        }
    }
    const auto& inserted = MissionsData::missionsInsertedForRepeatable();
    const auto found = inserted.find(versionNumber);
    // Insertions concern only the repeatable sets, so a player still in the storyline keeps the
    // same index.
    if (current < storyCount || found == inserted.end()) {
        return;
    }
    const std::vector<std::int32_t>& positions = found->second;
    // The loop below needs ascending positions, because each one is compared with a place already
    // moved by those before it.
    if (PlatformManager::IsEditor()) {
        for (std::size_t i = 1; i < positions.size(); ++i) {
            if (positions[i - 1] >= positions[i]) {
                LogError(
                    "The missionsInsertedForRepeatable (in MissionsData) dictionary contains unsorted arrays as "
                    "values ");
            }
        }
    }
    // Each set inserted at or before the player's place pushes it one further.
    const int repeatable = current - storyCount;
    // For example, repeatable index 4 with sets inserted at 2, 5 and 7: 1 <= 4 moves it to 5, 4 <=
    // 5 to 6, and 6 <= 6 to 7. The player's set is the eighth in the new list, which is index 7.
    int moved = repeatable;
    for (const std::int32_t position : positions) {
        if (position - 1 <= moved) {
            ++moved;
        }
    }
    // A place pushed beyond the last set is not applied, and the player stays at the current
    // index.
    const int newSet = std::clamp(current + (moved - repeatable), 0, missionSetCount());
    if (newSet < missionSetCount()) {
        InitCurrentMissionSet(newSet, MISSION_COUNT_IN_SET, false);  // Only moved: its progress stays.
    }
}

void MissionsManager::TestGoToMissionSum(int mission) {
    const int storyCount = missionSetStoryCount();
    if (mission > storyCount) {
        mission = storyCount + (mission - storyCount) % REPEATABLE_SET_COUNT;
    }
    InitCurrentMissionSet(mission - 1, mission < missionSetCount() ? MISSION_COUNT_IN_SET : 0, true);
}

// Must run before the run count and skip marks are reset. A count of -1 means there is nothing to
// log. The skips are written slot by slot, so skipping only the middle mission gives "0,1,0".
void MissionsManager::LogMissionSetRuns() {
    const int runs = PlayerSave::runsCompletedInCurrentMissionsSet();
    if (runs == -1) {
        return;
    }
    std::string skipped;
    for (int slot = 0; slot < MISSION_COUNT_IN_SET; ++slot) {
        skipped += slot == 0 ? "" : ",";
        skipped += PlayerSave::HasSkippedMission(slot) ? "1" : "0";
    }
    Flurry::Parameters parameters;
    parameters.insert_or_assign("Runs completed", Format("{0}", runs));
    parameters.insert_or_assign("Skipped missions", skipped);
    Flurry::LogEventWithSeveralParameters("Runs completed for mission", parameters);
}

// Achievements.

void MissionsManager::CheckAllCompleteAndIncrement() {
    for (int slot = FIRST_ACHIEVEMENT_SLOT; slot < SLOT_COUNT; ++slot) {
        const MissionTemplate& missionTemplate = templates()[slot];
        const int goal = combinedArray()[slot].goal;
        const int run = inRun() ? (*_currentRunProgress)[slot] : 0;
        const int saved = SavedProgress(slot);
        // Staying below a limit can be confirmed only once the run is over, so these are judged
        // here by the final counter. One that reached the limit is not reported for this run.
        if (missionTemplate.singleRun && missionTemplate.completeIfLess) {
            if (run < goal) {
                SetSavedProgress(slot, goal);
                Complete(slot, 1.0f, true);
            }
            continue;
        }
        // Takes the better of this run and the saved value: with goal 200, a run counter of 30 and
        // 120 saved give 0.6, reported as 60 percent. Complete caps anything above the goal at
        // 100.
        const float factor = std::max(static_cast<float>(run) / static_cast<float>(goal),
                                      static_cast<float>(saved) / static_cast<float>(goal));
        Complete(slot, factor, true);
    }
}

// Replaces counted progress with totals read from their sources, so a slot that missed a deed
// catches up. Writing a slot reports nothing by itself; only the large head start is reported
// directly here.
void MissionsManager::SyncAchievements() {
    OverWriteAchievementsProgress(MissionTarget::ReachMissionSet, currentMissionSet());
    // The achievement counts levels over all upgrades together: levels 2, 3 and 0 give 5.
    int upgradeLevels = 0;
    for (const auto& [type, level] : InventorySave::upgrades()) {
        upgradeLevels += level;
    }
    OverWriteAchievementsProgress(MissionTarget::HaveUpgrades, upgradeLevels);
    OverWriteAchievementsProgress(MissionTarget::HaveTrophiesFirstAchievements,
                                  PlayerSave::GetTrophyAchievementProgressCount());
    OverWriteAchievementsProgress(MissionTarget::FacebookLoggedIn,
                                  SocialManager::instance()->facebookIsLoggedIn() ? 1 : 0);
    const Achievements& achievements = Achievements::Instance();
    const int largeHeadStart = achievements.GetAchievementIndexInArray(MissionType::HaveHeadStartLarge);
    if (largeHeadStart != -1 &&
        InventorySave::GetAmount(UpgradeType::headstart2000) >= achievements.achievementArray()[largeHeadStart].goal) {
        ReportAchievement(achievements.achievementIds()[largeHeadStart], FULL_PERCENT);
    }
    for (const auto& [id, model] : Characters::characterData()) {
        if (model.missionTargetKey == MissionTarget::none) {
            continue;
        }
        // A character bought with coins or keys holds no tokens, yet it is as good as the goal.
        const int value = CharacterManager::IsCharacterOwned(id, model) ? AchievementGoalOf(model.missionTargetKey)
                                                                        : CharacterManager::GetCollectedTokens(id);
        OverWriteAchievementsProgress(model.missionTargetKey, value);
    }
}

// The value is an absolute amount, not an increase, and may lie above the goal or below the
// earlier progress. Mission slots are left out, so a mission with the same target keeps its own
// count.
void MissionsManager::OverWriteAchievementsProgress(MissionTarget myTask, int value) {
    for (int slot = FIRST_ACHIEVEMENT_SLOT; slot < SLOT_COUNT; ++slot) {
        if (templates()[slot].missionTarget == myTask) {
            SetSavedProgress(slot, value);
        }
    }
}

// Returns 0 when no achievement has the target. In SyncAchievements that value goes nowhere,
// because the overwrite then finds no slot either.
int MissionsManager::AchievementGoalOf(MissionTarget target) {
    for (int slot = FIRST_ACHIEVEMENT_SLOT; slot < SLOT_COUNT; ++slot) {
        if (templates()[slot].missionTarget == target) {
            return combinedArray()[slot].goal;
        }
    }
    return 0;
}

// Skips.

void MissionsManager::SkipMission(int missionNumber, bool skippedWithVideo) {
    // Marked before anything can complete the set, because opening the next set clears the per-set
    // mark and must do so after this. The time remains, so the cooldown carries over into the next
    // set.
    if (skippedWithVideo) {
        PlayerSave::SetLastTimeMissionWasSkippedForVideo(CDateTime::UtcNow());
        PlayerSave::SetHasSkippedMissionForVideoThisSet(true);
    }
    const int skippedInSet = currentMissionSet();
    PlayerDidThis(MissionTarget::SkipMission, 1, -1);
    // A skip of the set's last open mission that counts skips has completed the set already, and the slot now holds
    // the next set's mission, which must stay open.
    const bool setStays = currentMissionSet() == skippedInSet;
    if (setStays) {
        // The goal is saved and the skip marked before Complete, which checks the saved progress
        // and may open the next set. Marked any later, the skip would be missing from the log of
        // the set being left, or would land on the new one.
        SetSavedProgress(missionNumber, combinedArray().at(missionNumber).goal);
        PlayerSave::SetSkipMission(missionNumber, true);
    }
    OnMissionSkipped.Raise(skippedWithVideo, missionNumber);
    if (setStays) {
        Complete(missionNumber, 1.0f, false);
    }
    SaveManager::Save();
}

// Besides the answer, this leaves the reason in videoButtonState, which stays NotSet when the
// mission is not the one on offer or the ad location is unavailable. It can also pick a new offer
// and log a fill attempt, so calling it is not free of effects.
bool MissionsManager::CanThisMissionSkipWithVideo(const MissionCell::MissionCellPayload& payload) {
    videoButtonState = VideoButtonTrackingState::NotSet;
    const Ref<Game> game = Game::IsInstantiated() ? Game::Instance() : Ref<Game>();
    const AdLocationInfo& location = GetCurrentLocationInfo(game && game->IsInGame.Value());
    // An expired offer is replaced before the payload is compared with it, so the answer refers to
    // the new choice.
    if (MissionIndexNeedsUpdating()) {
        DetermineNewSkipForVideoMissionIndex();
    }
    if (payload.missionIndex != PlayerSave::currentSkipForVideoMissionIndex() ||
        !AdSystemManager::GetAvailabilityForLocation(location.id)) {
        return false;
    }
    if (PlayerSave::hasSkippedMissionForVideoThisSet()) {
        videoButtonState = VideoButtonTrackingState::AlreadyUsedForSet;
        return false;
    }
    const int cooldown = Info::OnlineSettings::instance().GetValue(OS_SKIP_WITH_VIDEO_COOLDOWN_VALUE_KEY,
                                                                   _defaultSkipWithVideoCooldownSeconds);
    // The cooldown is measured in seconds from the last video skip, whichever set that was in;
    // exactly at the limit, the skip is allowed again.
    if ((CDateTime::UtcNow() - PlayerSave::lastTimeMissionWasSkippedForVideo()).InSeconds() < cooldown) {
        videoButtonState = VideoButtonTrackingState::Cooldown;
        return false;
    }
    const bool cached = AdSystemManager::IsCached(location);
    const char* event = payload.source == MissionCell::PayloadSource::PauseMenu
                            ? "Mission video game pause fill attempt"
                            : "Mission video fill attempt";
    Flurry::LogEventWithAParameter(event, "Video status", cached ? "Available" : "NoFill");
    videoButtonState = cached ? VideoButtonTrackingState::Fill : VideoButtonTrackingState::NoFill;
    return cached;
}

// Picks at random among open slots other than the present choice. With slot 1 chosen and slot 0
// finished, only slot 2 remains. If there is no candidate, the old choice stays, but the time is
// still renewed, so the next change waits a full interval.
void MissionsManager::DetermineNewSkipForVideoMissionIndex() {
    const int chosen = PlayerSave::currentSkipForVideoMissionIndex();
    std::array<int, MISSION_COUNT_IN_SET> candidates{};
    int count = 0;
    for (int slot = 0; slot < MISSION_COUNT_IN_SET; ++slot) {
        if (slot != chosen && !IsSlotComplete(slot)) {
            candidates[count++] = slot;
        }
    }
    if (count > 0) {
        PlayerSave::SetCurrentSkipForVideoMissionIndex(candidates[TRandom::Range(0, count)]);
    }
    PlayerSave::SetCurrentSkipForVideoIndexSetAt(CDateTime::UtcNow());
}

bool MissionsManager::MissionIndexNeedsUpdating() const {
    const int interval =
        Info::OnlineSettings::instance().GetValue(OS_MISSION_INDEX_UPDATE_INTERVAL, _defaultMissionIndexUpdateInterval);
    return PlayerSave::currentSkipForVideoIndexSetAt() + Duration::Seconds(interval) <= CDateTime::UtcNow();
}

const AdLocationInfo& MissionsManager::GetCurrentLocationInfo(bool isInGame) {
    return isInGame ? AdLocations::SKIP_MISSION_PAUSE_VIDEOS : AdLocations::SKIP_MISSION_TOUR_VIDEOS;
}

// Checks.

void MissionsManager::ValidateMissions() {
    // Walks the kinds rather than the map, so that a kind without a template is noticed.
    const auto& templates = MissionsData::missionTemplates();
    for (const MissionType type : EnumValues<MissionType>()) {
        const auto found = templates.find(type);
        if (found == templates.end()) {
            LogError("MissionType " + EnumName(type) + " is missing from MissionTemplates array");
            continue;
        }
        const MissionTemplate& missionTemplate = found->second;
        const std::string kind = EnumName(type);
        const std::string deed = EnumName(missionTemplate.missionTarget);
        if (missionTemplate.completeIfLess && !missionTemplate.singleRun) {
            LogError("completeIfLess misisons needs to be singlerun, " + kind + " MissionTemplate");
        }
        if (!missionTemplate.singleRun && kind != deed) {
            LogError("naming convension error or forgot to ass the single run bool:" + kind);
        }
        // A name must equal its deed's name or be that name plus nine characters; only the length
        // of the ending is checked, not its text. A deed with a ten-letter name therefore fits a
        // kind whose name has nineteen.
        if (kind != deed && (kind.size() < SINGLE_RUN_SUFFIX_LENGTH ||
                             kind.substr(0, kind.size() - SINGLE_RUN_SUFFIX_LENGTH) != deed)) {
            LogError("missions target and mission type confict in missionTemplates Key: " + kind);
        }
    }
    LogDescriptionErrors(MissionsData::repeatableMissions(), "no description for repeatableMission: ");
    LogDescriptionErrors(MissionsData::storylineMissions(), "no description for missions: ");
}

void MissionsManager::LogError(std::string_view msg, const Object* context) {
    QuexDebug::LogError(msg, context);
}

// Saved progress.

int MissionsManager::SavedProgress(int slot) const {
    return PlayerSave::GetCurrentMissionProgress(slot);
}

// Stores the value and nothing else. A caller that brings a slot to its goal must call Complete
// itself for the mission to be announced and the set to advance.
void MissionsManager::SetSavedProgress(int slot, int value) {
    PlayerSave::SetCurrentMissionProgress(slot, value);
}

// Uses >= because progress overwritten from a total can exceed the goal.
bool MissionsManager::IsSlotComplete(int slot) {
    return SavedProgress(slot) >= combinedArray()[slot].goal;
}

}  // namespace zemlin
