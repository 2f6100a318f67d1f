/*
 * Three separate components that keep copies of an animation from running in step.
 * `OffsetAnimation` moves the default clip's time once, `AnimationSpeedRandomizer` draws a new
 * speed at each enabling, and the state hook sets both the start point and the animator's speed on
 * entering a state.
 */
#include "presentation/effects/animation/AnimationRandomizers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(OffsetAnimation);
ENGINE_REGISTER(AnimationSpeedRandomizer);
ENGINE_REGISTER(RandomizeAnimatorStartAndSpeedState);

void OffsetAnimation::Describe(TypeBuilder<OffsetAnimation>& type) {
    type.Base<Component>().Field("_anim", &OffsetAnimation::_anim);
}

void OffsetAnimation::WhenStarted() {
    // A player that was assigned beforehand ends the method here, so the random offset applies
    // only when the player has to be looked up.
    if (_anim) {
        return;
    }
    _anim = Owner().Get<ClipPlayer>();
    const Ref<ClipState> state = _anim ? _anim->DefaultState() : nullptr;
    if (!state) {
        return;
    }
    _time = TRandom::Range(0.0f, 1.0f) * state->Length();
    state->SetTime(_time);
}

void AnimationSpeedRandomizer::Describe(TypeBuilder<AnimationSpeedRandomizer>& type) {
    type.Base<Component>()
        .Field("_animation", &AnimationSpeedRandomizer::_animation)
        .Field("_minAnimationSpeed", &AnimationSpeedRandomizer::_minAnimationSpeed)
        .Field("_maxAnimationSpeed", &AnimationSpeedRandomizer::_maxAnimationSpeed);
}

void AnimationSpeedRandomizer::WhenEnabled() {
    if (!_animation) {
        return;
    }
    if (const Ref<ClipState> state = _animation->DefaultState()) {
        // With both limits at their default of 1 the clip keeps its normal speed.
        state->SetSpeed(TRandom::Range(_minAnimationSpeed, _maxAnimationSpeed));
    }
}

void RandomizeAnimatorStartAndSpeedState::Describe(TypeBuilder<RandomizeAnimatorStartAndSpeedState>& type) {
    type.Base<StateHook>()
        .Field("_stateNameToPlay", &RandomizeAnimatorStartAndSpeedState::_stateNameToPlay)
        .Field("_speedMin", &RandomizeAnimatorStartAndSpeedState::_speedMin)
        .Field("_speedMax", &RandomizeAnimatorStartAndSpeedState::_speedMax)
        .Field("_startTime", &RandomizeAnimatorStartAndSpeedState::_startTime);
}

void RandomizeAnimatorStartAndSpeedState::WhenEntered(StateAnimator& animator) {
    // A start time of 0 or more is played as given, and the animator's speed is then left
    // untouched.
    if (_startTime < 0 && !_hadFirstRun) {
        _startTime = TRandom::Range(0.0f, 1.0f);
        // For limits of 0.8 and 1.2, a draw of 0.25 gives a speed of 0.9.
        animator.SetSpeed(_speedMin + TRandom::Range(0.0f, 1.0f) * (_speedMax - _speedMin));
    }
    animator.Play(_stateNameToPlay, _startTime);
    // Zero is no longer below 0, so the next entry skips the draw and plays the state from its
    // beginning.
    _startTime = 0;
}

}  // namespace zemlin
