/*
 * Runs the missions page: a top with title, multiplier and set progress above the cells of the
 * current mission set. Infos, cells and layouts are held per slot, one for the current set and one
 * for the other, and raising _currentSet swaps their roles. Init builds the top and the first
 * cells, and Show brings them up to date. A cell's finished animation comes back through
 * OnMissionCellAnimationComplete; if it ended the set, MissionCompleteAnimation plays the bounces
 * and slides the next set in.
 */
#include "ui/menus/challenges/MissionsPage.h"

#include <algorithm>
#include <cmath>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/Timer.h"
#include "meta/missions/MissionsManager.h"
#include "save/facades/PlayerSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"
#include "ui/menus/challenges/MissionCell.h"
#include "ui/menus/challenges/MissionSetProgress.h"
#include "ui/menus/challenges/MissionSetSlide.h"

namespace zemlin {

ENGINE_REGISTER(MissionsPage);

namespace {

std::string MultiplierText(int completedSets) {
    return "x" + std::to_string(std::min(completedSets, MissionsPage::MAX_MULTIPLIER));
}

// Compared both with the current set and with the number of completed sets. With a value of 10,
// the mystery box appears from set 10 on, and the celebration popup needs at least 12 completed
// sets.
int StorylineSets() {
    return MissionsManager::Instance().GetNumberOfBasicMission();
}

}  // namespace

void MissionsPage::Describe(TypeBuilder<MissionsPage>& type) {
    type.Base<Page>()
        .Field("_topPrefab", &MissionsPage::_topPrefab)
        .Field("_missionCellPrefab", &MissionsPage::_missionCellPrefab)
        .Field("_missionCellLayouts", &MissionsPage::_missionCellLayouts)
        .Field("_cellAnimationDuration", &MissionsPage::_cellAnimationDuration)
        .Field("_cellAnimationDelay", &MissionsPage::_cellAnimationDelay)
        .Field("_missionSetProgressPrefab", &MissionsPage::_missionSetProgressPrefab);
}

FooterButton::FooterPayload MissionsPage::GetButtonPayload() const {
    FooterButton::FooterPayload payload = ChallengesFooterPayload();
    payload.iconName = "icon_missions";
    payload.title = Strings::Get("MISSIONS_TITLE");
    payload.breadcrumbEvents = {Breadcrumb::BreadcrumbEvent::MissionSet};
    return payload;
}

// The order matters: the top and the anchors are set up before the cell height is taken, and the
// infos are loaded before the cells are made from them.
void MissionsPage::Init(Ref<Widget> pageGuideWidget) {
    if (_topPrefab && topContainer) {
        const Ref<SceneObject> top = Instantiate(_topPrefab, Ref<Transform>(&topContainer->Node()));
        top->Node().SetLocalPosition(Vec3(0));
        _top = top->Get<PageTop>();
    }
    const int completed = PlayerSave::missionSetCompletedCount();
    _topPayload.mainTitle = Strings::Get("MISSIONS_TITLE");
    _topPayload.subTitle = Format(Strings::Get("MISSION_SET"), completed);
    if (const Ref<ColorData> colors = ColorData::instance()) {
        _topPayload.mainColor = colors->midnight;
        _topPayload.subTitleColor = colors->boston;
        _topPayload.splatColor = colors->lime;
        _topPayload.splatShadowColor = colors->christi;
    }
    _topPayload.multiplierText = MultiplierText(completed);
    _topPayload.topSplatType = PageTop::TopSplatType::Star;
    if (_top) {
        _top->Setup(_topPayload);
        if (_missionSetProgressPrefab) {
            const Ref<SceneObject> progress = _top->MakeSlotItem(
                [this](Ref<Widget> slot) {
                    const Ref<SceneObject> made = Instantiate(_missionSetProgressPrefab, Ref<Transform>(&slot->Node()));
                    made->Node().SetLocalPosition(Vec3(0));
                    return made;
                },
                "MissionSetProgress");
            _missionSetProgress = progress ? progress->Get<MissionSetProgress>() : Ref<MissionSetProgress>();
        }
    }
    if (pageGuideWidget) {
        pageGuideWidget->UpdateAnchors();
    }
    TopAlign(pageGuideWidget);
    _cellHeight = CalculateCellHeight(Owner().Get<Widget>());
    RefreshMissionInfos();
    CreateNewMissionCells();
}

// Shares what the top and both paddings leave among three cells, rounded up: 700 high with padding
// 10 and a top of 180 leaves 500, so 167 per cell. Three cells can thus be up to 2 units taller
// than the space.
int MissionsPage::CellHeightFor(int pageHeight, int padding, int topHeight) {
    return static_cast<int>(std::ceil(static_cast<float>(pageHeight - 2 * padding - topHeight) / 3.0f));
}

// Init passes the page's own widget here, not the guide it was given. Without a widget the height
// is 0, at which a cell leaves out its background.
int MissionsPage::CalculateCellHeight(Ref<Widget> pageGuideWidget) const {
    const Ref<Layout> layout = CurrentLayout();
    if (!pageGuideWidget) {
        return 0;
    }
    return CellHeightFor(pageGuideWidget->Height(), layout ? layout->padding : 0,
                         topContainer ? topContainer->Height() : 0);
}

Ref<Layout> MissionsPage::CurrentLayout() const {
    const int slot = GetCurrentSetIndex();
    return slot < static_cast<int>(_missionCellLayouts.size()) ? _missionCellLayouts[slot] : Ref<Layout>();
}

// The manager's current set goes to the current slot and the set after it to the other, so
// AnimateNewMissionSet finds the next infos waiting. During a set change this must run after
// _currentSet was raised; earlier, the new set would land in the slot of the old cells.
void MissionsPage::RefreshMissionInfos() {
    _missionInfos[GetCurrentSetIndex()] = MissionsManager::Instance().GetMissionInfo();
    _missionInfos[GetOtherSetIndex()] = MissionsManager::Instance().GetNextMissionInfos();
}

void MissionsPage::CreateNewMissionCells() {
    const int slot = GetCurrentSetIndex();
    std::vector<Ref<MissionCell>>& cells = _missionCells[slot];
    cells.clear();
    const Ref<Layout> layout = CurrentLayout();
    if (!_missionCellPrefab || !layout) {
        return;
    }
    cells = CreateMissionCells(_missionCellPrefab, *layout, _missionInfos[slot],
                               {.cellHeight = _cellHeight,
                                .headerHeight = 0,
                                .onMissionCellAnimationComplete = {this, &MissionsPage::OnMissionCellAnimationComplete},
                                .source = MissionCell::PayloadSource::ChallengesScreen});
    layout->Align();
}

// Also clears up after a set change that Hide cut short: the current cells take the manager's
// present infos and return to x 0, and leftover cells of the other slot are destroyed.
void MissionsPage::Show() {
    _missionCompleteAnimationInProgress = false;
    Owner().SetActive(true);
    RefreshMissionInfos();
    RefreshCurrentCells();
    ResetCellPositions();
    DestroyOtherMissionCells();
    RefreshPageTitles(false);
    if (_missionSetProgress) {
        const auto& infos = _missionInfos[GetCurrentSetIndex()];
        // Counts complete missions, whatever their places: with the first and third done, the
        // first two dots are filled.
        _missionSetProgress->SetMissionSetProgress(static_cast<int>(
            std::count_if(infos.begin(), infos.end(), [](const MissionInfo& i) { return i.complete; })));
        if (PlayerSave::currentMissionSet() >= StorylineSets()) {
            _missionSetProgress->ChangeToMysteryBoxReward(false);
        }
    }
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::MissionSet);
}

void MissionsPage::RefreshCurrentCells() {
    const std::vector<Ref<MissionCell>>& cells = _missionCells[GetCurrentSetIndex()];
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        if (cells[index]) {
            cells[index]->RefreshIfNotNewlyCreated(_missionInfos[GetCurrentSetIndex()][index]);
        }
    }
}

void MissionsPage::ResetCellPositions() {
    for (const Ref<MissionCell>& cell : _missionCells[GetCurrentSetIndex()]) {
        if (cell) {
            Vec3 position = cell->Node().LocalPosition();
            position.x = 0;
            cell->Node().SetLocalPosition(position);
        }
    }
}

void MissionsPage::DestroyOtherMissionCells() {
    for (const Ref<MissionCell>& cell : _missionCells[GetOtherSetIndex()]) {
        if (cell) {
            Destroy(Ref<SceneObject>(&cell->Owner()));
        }
    }
}

void MissionsPage::RefreshPageTitles(bool useEffect) {
    const int completed = PlayerSave::missionSetCompletedCount();
    _topPayload.subTitle = Format(Strings::Get("MISSION_SET"), completed);
    _topPayload.multiplierText = MultiplierText(completed);
    if (_top) {
        _top->Setup(_topPayload);
    }
    _currentMissionSetCompletedSum = completed;
    // Above the limit the capped text that Setup has just received stays in place.
    if (completed <= MAX_MULTIPLIER && _top) {
        _top->UpdateMultiplierText("x" + std::to_string(completed), useEffect);
    }
}

void MissionsPage::Hide() {
    Owner().SetActive(false);
    if (!AppRefreshHandler::refreshInProgress()) {
        // Must come before the flag is cleared below, since it reads the flag to tell that a set
        // change was still running.
        DisplayCelebrationPopupIfNeeded();
    }
    _missionCompleteAnimationInProgress = false;
}

// With enough completed sets, the popup is queued if a set change was still running, as its
// routine has not reached its own queueing yet, or else if all current cells were skipped. An
// absent cell counts as not skipped.
void MissionsPage::DisplayCelebrationPopupIfNeeded() {
    if (PlayerSave::missionSetCompletedCount() <= StorylineSets() + 1) {
        return;
    }
    if (!_missionCompleteAnimationInProgress) {
        const std::vector<Ref<MissionCell>>& cells = _missionCells[GetCurrentSetIndex()];
        const bool allSkipped = std::all_of(
            cells.begin(), cells.end(), [](const Ref<MissionCell>& cell) { return cell && cell->hasSkippedMission(); });
        if (!allSkipped) {
            return;
        }
    }
    // On the shared runner: the page may already be inactive.
    CoroutineUtil::StartCoroutine(DelayedQueueCelebrationPopup());
}

Routine MissionsPage::DelayedQueueCelebrationPopup() {
    co_await NextFrame();
    Navigation::QueuePopup(UIScreens::CELEBRATION_POPUP);
}

void MissionsPage::OnMissionCellAnimationComplete(int completedMissionsCount) {
    if (Owner().IsActive()) {
        StartRoutine(MissionCompleteAnimation(completedMissionsCount));
    }
}

Routine MissionsPage::MissionCompleteAnimation(int completedMissionsCount) {
    if (completedMissionsCount != 0) {
        if (_missionSetProgress) {
            _missionSetProgress->BounceNextProgressDot();
        }
        co_return;
    }
    _missionCompleteAnimationInProgress = true;
    MissionsManager& missions = MissionsManager::Instance();
    const int newSet = missions.currentMissionSet();
    const float bounce = _missionSetProgress ? _missionSetProgress->GetBounceDuration() : 0;
    if (_missionSetProgress) {
        _missionSetProgress->BounceNextProgressDot();
    }
    co_await CoroutineUtil::WaitForUnscaledSeconds(bounce);
    if (_missionSetProgress) {
        _missionSetProgress->BounceReward();
    }
    co_await CoroutineUtil::WaitForUnscaledSeconds(bounce);
    // The multiplier still plays on reaching the first set past the storyline: with 10 storyline
    // sets, new set 10 passes, while 11 leaves out both the animation and its wait.
    if (newSet < StorylineSets() + 1 && _top) {
        _top->PlayMultiplierAnimations();
        co_await CoroutineUtil::WaitForUnscaledSeconds(_top->GetMultiplierAnimationDuration());
    }
    AnimateNewMissionSet();
    co_await CoroutineUtil::WaitForUnscaledSeconds(GetTotalMissionCellAnimationTime());
    // The slots have been swapped by now, so the infos land beside the right cells. Titles and
    // dots wait until here so that the old set keeps its own while it slides out.
    RefreshMissionInfos();
    RefreshPageTitles(false);
    if (_missionSetProgress) {
        _missionSetProgress->SetMissionSetProgress(0);
        if (missions.currentMissionSet() >= StorylineSets()) {
            _missionSetProgress->ChangeToMysteryBoxReward(true);
        }
    }
    // Cleared before the popup is queued, so that a later Hide does not queue it again on account
    // of this set change.
    _missionCompleteAnimationInProgress = false;
    if (PlayerSave::missionSetCompletedCount() > StorylineSets() + 1) {
        Navigation::QueuePopup(UIScreens::CELEBRATION_POPUP);
    }
}

// Raising _currentSet first turns the old cells into the other slot and picks the infos stored in
// advance for the new ones. The layout is aligned while the cells are made, before the slide puts
// them at their starting x.
void MissionsPage::AnimateNewMissionSet() {
    ++_currentSet;
    CreateNewMissionCells();
    SlideInNewMissionSet(_missionCells[GetCurrentSetIndex()], _missionCells[GetOtherSetIndex()], CELL_START_X,
                         CELL_END_X, _cellAnimationDelay,
                         [this](const Ref<MissionCell>& cell, float startX, float endX, float delay, bool last) {
                             StartCellSlide(cell, startX, endX, delay, last);
                         });
}

// With a delay step of 0.1 the cells start at 0, 0.1 and 0.2 seconds, old and new cells of the
// same index together.
void MissionsPage::StartCellSlide(const Ref<MissionCell>& cell, float startX, float endX, float delay,
                                  bool destroysOldCells) {
    if (!cell) {
        return;
    }
    const Ref<Transform> node(&cell->Node());
    if (delay <= 0) {
        StartRoutine(AnimateCell(node, startX, endX, destroysOldCells));
        return;
    }
    // A slide whose delay ends after the page was hidden does not start: the routine would not run on it.
    Timer::ExecuteWithDelay(delay, {this, [this, node, startX, endX, destroysOldCells] {
                                        if (Owner().IsActive()) {
                                            StartRoutine(AnimateCell(node, startX, endX, destroysOldCells));
                                        }
                                    }});
}

// The final old cell starts last and all slides take the same time, so once its slide has ended
// the whole old set can go.
Routine MissionsPage::AnimateCell(Ref<Transform> cell, float startX, float endX, bool destroysOldCells) {
    co_await MissionCell::Slide(cell, startX, endX, _cellAnimationDuration);
    if (destroysOldCells) {
        DestroyOtherMissionCells();
    }
}

}  // namespace zemlin
