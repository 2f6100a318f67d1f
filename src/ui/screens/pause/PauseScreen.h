#pragma once

// The screen over a paused run: today's word hunt or the week's tournament, the three missions of the current set, and
// the home, settings and resume buttons. Showing it pauses the run; leaving it for the in-run screen starts the resume
// countdown there. A mission finished here (by a skip) bounces a dot of the set's progress, and the last one of a set
// slides the next set's cells in.

#include <array>
#include <vector>

#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/MissionInfo.h"
#include "ui/UIScreen.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class DailyChallengeRewardHelper;
class Layout;
class MissionCell;
class MissionSetProgress;
class ResumeButtonHelper;
class TimerHelper;

class PauseScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<PauseScreen>& type);

    static constexpr int MISSION_COUNT = 3;
    static constexpr int CELL_HEADER_HEIGHT = 50;
    static constexpr float CELL_START_X = -350;  ///< Where a new set's cells come from.
    static constexpr float CELL_END_X = 350;     ///< Where the old set's cells go.

    /// Where each tournament medal stands beside the guide sprite: diamond, gold, silver, bronze.
    struct MedalPlacement {
        Vec3 offset;
        Vec3 euler;  ///< Degrees.
        float scale;
    };
    static constexpr std::array<MedalPlacement, 4> MEDALS = {{
        {{-37.5f, 22.5f, 0}, {0, -180, -15}, 10.35f},
        {{1.5f, 24, 9}, {0, 180, 13}, 8.25f},
        {{33, 15, 18}, {0, 180, 22}, 7.125f},
        {{54, -3.75f, 27}, {0, 180, 35}, 5.7f},
    }};

    /// From `Show` to `Hide`. While it is set a crashed run waits: no revive offer, no game over.
    static inline bool pauseScreenIsShown = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void BackButtonPressed() override;

    void HomeButtonClicked();
    /// The resume button is still grey.
    bool IsWaiting() const;
    /// From a mission cell at the end of its completion animation.
    void OnMissionCellAnimationComplete(int completedMissionsCount);

    int GetCurrentSetIndex() const { return _currentSet % 2; }
    int GetOtherSetIndex() const { return (_currentSet + 1) % 2; }
    float GetTotalMissionCellAnimationTime() const { return 2 * _cellAnimationDelay + _cellAnimationDuration; }

    /// "Next one soon" once it has passed, the short duration under a day, else the whole days left.
    static std::string FormatTopRunTimeLeft(Duration timeLeft);

    const std::vector<Ref<MissionCell>>& currentCells() const { return _missionCells[GetCurrentSetIndex()]; }

private:
    void WhenPaused(bool paused) override;

    void RefreshDailyChallenge();
    void RefreshTopRun();
    void RefreshMissionInfos();
    void RefreshMissionCells();
    void RefreshSubtitle();
    void CreateNewMissionCells();
    void DestroyOtherMissionCells();
    void Add3DModels();
    void Destroy3DMedals();
    void AnimateNewMissionSet();
    void StartCellSlide(Ref<MissionCell> cell, float startX, float endX, float delay, bool destroysOldCells);
    Routine MissionCompleteAnimation(int completedMissionsCount);
    Routine AnimateCell(Ref<Transform> cell, float startX, float endX, float delay, bool destroysOldCells);

    Ref<Widget> _guideWidget;
    Ref<SceneObject> _dailyChallengeSection;
    Ref<Label> _dailyChallengeTitle;
    Ref<Label> _dailyChallengeSubtitle;
    Ref<Transform> _dailyTimerSlot;
    Ref<SceneObject> _dailyTimerPrefab;
    Ref<DailyChallengeRewardHelper> _dailyChallengeRewardHelper;
    Ref<SceneObject> _topRunSection;
    Ref<Label> _topRunTitle;
    Ref<Label> _topRunSubtitle;
    Ref<Label> _topRunWeekLabel;
    Ref<Label> _topRunDaysLeftLabel;
    Ref<Sprite> _countryFlag;
    Ref<Layout> _topRunLayout;
    Ref<Sprite> _medalGuide;
    std::vector<Ref<SceneObject>> _medalPrefabs;
    Ref<Label> _missionTitle;
    Ref<Label> _missionSubtitle;
    Ref<Transform> _missionSetProgressSlot;
    Ref<SceneObject> _missionSetProgressPrefab;
    Ref<SceneObject> _missionCellPrefab;
    std::vector<Ref<Layout>> _missionCellLayouts;  ///< Two: the rows take turns as the sets change.
    Ref<ResumeButtonHelper> _resumeButtonHelper;
    Ref<Label> _homeButtonLabel;
    Ref<Label> _settingsButtonLabel;
    Ref<Label> _resumeButtonLabel;
    float _cellAnimationDuration = 1.0f;  ///< Real seconds of one cell's slide.
    float _cellAnimationDelay = 0.1f;     ///< Real seconds between the cells' slides.

    int _currentSet = 0;
    std::array<std::array<MissionInfo, MISSION_COUNT>, 2> _missionInfos{};
    std::array<std::vector<Ref<MissionCell>>, 2> _missionCells;
    int _missionCellHeight = 0;
    std::array<Ref<SceneObject>, 4> _topRunMedals;
    bool _topRunReady = false;
    Ref<TimerHelper> _dailyTimer;
    Ref<MissionSetProgress> _missionSetProgress;
};

}  // namespace zemlin
