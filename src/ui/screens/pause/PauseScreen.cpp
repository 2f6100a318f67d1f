/*
 * Runs the pause menu: it pauses the game, shows either the daily word or the tournament, and
 * lists the current missions. Init builds the lasting parts once, and Show refreshes everything
 * from the managers each time the screen opens. Missions use two slots, current and other, that
 * trade roles when _currentSet goes up: the other slot holds the next set's data beforehand and
 * the old cells afterwards. Finishing a set starts a chain of routines that bounces the progress
 * display, slides the new cells in and destroys the old ones. Hide removes the medals and stops
 * the timer.
 */
#include "ui/screens/pause/PauseScreen.h"

#include <algorithm>
#include <cmath>

#include "data/countries/CountryManager.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "foundation/text/DisplayText.h"
#include "foundation/time/CDateTime.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "run/game/Game.h"
#include "save/facades/EventsSave.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/Layout.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"
#include "ui/menus/challenges/MissionCell.h"
#include "ui/menus/challenges/MissionSetProgress.h"
#include "ui/menus/challenges/MissionSetSlide.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/screens/pause/DailyChallengeRewardHelper.h"
#include "ui/screens/pause/ResumeButtonHelper.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(PauseScreen);

namespace {

/// Where the medals stand in front of the menu camera, in units.
constexpr float MEDAL_DEPTH = 3;

// Gives a number from 0 to MISSION_COUNT, which Show passes on as the set's progress.
int CompletedMissions(const std::array<MissionInfo, PauseScreen::MISSION_COUNT>& infos) {
    return static_cast<int>(std::count_if(infos.begin(), infos.end(), [](const MissionInfo& i) { return i.complete; }));
}

}  // namespace

void PauseScreen::Describe(TypeBuilder<PauseScreen>& type) {
    type.Base<UIScreen>()
        .Field("_guideWidget", &PauseScreen::_guideWidget)
        .Field("_dailyChallengeSection", &PauseScreen::_dailyChallengeSection)
        .Field("_dailyChallengeTitle", &PauseScreen::_dailyChallengeTitle)
        .Field("_dailyChallengeSubtitle", &PauseScreen::_dailyChallengeSubtitle)
        .Field("_dailyTimerSlot", &PauseScreen::_dailyTimerSlot)
        .Field("_dailyTimerPrefab", &PauseScreen::_dailyTimerPrefab)
        .Field("_dailyChallengeRewardHelper", &PauseScreen::_dailyChallengeRewardHelper)
        .Field("_topRunSection", &PauseScreen::_topRunSection)
        .Field("_topRunTitle", &PauseScreen::_topRunTitle)
        .Field("_topRunSubtitle", &PauseScreen::_topRunSubtitle)
        .Field("_topRunWeekLabel", &PauseScreen::_topRunWeekLabel)
        .Field("_topRunDaysLeftLabel", &PauseScreen::_topRunDaysLeftLabel)
        .Field("_countryFlag", &PauseScreen::_countryFlag)
        .Field("_topRunLayout", &PauseScreen::_topRunLayout)
        .Field("_medalGuide", &PauseScreen::_medalGuide)
        .Field("_medalPrefabs", &PauseScreen::_medalPrefabs)
        .Field("_missionTitle", &PauseScreen::_missionTitle)
        .Field("_missionSubtitle", &PauseScreen::_missionSubtitle)
        .Field("_missionSetProgressSlot", &PauseScreen::_missionSetProgressSlot)
        .Field("_missionSetProgressPrefab", &PauseScreen::_missionSetProgressPrefab)
        .Field("_missionCellPrefab", &PauseScreen::_missionCellPrefab)
        .Field("_missionCellLayouts", &PauseScreen::_missionCellLayouts)
        .Field("_resumeButtonHelper", &PauseScreen::_resumeButtonHelper)
        .Field("_homeButtonLabel", &PauseScreen::_homeButtonLabel)
        .Field("_settingsButtonLabel", &PauseScreen::_settingsButtonLabel)
        .Field("_resumeButtonLabel", &PauseScreen::_resumeButtonLabel)
        .Field("_cellAnimationDuration", &PauseScreen::_cellAnimationDuration)
        .Field("_cellAnimationDelay", &PauseScreen::_cellAnimationDelay)
        .Handler("HomeButtonClicked", &PauseScreen::HomeButtonClicked)
        .Handler("BackButtonPressed", &PauseScreen::BackButtonPressed);
}

// Sets the fixed texts and colours and creates the timer, the progress display and the first
// mission cells. Each part is skipped when its prefab or slot is not set, so later code tests
// these members before using them.
void PauseScreen::Init() {
    SetText(_dailyChallengeTitle, Strings::Get("DAILY_CHALLENGE_WORD_HUNT"));
    SetText(_dailyChallengeSubtitle, Text::ToUpper(Strings::Get("DAILY_CHALLENGE_COLLECT")));
    SetText(_missionTitle, Strings::Get("MISSIONS_TITLE"));
    SetText(_homeButtonLabel, Strings::Get("FOOTER_HOME_BUTTON_TITLE"));
    SetText(_settingsButtonLabel, Strings::Get("SETTINGS_TITLE"));
    SetText(_resumeButtonLabel, Strings::Get("PAUSE_UI_RESUME"));
    SetText(_topRunTitle, Strings::Get("TOPRUN_TITLE"));
    if (const Ref<ColorData> colors = ColorData::instance()) {
        for (const Ref<Label>& title : {_dailyChallengeTitle, _missionTitle, _topRunTitle}) {
            SetColor(title, colors->midnight);
        }
        for (const Ref<Label>& subtitle : {_dailyChallengeSubtitle, _missionSubtitle, _topRunSubtitle}) {
            SetColor(subtitle, colors->peacock);
        }
    }

    if (_dailyTimerPrefab && _dailyTimerSlot) {
        const Ref<SceneObject> timer = Instantiate(_dailyTimerPrefab, _dailyTimerSlot);
        timer->Node().SetLocalPosition(Vec3(0));
        _dailyTimer = timer->Get<TimerHelper>();
        if (_dailyTimer) {
            _dailyTimer->StartTimer(EventsSave::wordHuntExpireTime());
            const Ref<ColorData> colors = ColorData::instance();
            // Without the colour data both timer colours are white.
            _dailyTimer->SetTimerColors(Color(1, 1, 1, 1), colors ? colors->lime : Color(1, 1, 1, 1));
            _dailyTimer->SetAlignment(HorizontalAlignment::Right);
        }
    }

    // The top offset is negative and the bottom one positive, so both edges move inwards.
    if (SafeArea::IsRestricted() && _guideWidget) {
        _guideWidget->SetAnchorOffset(Edge::Top, -SafeArea::OFFSET_TOP());
        _guideWidget->SetAnchorOffset(Edge::Bottom, SafeArea::OFFSET_BOTTOM());
        _guideWidget->UpdateAnchors();
    }

    if (_missionSetProgressPrefab && _missionSetProgressSlot) {
        const Ref<SceneObject> progress = Instantiate(_missionSetProgressPrefab, _missionSetProgressSlot);
        progress->Node().SetLocalPosition(Vec3(0));
        _missionSetProgress = progress->Get<MissionSetProgress>();
    }

    if (GetCurrentSetIndex() < static_cast<int>(_missionCellLayouts.size()) &&
        _missionCellLayouts[GetCurrentSetIndex()]) {
        const Ref<Layout>& layout = _missionCellLayouts[GetCurrentSetIndex()];
        if (const Ref<Widget> widget = layout->Owner().Get<Widget>()) {
            widget->UpdateAnchors();
            // A cell takes a third of the layout's height after the padding at both ends. With a
            // height of 310 and a padding of 10 that is 290 / 3 = 96.67, rounded to 97. The
            // anchors are updated first so that the height is current.
            _missionCellHeight =
                static_cast<int>(std::lround(static_cast<float>(widget->Height() - 2 * layout->padding) / 3.0f));
        }
    }
    // CreateNewMissionCells builds from _missionInfos, so the infos have to be filled first.
    RefreshMissionInfos();
    CreateNewMissionCells();
}

// The order matters: the daily word and the tournament are refreshed before a section is chosen,
// and the mission infos before the cells and the progress that read them.
void PauseScreen::Show() {
    if (Game::IsInstantiated()) {
        if (const Ref<Game> game = Game::Instance()) {
            game->TriggerPause(true);
        }
    }
    // Comes before the daily refresh, so the reward drawn there already reflects any progress that
    // this check removes.
    WordHuntManager::CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    RefreshDailyChallenge();
    RefreshTopRun();

    // RefreshTopRun has just set _topRunReady. The tournament takes the place of the daily word
    // only when the word is complete and a tournament exists; with the word complete but no
    // tournament, the daily section stays.
    const bool showDaily = !WordHuntManager::IsDailyWordComplete() || !_topRunReady;
    SetShown(_dailyChallengeSection, showDaily);
    SetShown(_topRunSection, !showDaily);
    if (showDaily) {
        // The medals are separate 3D objects, not part of the section, so hiding the section would
        // not remove them.
        Destroy3DMedals();
    } else {
        Add3DModels();
    }

    RefreshMissionInfos();
    RefreshMissionCells();
    // Together with the x reset in RefreshMissionCells, this opens the screen with the current set
    // alone and in its resting place.
    DestroyOtherMissionCells();
    RefreshSubtitle();
    if (_missionSetProgress) {
        _missionSetProgress->SetMissionSetProgress(CompletedMissions(_missionInfos[GetCurrentSetIndex()]));
        // The reward changes once the set number reaches the number of basic sets: if there were
        // 30, set 29 would keep the usual reward and set 30 would get the mystery box.
        if (MissionsManager::Instance().currentMissionSet() >= MissionsManager::Instance().GetNumberOfBasicMission()) {
            _missionSetProgress->ChangeToMysteryBoxReward(false);
        }
    }
    if (_resumeButtonHelper) {
        _resumeButtonHelper->EnableButton();
    }

    pauseScreenIsShown = true;
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::WordHunt);
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::MissionSet);
    // Saved last, so that changes made by the steps above are included.
    SaveManager::Save();
}

// Does not lift the pause that Show asked of the game. The timer stopped here is started again by
// the next Show, through RefreshDailyChallenge.
void PauseScreen::Hide() {
    pauseScreenIsShown = false;
    Destroy3DMedals();
    if (_dailyTimer) {
        _dailyTimer->StopTimer();
    }
}

// Acts only when the pause ends, as the time left and the day's word may have changed meanwhile.
void PauseScreen::WhenPaused(bool paused) {
    if (!paused) {
        RefreshDailyChallenge();
    }
}

void PauseScreen::BackButtonPressed() {
    Navigation::PushScreen(UIScreens::INGAME_SCREEN);
}

void PauseScreen::HomeButtonClicked() {
    // The variant is static, not an argument of the push, so it is set before the popup opens.
    ConfirmationPopup::variant = ConfirmationPopupVariant::CancelRun;
    Navigation::PushPopup(UIScreens::CONFIRMATION_POPUP);
}

// True only while a resume button helper exists and its button is disabled; without a helper the
// screen never counts as waiting.
bool PauseScreen::IsWaiting() const {
    return _resumeButtonHelper && !_resumeButtonHelper->isButtonEnabled();
}

// Daily word and tournament.

void PauseScreen::RefreshDailyChallenge() {
    if (_dailyChallengeRewardHelper) {
        _dailyChallengeRewardHelper->Refresh();
    }
    // Restarted from the time left at each refresh, so the timer does not drift from the saved
    // expiry.
    if (_dailyTimer) {
        _dailyTimer->StartTimer(EventsSave::wordHuntTimeLeft());
    }
}

void PauseScreen::RefreshTopRun() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : Shared<ITournament>();
    if (tournament) {
        // Negative once the official end has passed, a case that FormatTopRunTimeLeft handles.
        SetText(_topRunDaysLeftLabel, FormatTopRunTimeLeft(tournament->officialEndTimeUTC() - CDateTime::UtcNow()));
        SetText(_topRunWeekLabel, Format(Strings::Get("TOPRUN_WEEK_TITLE"), tournament->sequenceId()));
        _topRunReady = true;
    } else {
        // Only the flag changes here. The labels keep their earlier text, which is not seen
        // because Show then picks the daily section.
        _topRunReady = false;
    }
    if (_topRunLayout) {
        _topRunLayout->Align(true);
    }
    // The flag and the subtitle come from the country, not the tournament, so they are set even
    // when there is none.
    const Country country = CountryManager::instance().GetCurrentTournamentCountry();
    if (_countryFlag) {
        _countryFlag->SetSpriteName(country.flag);
    }
    SetText(_topRunSubtitle, Text::ToUpper(Strings::Get(country.displayNameID)));
}

// Below zero gives the "next soon" text, and from zero up to a day a formatted time. Longer spans
// show whole days, rounded down: 1 day 23 hours gives 1 with the singular text, 2 days 5 hours
// gives 2 with the plural.
std::string PauseScreen::FormatTopRunTimeLeft(Duration timeLeft) {
    if (timeLeft < Duration::Days(1)) {
        return timeLeft < Duration() ? Strings::Get("TOPRUN_STATE_NEXT_SOON") : NicifyTimeString(timeLeft);
    }
    const int days = timeLeft.DaysPart();
    return Format("{0} {1}", days, Strings::Get(days < 2 ? "TOPRUN_STATE_DAYS_LEFT_SINGLE" : "TOPRUN_STATE_DAYS_LEFT"));
}

// Places the medals behind the same screen point as a widget of the 2D interface. Both cameras are
// needed, so without either one nothing is created.
void PauseScreen::Add3DModels() {
    if (!_medalGuide || !Navigation::Camera2DNormal() || !Navigation::Camera3D()) {
        return;
    }
    _medalGuide->UpdateAnchors();
    const Ref<UIModelController> models = UIModelController::Instance();
    const Ref<SceneObject> anchor = models ? models->PauseScreenAnchor : Ref<SceneObject>();
    // The guide's position goes through the 2D camera to a screen point, and that point goes
    // through the 3D camera back to a world position at MEDAL_DEPTH.
    const Vec3 screenPoint = Navigation::Camera2DNormal()->WorldToScreen(_medalGuide->Position());
    const Vec3 worldPoint = Navigation::Camera3D()->ScreenToWorld({screenPoint.x, screenPoint.y, MEDAL_DEPTH});
    // MEDALS and _medalPrefabs are matched by index, so their orders must agree. A medal without a
    // prefab is skipped.
    for (int medal = 0; medal < static_cast<int>(MEDALS.size()); ++medal) {
        if (medal >= static_cast<int>(_medalPrefabs.size()) || !_medalPrefabs[medal]) {
            continue;
        }
        Ref<SceneObject>& object = _topRunMedals[medal];
        // Taken by reference so that a new medal is stored in its slot; one that exists already is
        // reused and only placed again.
        if (!object) {
            object = Instantiate(_medalPrefabs[medal], anchor ? Ref<Transform>(&anchor->Node()) : Ref<Transform>());
            // A medal model is made for the result's stage: the menus' camera draws only its anchor's layer.
            if (anchor) {
                SetLayerRecursively(*object, anchor->Layer());
            }
        }
        object->SetActive(true);
        Transform& node = object->Node();
        // The world position is set first and the offset is then added in the parent's space.
        // Since each call starts from the guide's point, repeated calls do not add the offset up.
        node.SetPosition(worldPoint);
        node.SetLocalPosition(node.LocalPosition() + MEDALS[medal].offset);
        node.SetLocalEuler(MEDALS[medal].euler);
        node.SetLocalScale(Vec3(MEDALS[medal].scale));
    }
}

void PauseScreen::Destroy3DMedals() {
    for (Ref<SceneObject>& medal : _topRunMedals) {
        if (medal) {
            Destroy(medal);
        }
        // An empty slot is what makes Add3DModels create the medal again.
        medal = {};
    }
}

// Missions.

void PauseScreen::RefreshMissionInfos() {
    MissionsManager& missions = MissionsManager::Instance();
    // The current slot gets the active set and the other slot the next one, ready for
    // AnimateNewMissionSet to build cells from.
    _missionInfos[GetCurrentSetIndex()] = missions.GetMissionInfo();
    _missionInfos[GetOtherSetIndex()] = missions.GetNextMissionInfos();
}

// Cells and infos are paired by index, so RefreshMissionInfos has to run first. Setting x to 0
// also ends any sideways offset left by a slide.
void PauseScreen::RefreshMissionCells() {
    const std::vector<Ref<MissionCell>>& cells = _missionCells[GetCurrentSetIndex()];
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        if (const Ref<MissionCell>& cell = cells[index]) {
            cell->RefreshIfNotNewlyCreated(_missionInfos[GetCurrentSetIndex()][index]);
            Vec3 position = cell->Node().LocalPosition();
            position.x = 0;
            cell->Node().SetLocalPosition(position);
        }
    }
}

void PauseScreen::RefreshSubtitle() {
    SetText(_missionSubtitle, Format(Strings::Get("MISSION_SET"), PlayerSave::missionSetCompletedCount()));
}

// Fills the current slot from its infos. Clearing the list drops only the references and destroys
// no objects, so the slot's earlier cells must already have gone through DestroyOtherMissionCells.
void PauseScreen::CreateNewMissionCells() {
    const int slot = GetCurrentSetIndex();
    std::vector<Ref<MissionCell>>& cells = _missionCells[slot];
    cells.clear();
    if (!_missionCellPrefab || slot >= static_cast<int>(_missionCellLayouts.size()) || !_missionCellLayouts[slot]) {
        return;
    }
    const Ref<Layout>& layout = _missionCellLayouts[slot];
    cells = CreateMissionCells(_missionCellPrefab, *layout, _missionInfos[slot],
                               {.cellHeight = _missionCellHeight,
                                .headerHeight = CELL_HEADER_HEIGHT,
                                .onMissionCellAnimationComplete = {this, &PauseScreen::OnMissionCellAnimationComplete},
                                .source = MissionCell::PayloadSource::PauseMenu});
    // Aligned once all the cells are in the layout.
    layout->Align(true);
}

void PauseScreen::DestroyOtherMissionCells() {
    for (const Ref<MissionCell>& cell : _missionCells[GetOtherSetIndex()]) {
        if (cell) {
            // Destroys the object that owns the cell, not just the cell component.
            Destroy(Ref<SceneObject>(&cell->Owner()));
        }
    }
}

void PauseScreen::OnMissionCellAnimationComplete(int completedMissionsCount) {
    // A routine is started only while the screen's object is active; otherwise the next Show
    // brings the missions up to date.
    if (Owner().IsActive()) {
        StartRoutine(MissionCompleteAnimation(completedMissionsCount));
    }
}

// Every call bounces a progress dot, but only a count of zero goes on to reward the set and bring
// in the next one.
Routine PauseScreen::MissionCompleteAnimation(int completedMissionsCount) {
    if (_missionSetProgress) {
        _missionSetProgress->BounceNextProgressDot();
    }
    if (completedMissionsCount != 0) {
        co_return;
    }
    // Without a progress display the wait is zero and the new set follows at once.
    const float bounce = _missionSetProgress ? _missionSetProgress->GetBounceDuration() : 0;
    // Unscaled time keeps the animation independent of the game's time scale while the run is
    // paused.
    co_await CoroutineUtil::WaitForUnscaledSeconds(bounce);
    if (_missionSetProgress) {
        _missionSetProgress->BounceReward();
    }
    co_await CoroutineUtil::WaitForUnscaledSeconds(bounce);
    AnimateNewMissionSet();
    // RefreshMissionCells puts the cells at x = 0, so running it before the slides end would make
    // them jump.
    co_await CoroutineUtil::WaitForUnscaledSeconds(GetTotalMissionCellAnimationTime());
    // The slots have traded roles by now, so both are read again: the current one for the set on
    // show, the other for the set after it.
    RefreshMissionInfos();
    RefreshMissionCells();
    RefreshSubtitle();
    if (_missionSetProgress) {
        // The new set starts with an empty progress display.
        _missionSetProgress->SetMissionSetProgress(0);
        if (MissionsManager::Instance().currentMissionSet() >= MissionsManager::Instance().GetNumberOfBasicMission()) {
            _missionSetProgress->ChangeToMysteryBoxReward(true);
        }
    }
}

// Raising _currentSet first turns the prepared next set into the current slot. The new cells are
// then built from it, and the old ones, now in the other slot, can slide out.
void PauseScreen::AnimateNewMissionSet() {
    ++_currentSet;
    CreateNewMissionCells();
    SlideInNewMissionSet(_missionCells[GetCurrentSetIndex()], _missionCells[GetOtherSetIndex()], CELL_START_X,
                         CELL_END_X, _cellAnimationDelay,
                         [this](const Ref<MissionCell>& cell, float startX, float endX, float delay, bool last) {
                             // The last flag becomes destroysOldCells, which ties the clean-up to
                             // the end of that cell's slide.
                             StartCellSlide(cell, startX, endX, delay, last);
                         });
}

void PauseScreen::StartCellSlide(Ref<MissionCell> cell, float startX, float endX, float delay, bool destroysOldCells) {
    if (cell) {
        StartRoutine(AnimateCell(Ref<Transform>(&cell->Node()), startX, endX, delay, destroysOldCells));
    }
}

// Waits out the cell's own delay, then slides it. Only the flagged cell destroys the old set, and
// only after its slide is over, so the old cells stay visible until then.
Routine PauseScreen::AnimateCell(Ref<Transform> cell, float startX, float endX, float delay, bool destroysOldCells) {
    co_await CoroutineUtil::WaitForUnscaledSeconds(delay);
    co_await MissionCell::Slide(cell, startX, endX, _cellAnimationDuration);
    if (destroysOldCells) {
        DestroyOtherMissionCells();
    }
}

}  // namespace zemlin
