/*
 * Runs an icon's introduction as a small state machine: ShowIcon picks the first state, and
 * EachFrame hands the state and its elapsed time to StepIconIntroduction, which writes scale and
 * alpha through two callbacks. A stored preference decides between the pop-in and going straight
 * to blinking.
 */
#include "ui/helpers/TutorialIconAnimation.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "ui/helpers/IconPulse.h"

namespace zemlin {

ENGINE_REGISTER(TutorialIconAnimation);

namespace {

constexpr std::string_view SCALED_SUFFIX = "hasScaled";

}  // namespace

void TutorialIconAnimation::Describe(TypeBuilder<TutorialIconAnimation>& type) {
    type.Base<Component>()
        .Field("_startScale", &TutorialIconAnimation::_startScale)
        .Field("_endScale", &TutorialIconAnimation::_endScale)
        .Field("_mainIcon", &TutorialIconAnimation::_mainIcon)
        .Field("_blinkIcon", &TutorialIconAnimation::_blinkIcon)
        .Field("_id", &TutorialIconAnimation::_id);
}

// ShowIcon builds its preference key from the id, so a new id must be set before the icon is
// shown.
void TutorialIconAnimation::InitAnimation(std::string id) {
    _id = std::move(id);
    if (_mainIcon) {
        _mainIcon->SetAlpha(1);
    }
    if (_blinkIcon) {
        _blinkIcon->SetAlpha(0);
    }
}

void TutorialIconAnimation::ShowIcon(bool show) {
    for (const Ref<Sprite>& icon : {_mainIcon, _blinkIcon}) {
        if (icon) {
            icon->Owner().SetActive(show);
        }
    }
    if (!show) {
        _animationState = AnimationState::None;
        return;
    }
    // Showing an icon that is already running leaves its state and timer alone, so repeated calls
    // don't restart the animation.
    if (_animationState != AnimationState::None) {
        return;
    }
    const std::string key = _id + std::string(SCALED_SUFFIX);
    if (!Preferences::Has(key)) {
        // The mark is stored as the pop-in starts, not when it ends, so hiding the icon midway
        // doesn't earn a second one.
        Preferences::SetInteger(key, 1);
        SetAnimationState(AnimationState::Scaling);
    } else {
        SetAnimationState(AnimationState::Blinking);
    }
}

void TutorialIconAnimation::SetAnimationState(AnimationState state) {
    _animationState = state;
    _currentAnimationTime = 0;
}

void TutorialIconAnimation::EachFrame() {
    if (_animationState == AnimationState::None) {
        return;
    }
    // With these durations the pop-in takes 1 second, then 2 seconds of waiting and 1 of blinking
    // alternate, so blinks start 3 seconds apart.
    const AnimationState next = StepIconIntroduction(
        _animationState, _currentAnimationTime, {SCALE_DURATION, BLINK_DURATION, WAIT_DURATION}, _startScale, _endScale,
        [this](Vec3 scale) {
            if (_mainIcon) {
                _mainIcon->Node().SetLocalScale(scale);
            }
        },
        [this](float alpha) {
            if (_blinkIcon) {
                _blinkIcon->SetAlpha(alpha);
            }
        });
    if (next != _animationState) {
        SetAnimationState(next);
    }
    // Added after the step, so a state set by ShowIcon is first drawn at time 0.
    _currentAnimationTime += Time::Delta();
}

}  // namespace zemlin
