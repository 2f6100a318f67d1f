#pragma once

// The player's mission progress. Slots 0 to 2 hold the three missions of the current set, slots 3 to 43 the
// achievements, side by side; every countable deed of the game arrives through `PlayerDidThis` and is counted into
// each slot whose template names it. While a run is tracked (`inRun`), a second progress per slot counts the run alone,
// which single-run missions need; the run's end settles the achievements and drops it. When all three missions of a
// set are complete the player moves on to the next set of the sequence, which raises the score multiplier; finishing
// a repeatable set also queues a super mystery box.
//
// Completing a mission reports further deeds from inside `PlayerDidThis`, and a set change refills the slots in the
// middle of its loop, so a later slot of the new set that counts the same deed receives the same value. Subscribers run
// synchronously, after the slot's saved progress was written. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ads/AdLocationInfo.h"
#include "data/catalogues/MissionTarget.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/Mission.h"
#include "meta/missions/MissionInfo.h"
#include "meta/missions/MissionTemplate.h"
#include "meta/missions/MissionsData.h"
#include "ui/menus/challenges/MissionCell.h"

namespace zemlin {

class Character;
enum class RefreshType : int;

class MissionsManager : public Object {
public:
    using MissionSetCompleteHandler = Event<>;
    using MissionCompleteHandler = Event<const std::string& /*msg*/, std::int32_t /*missionIndex*/>;
    using MissionProgressHandler = Event<std::int32_t /*missionIndex*/, float /*progressFactor*/>;

    /// The outcome of the last test whether a mission may be skipped for a video.
    ENGINE_NESTED_ENUM(VideoButtonTrackingState, NotSet = 0, Fill = 1, NoFill = 2, Cooldown = 3, AlreadyUsedForSet = 4);

    static constexpr int MISSION_COUNT_IN_SET = MissionsData::MISSION_COUNT_IN_SET;
    /// The current set's missions, then the achievements.
    static constexpr int SLOT_COUNT = MISSION_COUNT_IN_SET + 41;

    /// Downloaded settings of the video skip, in seconds.
    static constexpr const char* OS_SKIP_WITH_VIDEO_COOLDOWN_VALUE_KEY = "mission_skip_with_video_cooldown_seconds";
    static constexpr const char* OS_MISSION_INDEX_UPDATE_INTERVAL =
        "mission_skip_with_video_index_update_interval_seconds";

    /// A set was completed.
    static inline constinit MissionSetCompleteHandler onMissionSetComplete;
    /// A mission of slot 0 to 2 was completed, with the message to show.
    static inline constinit MissionCompleteHandler onMissionComplete;

    /// A mission of slot 0 to 2 made progress, as a factor of its goal.
    MissionProgressHandler onMissionProgressed;
    /// After a skip, with whether it was for a video.
    Event<bool /*skippedWithVideo*/, std::int32_t /*missionIndex*/> OnMissionSkipped;
    VideoButtonTrackingState videoButtonState = VideoButtonTrackingState::NotSet;

    /// Made on first use, which migrates the saved progress; start-up makes it before any cloud copy can arrive.
    static MissionsManager& Instance();

    // The sequence and the slots.

    int currentMissionSet() const;
    /// Moves to that set with fresh progress; past the end, to the repeatable set after the current one.
    void SetCurrentMissionSet(int value);
    /// The storyline sets, then the repeatable ones.
    std::span<const MissionsData::MissionSet> missions() const;
    int missionSetCount() const;
    int missionSetStoryCount() const;
    int GetNumberOfBasicMission() const;
    /// Refilled when the current set has changed since the last call.
    const std::array<Mission, SLOT_COUNT>& combinedArray();
    const std::array<MissionTemplate, SLOT_COUNT>& templates();

    bool inRun() const { return _currentRunProgress.has_value(); }
    /// True at the start of every run; false at its end, which settles the achievements.
    void SetInRun(bool value);

    std::array<MissionInfo, MISSION_COUNT_IN_SET> GetMissionInfo();
    MissionInfo GetMissionInfo(int missionNumber);
    void GetMissionInfo(int missionNumber, MissionInfo& info);
    /// The missions of the set after this one, with no progress.
    std::array<MissionInfo, MISSION_COUNT_IN_SET> GetNextMissionInfos();
    /// Whether the first slot that counts this deed still waits for it.
    bool IsMissionTargetActive(MissionTarget target);

    // Progress.

    /// Counts a deed into every slot that counts it, except `missionToIgnore` (-1 for none).
    void PlayerDidThis(MissionTarget myTask, int value, int missionToIgnore = -1);
    void Complete(int index, float completedFactor, bool sendEvenIfInRun);
    /// Starts the open slots of this deed over.
    void RemoveProgressForThis(MissionTarget myTask);
    void ResetProgressForMissionIndex(int questIndex);
    /// At every landing of the runner: on the ground, coins earned in the air start over.
    void OnChangeIsCharacterOnGround(Character& character);
    static int ApplyCoinDoublers(int value);
    static bool IsOneOf(MissionTarget needle, std::span<const MissionTarget> haystack);

    // Sets.

    void InitCurrentMissionSet(int missionSet, int missionCount, bool resetProgress);
    void SetupDefaultMissionSetIfNeeded();
    void ApplyChangesToProgressIfNecessary();
    void ApplyChangesForVersion(int versionNumber);
    /// Jumps to a set by its number from 1; nothing in the game calls it.
    void TestGoToMissionSum(int mission);

    // Achievements, at the end of a tracked run.

    void CheckAllCompleteAndIncrement();
    void SyncAchievements();
    void OverWriteAchievementsProgress(MissionTarget myTask, int value);

    // Skips.

    void SkipMission(int missionNumber, bool skippedWithVideo);
    /// Whether the cell may offer its mission's skip for a video now. Sets `videoButtonState`.
    bool CanThisMissionSkipWithVideo(const MissionCell::MissionCellPayload& payload);
    void DetermineNewSkipForVideoMissionIndex();
    bool MissionIndexNeedsUpdating() const;
    static const AdLocationInfo& GetCurrentLocationInfo(bool isInGame);

    /// Checks the catalogue; the constructor runs it only inside the editor.
    static void ValidateMissions();

    static void LogError(std::string_view msg, const Object* context = nullptr);
    static void LogWarning(std::string_view /*msg*/, const Object* /*context*/ = nullptr) {}
    static void Log(std::string_view /*msg*/, const Object* /*context*/ = nullptr) {}

    /// The steps of the first use.
    void Initialize();

private:
    void AppRefreshHandler_hasRefreshed(RefreshType flags);
    void CompleteMissionSet();
    void LogMissionSetRuns();
    int SavedProgress(int slot) const;
    void SetSavedProgress(int slot, int value);
    /// As `GetMissionInfo` tells it, without making one.
    bool IsSlotComplete(int slot);
    int AchievementGoalOf(MissionTarget target);

    std::array<Mission, SLOT_COUNT> _combinedArray{};
    int _currentMissionSetLoaded = -1;
    bool _combinedArrayFilled = false;
    std::array<MissionTemplate, SLOT_COUNT> _templates{};
    int _currentMissionTemplateSetLoaded = -1;
    bool _templatesFilled = false;
    /// Present while a run is tracked.
    std::optional<std::array<std::int32_t, SLOT_COUNT>> _currentRunProgress;
    int _defaultSkipWithVideoCooldownSeconds = 28800;
    int _defaultMissionIndexUpdateInterval = 28800;
};

}  // namespace zemlin
