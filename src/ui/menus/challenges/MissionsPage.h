#pragma once

// The second page of the challenges screen: the current set's three missions under a header with the set's number,
// the score multiplier on a star and the set's progress. A mission finished on the page bounces a dot; the last one of
// a set bounces the reward, raises the multiplier and slides the next set's cells in. Past the storyline the set's
// reward is revealed by the celebration popup, which this page queues itself.

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "meta/missions/MissionInfo.h"
#include "ui/menus/challenges/Page.h"
#include "ui/menus/challenges/PageTop.h"

namespace zemlin {

class Layout;
class MissionCell;
class MissionSetProgress;

class MissionsPage : public Page {
public:
    static void Describe(TypeBuilder<MissionsPage>& type);

    static constexpr int PAGE_INDEX = 1;
    static constexpr int MAX_MULTIPLIER = 30;
    static constexpr int MISSION_COUNT_IN_SET = 3;
    static constexpr float CELL_START_X = -350;
    static constexpr float CELL_END_X = 350;

    void Init(Ref<Widget> pageGuideWidget) override;
    void Show() override;
    void Hide() override;
    FooterButton::FooterPayload GetButtonPayload() const override;

    void RefreshMissionInfos();
    void CreateNewMissionCells();
    int CalculateCellHeight(Ref<Widget> pageGuideWidget) const;
    void RefreshCurrentCells();
    void ResetCellPositions();
    void DestroyOtherMissionCells();
    void RefreshPageTitles(bool useEffect);
    void DisplayCelebrationPopupIfNeeded();
    void OnMissionCellAnimationComplete(int completedMissionsCount);
    void AnimateNewMissionSet();
    float GetTotalMissionCellAnimationTime() const { return 2 * _cellAnimationDelay + _cellAnimationDuration; }

    int GetCurrentSetIndex() const { return _currentSet % 2; }
    int GetOtherSetIndex() const { return (_currentSet + 1) % 2; }
    bool missionCompleteAnimationInProgress() const { return _missionCompleteAnimationInProgress; }
    const std::vector<Ref<MissionCell>>& currentCells() const { return _missionCells[GetCurrentSetIndex()]; }
    Ref<MissionSetProgress> missionSetProgress() const { return _missionSetProgress; }

    /// Cell height from the page's height, its current row's padding and its header.
    static int CellHeightFor(int pageHeight, int padding, int topHeight);

private:
    static Routine DelayedQueueCelebrationPopup();
    Routine MissionCompleteAnimation(int completedMissionsCount);
    Routine AnimateCell(Ref<Transform> cell, float startX, float endX, bool destroysOldCells);
    void StartCellSlide(const Ref<MissionCell>& cell, float startX, float endX, float delay, bool destroysOldCells);
    Ref<Layout> CurrentLayout() const;

    Ref<SceneObject> _topPrefab;
    Ref<PageTop> _top;
    Ref<SceneObject> _missionCellPrefab;
    std::vector<Ref<Layout>> _missionCellLayouts;  ///< Two rows, which take turns as the sets change.
    float _cellAnimationDuration = 1;              ///< Seconds of one cell's slide.
    float _cellAnimationDelay = 0.1f;              ///< Seconds between the cells' slides.
    int _currentSet = 0;
    Ref<SceneObject> _missionSetProgressPrefab;
    Ref<MissionSetProgress> _missionSetProgress;
    int _cellHeight = 0;
    std::array<std::array<MissionInfo, MISSION_COUNT_IN_SET>, 2> _missionInfos{};
    std::array<std::vector<Ref<MissionCell>>, 2> _missionCells;
    int _currentMissionSetCompletedSum = 0;
    bool _missionCompleteAnimationInProgress = false;
    PageTop::EventsPageTopPayload _topPayload;
};

}  // namespace zemlin
