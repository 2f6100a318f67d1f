/*
 * Shows one period of the weekly hunt at a time: its tab, goal, progress, prize and the time left.
 * Init builds the header and sets what stays the same for all periods; Show picks the period, and
 * RefreshPage redraws everything that depends on _currentPeriod, as it also does after a tap on a
 * tab or when the timer ends. The prize is a 3D model that hangs under an anchor outside the page,
 * so the page creates, places, hides and destroys it itself. It is created in one frame and placed
 * in the next, then swings each frame on top of the rotation it was placed with.
 */
#include "ui/menus/challenges/weekly/WeeklyHuntPage.h"

#include <algorithm>

#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "data/texts/Strings.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/Slider.h"
#include "foundation/application/Layers.h"
#include "foundation/frames/Timer.h"
#include "foundation/layout/UIExtensions.h"
#include "foundation/motion/Easings.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/hunts/WeeklyHuntEditorData.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "meta/hunts/prizes/PrizeIconPrefabData.h"
#include "meta/hunts/prizes/WeeklyHuntIconPositioning.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"
#include "ui/menus/challenges/CheckmarkSize.h"
#include "ui/menus/challenges/weekly/WeekCell.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(WeeklyHuntPage);

namespace {

using Colors = GlobalColorsGenerated;
using Status = WeeklyHuntData::PeriodStatus;
using PeriodId = WeeklyHuntPage::PeriodId;

constexpr Vec3 FOOTER_ICON_OFFSET{1, 0, 0};

// The hunt manager takes periods as plain numbers, the first tab's being 1.
int Number(PeriodId period) {
    return static_cast<int>(period);
}

}  // namespace

void WeeklyHuntPage::Describe(TypeBuilder<WeeklyHuntPage>& type) {
    type.Base<Page>()
        .Field("_weekCellTabs", &WeeklyHuntPage::_weekCellTabs)
        .Field("_topPrefab", &WeeklyHuntPage::_topPrefab)
        .Field("_weeklyHuntIconPrefab", &WeeklyHuntPage::_weeklyHuntIconPrefab)
        .Field("_timerPrefab", &WeeklyHuntPage::_timerPrefab)
        .Field("_questionmarkReward", &WeeklyHuntPage::_questionmarkReward)
        .Field("_activeWeekGoalLabel", &WeeklyHuntPage::_activeWeekGoalLabel)
        .Field("_rewardHeader", &WeeklyHuntPage::_rewardHeader)
        .Field("_prizeLabel", &WeeklyHuntPage::_prizeLabel)
        .Field("_activeWeekBgElement", &WeeklyHuntPage::_activeWeekBgElement)
        .Field("_rewardBgElement", &WeeklyHuntPage::_rewardBgElement)
        .Field("_completedSprite", &WeeklyHuntPage::_completedSprite)
        .Field("_missedUiSprite", &WeeklyHuntPage::_missedUiSprite)
        .Field("_activeProgressSlider", &WeeklyHuntPage::_activeProgressSlider)
        .Field("_activeProgressBg", &WeeklyHuntPage::_activeProgressBg)
        .Field("_activeProgressFg", &WeeklyHuntPage::_activeProgressFg)
        .Field("_activeProgressText", &WeeklyHuntPage::_activeProgressText)
        .Field("_rewardObjectGuide", &WeeklyHuntPage::_rewardObjectGuide)
        .Field("_beams", &WeeklyHuntPage::_beams)
        .Field("_glow", &WeeklyHuntPage::_glow)
        .Field("_presentPrefabBlue", &WeeklyHuntPage::_presentPrefabBlue)
        .Field("_presentPrefabGreen", &WeeklyHuntPage::_presentPrefabGreen)
        .Field("_presentPrefabRed", &WeeklyHuntPage::_presentPrefabRed);
}

FooterButton::FooterPayload WeeklyHuntPage::GetButtonPayload() const {
    FooterButton::FooterPayload payload = ChallengesFooterPayload();
    payload.iconName = "icon_weekly_hunt";
    payload.iconOffset = FOOTER_ICON_OFFSET;
    payload.title = Strings::Get("WEEKLY_HUNT_TITLE");
    // RefreshPage consumes this same event, so seeing the page clears the breadcrumb that the
    // button asks for.
    payload.breadcrumbEvents = {Breadcrumb::BreadcrumbEvent::WeeklyHunt};
    return payload;
}

// With no active period the page opens on the last one that is not hidden. The fourth goes the
// same way, so while it is active but hidden the third is shown in its place.
PeriodId WeeklyHuntPage::PeriodToShow() {
    const auto active = static_cast<PeriodId>(WeeklyHuntData::GetActivePeriod());
    if (active == PeriodId::None || active == PeriodId::PeriodFour) {
        return WeeklyHuntData::hideLastPeriod ? PeriodId::PeriodThree : PeriodId::PeriodFour;
    }
    return active;
}

void WeeklyHuntPage::Init(Ref<Widget> pageGuideWidget) {
    TopAlign(pageGuideWidget);
    // Without the prefab or its container there is neither header nor timer, and the rest of the
    // page still works; that is why later uses of _timer check it first.
    if (_topPrefab && topContainer) {
        _top = Instantiate(_topPrefab, Ref<Transform>(&topContainer->Node()));
        _top->Node().SetLocalPosition(Vec3(0));
        PageTop::EventsPageTopPayload payload;
        payload.mainTitle = Strings::Get("WEEKLY_HUNT_TITLE");
        payload.subTitle = Text::ToUpper(Strings::Get("WEEKLY_HUNT_SUBTITLE"));
        if (const Ref<ColorData> colors = ColorData::instance()) {
            payload.mainColor = colors->midnight;
        }
        payload.subTitleColor = Colors::WEEKLYHUNT_CITY_NAME.ToColor();
        payload.splatColor = Colors::WEEKLYHUNT_SPLASH.ToColor();
        payload.splatShadowColor = Colors::WEEKLYHUNT_SPLASH_SHADOW.ToColor();
        _top->Setup(payload);
        _top->MakeIcon({.iconPrefab = _weeklyHuntIconPrefab,
                        .localPositionOffset = WeeklyHuntIconPositioning::MODEL_ICON_POSITION_OFFSET,
                        .localRotationOffsetEuler = WeeklyHuntIconPositioning::MODEL_ICON_ROTATION,
                        .localScaleOffset = WeeklyHuntIconPositioning::MODEL_ICON_SCALE_OFFSET});
        _timer = MakeSlotTimer(*_top, _timerPrefab);
    }
    // This can be None when no period is active. Show replaces it through PeriodToShow before
    // RefreshPage reads it.
    _currentPeriod = static_cast<PeriodId>(WeeklyHuntData::GetActivePeriod());

    const Ref<WeeklyHuntEditorData> editor = WeeklyHuntEditorData::Instance();
    const std::size_t periods = editor ? editor->GetPeriodData().size() : 0;
    for (std::size_t tab = 0; tab < _weekCellTabs.size(); ++tab) {
        if (!_weekCellTabs[tab]) {
            continue;
        }
        // Guards the lookup of the title below. Without editor data the number of periods is 0, so
        // each tab that is set logs an error and stays without a period or callback. With four
        // tabs and three periods, only the tab at index 3 is skipped, logged as 4.
        if (tab >= periods) {
            QuexDebug::LogError("A week tab has no period: " + std::to_string(tab + 1), this);
            continue;
        }
        // Tabs count from 0 and periods from 1, so the tab at index 0 stands for period 1.
        _weekCellTabs[tab]->Init({.clicked = {this, &WeeklyHuntPage::TabClicked},
                                  .periodId = static_cast<PeriodId>(tab + 1),
                                  .label = editor->GetPeriodData()[tab].GetPeriodTitle()});
    }

    if (_rewardHeader) {
        _rewardHeader->SetText(Strings::Get("WEEKLY_HUNT_REWARD_TEXT"));
    }
    if (_activeWeekBgElement) {
        _activeWeekBgElement->SetHasGradient(true);
        _activeWeekBgElement->SetGradient(Colors::WEEKLYHUNT_ACTIVE_BG_GRADIENT_TOP.ToColor(),
                                          Colors::WEEKLYHUNT_ACTIVE_BG_GRADIENT_BOTTOM.ToColor());
    }
    // Only colours that are the same for all periods belong here; those of the progress bar change
    // with the period's status and are set in SetupDynamicColors.
    SetColors(_activeWeekGoalLabel, Colors::WEEKLYHUNT_ACTIVE_GOAL_TEXT, Colors::WEEKLYHUNT_ACTIVE_GOAL_TEXT_SHADOW);
    SetColors(_rewardHeader, Colors::WEEKLYHUNT_REWARD_HEADLINE, Colors::WEEKLYHUNT_REWARD_HEADLINE_SHADOW);
    SetColors(_prizeLabel, Colors::WEEKLYHUNT_REWARD_AND_AMOUNT_TEXT, Colors::WEEKLYHUNT_REWARD_AND_AMOUNT_TEXT_SHADOW);
    if (const Ref<ColorData> colors = ColorData::instance(); colors && _glow) {
        _glow->SetColor(colors->glowColor);
    }
    if (_timer) {
        _timer->SetTimerColors(Colors::WEEKLYHUNT_TIMER_TEXT.ToColor(), Colors::WEEKLYHUNT_TIMER_BG.ToColor());
    }
    SetColor(_rewardBgElement, Colors::WEEKLYHUNT_REWARD_BG);
    for (const Ref<Sprite>& beam : _beams) {
        SetColor(beam, GlobalColors::WEEKLYHUNT_STRIPE_COLOR);
    }
}

void WeeklyHuntPage::Show() {
    Owner().SetActive(true);
    // A tab chosen during an earlier visit is forgotten: the page starts again from the active
    // period.
    _currentPeriod = PeriodToShow();
    // Once the hunt is over there is no end left to wait for. While it runs, the end of the
    // countdown restarts the timer or shows the ended text, then redraws the page, and the
    // selected period stays the same.
    if (_timer && WeeklyHuntManager::IsHuntStillActive()) {
        _timer->onTimerEnded.Add(this, &WeeklyHuntPage::RefreshTimerState);
        _timer->onTimerEnded.Add(this, &WeeklyHuntPage::RefreshPage);
    }
    RefreshPage();
}

void WeeklyHuntPage::Hide() {
    // The prize hangs under an anchor of UIModelController, so turning this page off would leave
    // it standing on the screen.
    DestroyRewardObject();
    if (_timer) {
        // Show adds these handlers on each visit, so they are taken off here to keep them from
        // piling up.
        _timer->onTimerEnded.Remove(this, &WeeklyHuntPage::RefreshTimerState);
        _timer->onTimerEnded.Remove(this, &WeeklyHuntPage::RefreshPage);
    }
    Owner().SetActive(false);
}

// Everything below reads _currentPeriod, so a caller that changes the period does so before
// calling this.
void WeeklyHuntPage::RefreshPage() {
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::WeeklyHunt);
    RefreshTimerState();
    SetupRewardObject();
    UpdateTabs();
    SetupDynamicTexts();
    SetupDynamicColors();
    SetupDynamicSprites();
    const WeeklyHuntData::WeeklyHuntPeriodData period =
        WeeklyHuntManager::GetPrizeDataForPeriod(Number(_currentPeriod));
    RefreshProgressBar(period.itemsCollected, period.itemsToCollect);
}

// The timer follows the active period, not the selected tab, so it reads the same on all tabs.
void WeeklyHuntPage::RefreshTimerState() {
    if (!_timer) {
        return;
    }
    if (WeeklyHuntManager::IsHuntStillActive()) {
        _timer->ShowIcon();
        _timer->StartTimer(WeeklyHuntManager::GetTimeLeftForActivePeriod());
        return;
    }
    _timer->StopTimer();
    _timer->HideIcon();
    _timer->SetTimerText(Strings::Get("WEEKLY_HUNT_ENDED_TIMER"));
}

bool WeeklyHuntPage::IsPrizeWrapped() const {
    const WeeklyHuntData::WeeklyHuntPeriodData period =
        WeeklyHuntManager::GetPrizeDataForPeriod(Number(_currentPeriod));
    // A hidden prize stays in its wrapping until the goal is met: at 4 of 5 it is wrapped, at 5 of
    // 5 it is not.
    return WeeklyHuntManager::GetHiddenUntilUnlockedForPeriod(Number(_currentPeriod)) &&
           period.itemsCollected != period.itemsToCollect;
}

void WeeklyHuntPage::SetupRewardObject() {
    // The guide's corners are measured when the prize is placed, so its anchors are brought up to
    // date first.
    if (_rewardObjectGuide) {
        _rewardObjectGuide->UpdateAnchors();
    }
    const int number = Number(_currentPeriod);
    const WeeklyHuntData::PrizeData prize = WeeklyHuntManager::GetPrizeForPeriod(number);
    const WeeklyHuntData::WeeklyHuntPeriodData period = WeeklyHuntManager::GetPrizeDataForPeriod(number);
    const bool wrapped = IsPrizeWrapped();
    // A period that has not started shows a question mark in place of its prize, unless its goal
    // is already met.
    const bool revealed = WeeklyHuntManager::GetPeriodStatus(number) != Status::Unstarted ||
                          period.itemsCollected == period.itemsToCollect;
    const Ref<UIModelController> models = UIModelController::Instance();
    Ref<SceneObject> anchor = models ? models->WeeklyHuntRewardAnchor : Ref<SceneObject>();
    if (revealed) {
        const Ref<PrizeIconPrefabData> icons = PrizeIconPrefabData::instance();
        _weeklyHuntRewardPrefab = icons ? icons->GetPrefab(prize) : Ref<SceneObject>();
        // Only a wrapped prize of a revealed period moves to the other anchor; the question mark
        // case keeps the first one.
        if (wrapped && models) {
            anchor = models->HuntPrizeAnchor;
        }
        _rewardPlacement = PrizePositionData::GetPrizePositioningData(prize, wrapped);
    } else {
        _weeklyHuntRewardPrefab = _questionmarkReward;
        _rewardPlacement = PrizePositionData::GetPositioningDataForUnknownReward(wrapped);
    }
    // The wrapping has the last word on the prefab, over both the prize and the question mark,
    // while the placement chosen above stays. Periods without a present of their own log an error
    // and borrow the green one.
    if (wrapped) {
        switch (_currentPeriod) {
            case PeriodId::PeriodOne:
                _weeklyHuntRewardPrefab = _presentPrefabBlue;
                break;
            case PeriodId::PeriodTwo:
                _weeklyHuntRewardPrefab = _presentPrefabGreen;
                break;
            case PeriodId::PeriodThree:
                _weeklyHuntRewardPrefab = _presentPrefabRed;
                break;
            default:
                QuexDebug::LogError("Hunt Period not available for present!", this);
                _weeklyHuntRewardPrefab = _presentPrefabGreen;
                break;
        }
    }
    // Kept in a field because PlaceRewardObject needs it a frame later.
    _rewardWrapped = wrapped;

    // The old model goes before the early return, so a period without a prefab or anchor shows
    // nothing rather than the prize of the period before it.
    DestroyRewardObject();
    if (!_weeklyHuntRewardPrefab || !anchor) {
        return;
    }
    _weeklyHuntRewardSceneObject = Instantiate(_weeklyHuntRewardPrefab, Ref<Transform>(&anchor->Node()));
    // A model made while a popup is open starts hidden; SetObjectVisibility(true) turns it on.
    if (Navigation::IsShowingPopup()) {
        _weeklyHuntRewardSceneObject->SetActive(false);
    }
    // A present is drawn with the interface's clipped models, a prize over everything.
    SetLayerRecursively(*_weeklyHuntRewardSceneObject,
                        wrapped ? Layers::Instance()._3DCLIP : Layers::Instance()._3DGUI);
    // Placing reads only fields, so a call left over from an earlier refresh works on the newest
    // model with its own placement.
    Timer::ExecuteNextFrame({this, &WeeklyHuntPage::PlaceRewardObject});
}

void WeeklyHuntPage::PlaceRewardObject() {
    // Hide may have destroyed the model since the call was scheduled.
    if (!_weeklyHuntRewardSceneObject) {
        return;
    }
    Transform& reward = _weeklyHuntRewardSceneObject->Node();
    // The order matters. Placement sets position and rotation, shrinking corrects the result, and
    // the base rotation is read before RotateReward adds the swing; read afterwards, it would
    // contain part of the swing. Without a placement the previous base is kept.
    PrizePositionData::PositionModel(_rewardPlacement, reward, _rewardObjectGuide.Get(), _rewardWrapped);
    ShrinkRewardIntoGuide(reward);
    if (_rewardPlacement) {
        _rewardBaseRoationEuler = ToEuler(reward.Rotation());
    }
    RotateReward(reward);
}

// The guide keeps the room between the card's heading and the prize's name. On the squattest screens the card is
// shorter than the tallest prizes stand: such a prize shrinks until it fits that room, and none grows. Whatever would
// still stand out of the room, as a prize that its placement lifts does, moves back into it.
void WeeklyHuntPage::ShrinkRewardIntoGuide(Transform& reward) const {
    // The prize and the guide are seen by different cameras, so their sizes can be compared only
    // on the screen. A wrapped prize is measured with the clip camera, matching the layer it was
    // given.
    const Ref<Camera> camera = (_rewardWrapped ? Navigation::Camera3DClip() : Navigation::Camera3D());
    if (!_rewardObjectGuide || !camera || !Navigation::Camera2DNormal()) {
        return;
    }
    const auto corners = _rewardObjectGuide->WorldCorners();
    const float bottom = Navigation::Camera2DNormal()->WorldToScreen(corners[0]).y;
    const float top = Navigation::Camera2DNormal()->WorldToScreen(corners[1]).y;
    const float room = top - bottom;
    const float height = UIExtensions::CalculateScreenBounds(reward, *camera).Size().y;
    // With room for 300 and a height of 400 the scale is multiplied by 0.75. A guide with no
    // height is passed over, since it would scale the prize to nothing.
    if (height > room && room > 0) {
        reward.SetLocalScale(reward.LocalScale() * (room / height));
    }
    // Measured again, because the scaling above may have moved the edges.
    const Bounds shown = UIExtensions::CalculateScreenBounds(reward, *camera);
    // The top edge is checked first. With the top at 500 and the prize reaching 520 the rise is
    // -20; with the bottom at 200 and the prize starting at 180 it is 20; inside the room it is 0.
    const float rise = shown.Max().y > top ? top - shown.Max().y : std::max(0.0f, bottom - shown.Min().y);
    if (rise == 0) {
        return;
    }
    // Only the screen height changes: x and the depth go back into ScreenToWorld as they came out.
    const Vec3 at = camera->WorldToScreen(reward.Position());
    reward.SetPosition(camera->ScreenToWorld(at + Vec3(0, rise, 0)));
}

void WeeklyHuntPage::DestroyRewardObject() {
    if (_weeklyHuntRewardSceneObject) {
        DestroyNow(_weeklyHuntRewardSceneObject);
    }
    // Cleared so that EachFrame, SetObjectVisibility and a pending PlaceRewardObject find no model
    // and leave it alone.
    _weeklyHuntRewardSceneObject = {};
}

void WeeklyHuntPage::UpdateTabs() {
    for (const Ref<WeekCell>& tab : _weekCellTabs) {
        if (tab) {
            // Each tab is set, not just the chosen one, so that the tab selected before goes back
            // to its inactive look.
            tab->SetCellActive(tab->periodId() == _currentPeriod);
            tab->UpdateStatus();
        }
    }
}

void WeeklyHuntPage::SetupDynamicTexts() {
    const int number = Number(_currentPeriod);
    const WeeklyHuntData::WeeklyHuntPeriodData period = WeeklyHuntManager::GetPrizeDataForPeriod(number);
    if (_activeWeekGoalLabel) {
        _activeWeekGoalLabel->SetText(Format(Strings::Get("WEEKLY_HUNT_COLLECT_TEXT"), period.itemsToCollect));
    }
    if (_prizeLabel) {
        const WeeklyHuntData::PrizeData prize = WeeklyHuntManager::GetPrizeForPeriod(number);
        // The title serves as a pattern, and the amount is filled into it.
        _prizeLabel->SetText(Format(WeeklyHuntManager::GetPrizeTitle(prize), prize.amount));
        // A secret prize keeps its name to itself, even once it has been won.
        _prizeLabel->SetEnabled(WeeklyHuntManager::GetPeriodStatus(number) != Status::Unstarted &&
                                !WeeklyHuntManager::GetHiddenUntilUnlockedForPeriod(number));
    }
}

void WeeklyHuntPage::SetupDynamicColors() {
    // Expired and unstarted periods share the inactive colours.
    const bool current = WeeklyHuntManager::GetPeriodStatus(Number(_currentPeriod)) == Status::Current;
    SetColor(_activeProgressBg,
             current ? Colors::WEEKLYHUNT_ACTIVE_PROGRESSBAR_BG : Colors::WEEKLYHUNT_INACTIVE_PROGRESSBAR_BG);
    SetColor(_activeProgressFg,
             current ? Colors::WEEKLYHUNT_ACTIVE_PROGRESSBAR_FG : Colors::WEEKLYHUNT_INACTIVE_PROGRESSBAR_FG);
    if (_activeProgressText) {
        _activeProgressText->SetColor(
            (current ? Colors::WEEKLYHUNT_ACTIVE_PROGRESSBAR_TEXT : Colors::WEEKLYHUNT_INACTIVE_PROGRESSBAR_TEXT)
                .ToColor());
    }
}

void WeeklyHuntPage::SetupDynamicSprites() {
    // The period shown before may have left either sprite on, so both go off first. After that at
    // most one comes on: a complete period gets the check mark whatever its status, and the missed
    // sprite needs an expired period that is not complete.
    SetShown(_completedSprite, false);
    SetShown(_missedUiSprite, false);
    const int number = Number(_currentPeriod);
    const WeeklyHuntData::WeeklyHuntPeriodData period = WeeklyHuntManager::GetPrizeDataForPeriod(number);
    const bool complete = period.itemsCollected == period.itemsToCollect;
    if (WeeklyHuntManager::GetPeriodStatus(number) == Status::Expired && !complete) {
        ShowStatusSprite(_missedUiSprite);
    }
    if (complete) {
        ShowStatusSprite(_completedSprite);
    }
}

void WeeklyHuntPage::ShowStatusSprite(const Ref<Sprite>& sprite) {
    if (!sprite) {
        return;
    }
    sprite->Owner().SetActive(true);
    // Sized anew each time it is shown, from the current display.
    sprite->SetHeight(CheckmarkSize::For(Display::Width(), Display::Height()));
}

void WeeklyHuntPage::RefreshProgressBar(int collected, int total) {
    if (_activeProgressSlider) {
        // A goal of 0 fills the bar instead of dividing by zero, in line with the other checks
        // here, which take 0 of 0 as complete. Otherwise 3 of 4 gives 0.75.
        _activeProgressSlider->SetValue(total == 0 ? 1.0f : static_cast<float>(collected) / static_cast<float>(total));
    }
    if (_activeProgressText) {
        _activeProgressText->SetText(Format("{0} / {1}", collected, total));
    }
}

void WeeklyHuntPage::SetObjectVisibility(bool visible) {
    if (visible) {
        // Which sprite belongs on the page depends on the period, so showing works it out again
        // rather than turning both on.
        SetupDynamicSprites();
    } else {
        SetShown(_completedSprite, false);
        SetShown(_missedUiSprite, false);
    }
    if (_weeklyHuntRewardSceneObject) {
        _weeklyHuntRewardSceneObject->SetActive(visible);
    }
}

// The tab has only its period to pass on; the refresh then rebuilds the prize and moves the active
// look to that tab.
void WeeklyHuntPage::TabClicked(PeriodId period) {
    _currentPeriod = period;
    RefreshPage();
}

void WeeklyHuntPage::EachFrame() {
    if (_weeklyHuntRewardSceneObject) {
        RotateReward(_weeklyHuntRewardSceneObject->Node());
    }
}

// Swings the prize between two offsets, one leg in each direction, at the same duration. The time
// and direction live in fields and are not reset when the prize changes, so a new prize joins the
// swing where the last one left it.
void WeeklyHuntPage::RotateReward(Transform& reward) {
    const float duration = PrizePositionData::rewardRotationDuration;
    const Vec3 from = PrizePositionData::rewardRotationOffsetFrom;
    const Vec3 to = PrizePositionData::rewardRotationOffsetTo;
    // A reference to the field: the seconds spent in the current leg, despite the name.
    float& t = _currentRewardRotationDuration;
    const float eased = std::clamp(Easings::SineEaseInOut(t / duration), 0.0f, 1.0f);
    // The way back runs from the far offset to the near one, so each leg begins where the last
    // ended and the turn has no jump.
    _animatedRewardRotationEuler = _rewardRotationDirection > 0 ? from + (to - from) * eased : to + (from - to) * eased;
    // The rotation is built from the base each frame rather than added to the last one, so
    // rounding errors do not gather over time.
    reward.SetRotation(FromEuler(_rewardBaseRoationEuler + _animatedRewardRotationEuler));
    t += Time::UnscaledDelta();
    // What runs over is carried into the next leg. With a duration of 2 seconds, reaching 2.1
    // starts the way back at 0.1, so uneven frames do not stretch the swing.
    if (t >= duration) {
        _rewardRotationDirection = -_rewardRotationDirection;
        t -= duration;
    }
}

}  // namespace zemlin
