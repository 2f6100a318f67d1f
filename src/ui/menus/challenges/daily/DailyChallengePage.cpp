/*
 * Builds the word hunt page and keeps its reward box in step with it. Init makes the header, the
 * timer, the day cells and the box, and the box gets its pose a frame later. The box hangs under
 * an anchor of UIModelController, not under the page's own object, so the show, hide and focus
 * methods switch it separately through SetBoxShown. EachFrame swings it between two rotations
 * worked out when it was placed.
 */
#include "ui/menus/challenges/daily/DailyChallengePage.h"

#include <algorithm>
#include <string>

#include "data/texts/Strings.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/Layers.h"
#include "foundation/frames/Timer.h"
#include "foundation/motion/Easings.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "meta/hunts/prizes/PrizePositionData.h"
#include "save/facades/EventsSave.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/breadcrumbs/Breadcrumb.h"
#include "ui/menus/challenges/daily/DayCells.h"
#include "ui/models/UIModelController.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(DailyChallengePage);

// RefreshDailyChallenge is registered as a handler, so it can also be reached by its name; keep
// the string in step with anything that uses it.
void DailyChallengePage::Describe(TypeBuilder<DailyChallengePage>& type) {
    type.Base<Page>()
        .Field("_topPrefab", &DailyChallengePage::_topPrefab)
        .Field("_iconPrefab", &DailyChallengePage::_iconPrefab)
        .Field("_timerPrefab", &DailyChallengePage::_timerPrefab)
        .Field("_rewardGuide", &DailyChallengePage::_rewardGuide)
        .Field("_superMysteryBoxPrefab", &DailyChallengePage::_superMysteryBoxPrefab)
        .Field("_dayParent", &DailyChallengePage::_dayParent)
        .Field("_dayPrefab", &DailyChallengePage::_dayPrefab)
        .Field("_finalDay", &DailyChallengePage::_finalDay)
        .Handler("RefreshDailyChallenge", &DailyChallengePage::RefreshDailyChallenge);
}

FooterButton::FooterPayload DailyChallengePage::GetButtonPayload() const {
    FooterButton::FooterPayload payload = ChallengesFooterPayload();
    payload.iconName = "icon_daily_challenge";
    payload.title = Strings::Get("DAILY_CHALLENGE_WORD_HUNT");
    payload.breadcrumbEvents = {Breadcrumb::BreadcrumbEvent::WordHunt};
    return payload;
}

// Meant to run once, since the cells are appended to _dayHelpers without clearing it. A missing
// prefab or container only skips its own part, and the rest of the page is still built.
void DailyChallengePage::Init(Ref<Widget> pageGuideWidget) {
    if (_topPrefab && topContainer) {
        _top = Instantiate(_topPrefab, Ref<Transform>(&topContainer->Node()));
        _top->Node().SetLocalPosition(Vec3(0));
        // The splat type stays at its default, Bubble, so the two bubble colours below are the
        // ones that show.
        PageTop::EventsPageTopPayload payload;
        payload.mainTitle = Strings::Get("DAILY_CHALLENGE_WORD_HUNT");
        payload.subTitle = Text::ToUpper(Strings::Get("DAILY_CHALLENGE_COLLECT"));
        if (const Ref<ColorData> colors = ColorData::instance()) {
            payload.mainColor = colors->midnight;
            payload.subTitleColor = colors->lime;
            payload.splatColor = colors->wordHuntBubbleColor;
            payload.splatShadowColor = colors->wordHuntBubbleShadowColor;
        }
        _top->Setup(payload);
        _timer = MakeSlotTimer(*_top, _timerPrefab);
        if (_timer) {
            _timer->StartTimer(EventsSave::wordHuntExpireTime());
            if (const Ref<ColorData> colors = ColorData::instance()) {
                _timer->SetTimerColors(Color::WHITE, colors->lime);
            }
        }
        // Only the prefab is given; the default offsets of 0, 0 and 1 leave the icon exactly as
        // PageTop fits and centres it.
        _top->MakeIcon({.iconPrefab = _iconPrefab});
    }
    TopAlign(pageGuideWidget);

    // The index is set before Init so that the cell already knows its day there. Without a prefab
    // or a parent the loop makes no cells.
    for (int day = 0; day < REGULAR_DAYS && _dayPrefab && _dayParent; ++day) {
        const Ref<RegularDayHelper> cell = Instantiate(_dayPrefab, Ref<Transform>(&_dayParent->Node()));
        cell->SetDayIndex(day);
        cell->Init();
        _dayHelpers.push_back(cell);
    }
    if (_finalDay) {
        _finalDay->Init();
        // The final day goes in after the regular ones, so Show refreshes it last.
        _dayHelpers.push_back(_finalDay);
    }
    if (_dayParent) {
        // Aligned once all the regular cells exist, as each new child would change the
        // arrangement.
        _dayParent->Align();
    }
    MakeSuperMysteryBox();
}

void DailyChallengePage::MakeSuperMysteryBox() {
    const Ref<UIModelController> models = UIModelController::Instance();
    if (_superMysteryBoxObject || !_superMysteryBoxPrefab || !models || !models->DailyChallengeRewardAnchor) {
        return;
    }
    _superMysteryBoxObject =
        Instantiate(_superMysteryBoxPrefab, Ref<Transform>(&models->DailyChallengeRewardAnchor->Node()));
    SetLayerRecursively(*_superMysteryBoxObject, Layers::Instance()._3DGUI);
    // Brings the page's anchored rects up to date now, so that the layout has settled when the box
    // is placed against _rewardGuide on the next frame.
    for (const Ref<AnchoredRect>& rect : Owner().GetAll<AnchoredRect>(Reach::Subtree)) {
        rect->UpdateAnchors();
    }
    Timer::ExecuteNextFrame({this, &DailyChallengePage::PlaceSuperMysteryBox});
}

void DailyChallengePage::PlaceSuperMysteryBox() {
    if (!_superMysteryBoxObject) {
        return;
    }
    const PrizePositionData::TransformValues placement{
        .PositionOffset = PrizePositionData::SUPER_MYSTERY_BOX_POSITION_OFFSET,
        .RotationOffset = PrizePositionData::SUPER_MYSTERY_BOX_ROTATION_OFFSET,
        .ScaleOffset = PrizePositionData::SUPER_MYSTERY_BOX_SCALE_OFFSET,
    };
    Transform& box = _superMysteryBoxObject->Node();
    PrizePositionData::PositionModel(placement, box, _rewardGuide.Get(), false);
    // Read after PositionModel, so both ends of the swing are relative to the final pose. If the
    // box sits at 20 degrees on an axis and the offsets there are -10 and 10, it swings between 10
    // and 30.
    const Vec3 placed = ToEuler(box.Rotation());
    _rotationFrom = placed + PrizePositionData::rewardRotationOffsetFrom;
    _rotationTo = placed + PrizePositionData::rewardRotationOffsetTo;
}

void DailyChallengePage::Show() {
    Owner().SetActive(true);
    for (const Ref<DailyChallengePageInternal::DayHelper>& day : _dayHelpers) {
        if (day) {
            day->RefreshDay();
        }
    }
    RefreshDailyChallenge();
    Breadcrumb::Consume(Breadcrumb::BreadcrumbEvent::WordHunt);
}

// Deactivating the page does not reach the box under its outside anchor, so the box is hidden
// explicitly.
void DailyChallengePage::Hide() {
    Owner().SetActive(false);
    SetBoxShown(false);
}

// Brings back the box that LoseFocus hid. Of the days only the final one is refreshed here; the
// regular cells are refreshed in Show.
void DailyChallengePage::GainFocus() {
    RefreshDailyChallenge();
    if (_finalDay) {
        _finalDay->RefreshDay();
    }
}

void DailyChallengePage::LoseFocus() {
    SetBoxShown(false);
    if (_finalDay) {
        _finalDay->Hide2DOverlaySprites();
    }
}

void DailyChallengePage::RefreshDailyChallenge() {
    if (_timer) {
        _timer->StartTimer(EventsSave::wordHuntTimeLeft());
    }
    SetBoxShown(true);
}

void DailyChallengePage::SetBoxShown(bool shown) {
    if (_superMysteryBoxObject) {
        _superMysteryBoxObject->SetActive(shown);
    }
}

void DailyChallengePage::EachFrame() {
    // Tests that the box exists, not that it is visible, so the swing's clock also advances while
    // the box is hidden.
    if (_superMysteryBoxObject) {
        RotateReward(_superMysteryBoxObject->Node());
    }
}

// Swings the box back and forth, one eased leg at a time. The member behind t holds the time spent
// in the current leg, not the length of a leg, and it runs on unscaled time.
void DailyChallengePage::RotateReward(Transform& box) {
    const float duration = PrizePositionData::rewardRotationDuration;
    float& t = _currentRewardRotationDuration;
    if (t > duration) {
        return;
    }
    const float eased = std::clamp(Easings::SineEaseInOut(t / duration), 0.0f, 1.0f);
    // The direction's sign picks the starting end. A new leg starts where the last one finished,
    // so the box does not jump when it turns back.
    const Vec3 rotation = _rewardRotationDirection > 0 ? _rotationFrom + (_rotationTo - _rotationFrom) * eased
                                                       : _rotationTo + (_rotationFrom - _rotationTo) * eased;
    box.SetRotation(FromEuler(rotation));
    t += Time::UnscaledDelta();
    if (t >= duration) {
        _rewardRotationDirection = -_rewardRotationDirection;
        // Carries the surplus into the next leg to keep the pace even: with a duration of 2 s,
        // reaching 2.05 s starts the way back at 0.05 s.
        t -= duration;
    }
}

}  // namespace zemlin
