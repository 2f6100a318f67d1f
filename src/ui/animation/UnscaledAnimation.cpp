/*
 * Steps a clip by hand on unscaled time. StartAnimating readies a ClipPlayer on the same object,
 * registers the clip there under its name and starts Animate, which samples one pose a frame until
 * the clip ends or StopAnimating is called; a looping clip starts over instead.
 */
#include "ui/animation/UnscaledAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(UnscaledAnimation);

void UnscaledAnimation::Describe(TypeBuilder<UnscaledAnimation>& type) {
    type.Base<Component>()
        .Field("_playAutomatically", &UnscaledAnimation::_playAutomatically)
        .Field("_loop", &UnscaledAnimation::_loop)
        .Field("_clip", &UnscaledAnimation::_clip);
}

void UnscaledAnimation::WhenEnabled() {
    if (_playAutomatically) {
        StartAnimating(0);
    }
}

void UnscaledAnimation::WhenDisabled() {
    StopAnimating();
}

void UnscaledAnimation::StartAnimating(float initialPercentageSkip) {
    if (!_running.IsNull()) {  // A finished run counts until it is stopped.
        return;
    }
    if (!_clip) {
        QuexDebug::LogError("AnimationClip was not set, unable to play animation!", this);
        return;
    }
    _animation = Owner().Get<ClipPlayer>();
    if (!_animation) {
        _animation = Owner().Add<ClipPlayer>();
        // A player added here must not start the clip by itself beside the sampling below; one
        // already present keeps its setting.
        _animation->SetPlaysWhenEnabled(false);
    }
    if (!_animation->FindState(_clip->Name())) {
        _animation->AddClip(_clip, _clip->Name());
    }
    _running = StartRoutine(Animate(initialPercentageSkip));
}

void UnscaledAnimation::StopAnimating() {
    _running.Stop();
    // StartAnimating returns early while the handle is not null, so it has to be emptied here.
    _running = {};
}

Routine UnscaledAnimation::Animate(float initialPercentageSkip) {
    const float length = _clip->Length();
    // A skip of 0.25 in a 2 second clip starts at 0.5.
    float time = length * initialPercentageSkip;
    const Ref<ClipState> state = _animation->FindState(_clip->Name());
    while (state) {
        if (time >= length) {
            // The overshoot is dropped: 2.03 in a 2 second clip becomes 0. Without looping the
            // last sampled pose stays.
            time = 0;
            if (!_loop) {
                co_return;
            }
        }
        // Held still and sampled by hand, so that the time scale never reaches it.
        state->SetEnabled(true);
        state->SetWeight(1);
        state->SetSpeed(0);
        state->SetTime(time);
        _animation->Sample();
        co_await NextFrame();
        time += Time::UnscaledDelta();
    }
}

}  // namespace zemlin
