/*
 * Moves a progress between 0 and 1 by each frame's unscaled time, eases it, and hands the result
 * to the subclass through `Apply`. `Restart` and `Begin` set the state that `EachFrame` then
 * advances, and every change of progress passes through `MoveTo`. The direction's sign decides
 * which end counts as the finish.
 */
#include "engine/widgets/tweens/Tween.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

float Eased(Easing easing, float t) {
    constexpr float OVERSHOOT = 1.7f;  // About a tenth past the end.
    constexpr float BOUNCE_TURNS = 2.5f;
    const float rest = 1 - t;
    switch (easing) {
        case Easing::In:
            return t * t;
        case Easing::Out:
            return 1 - rest * rest;
        case Easing::InOut:
            return SmoothStep(0, 1, t);
        case Easing::Overshoot:
            // Above 1 while `rest` is under 1.7 / 2.7, so from `t` of about 0.37, with its peak
            // near 1.1 at `t` = 0.58.
            return 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest);
        case Easing::Bounce:
            // Touches 1 where `t * t * 2.5` is 0.5, 1.5 and 2.5: at `t` near 0.45, 0.77 and 1.
            return 1 - rest * std::abs(std::cos(t * t * BOUNCE_TURNS * PI));
        case Easing::Linear:
            break;
    }
    return t;
}

void Tween::Describe(TypeBuilder<Tween>& type) {
    type.Base<Component>()
        .Field("duration", &Tween::duration)
        .Field("delay", &Tween::delay)
        .Field("easing", &Tween::easing)
        .Field("repeats", &Tween::repeats)
        .Handler("PlayForward", &Tween::PlayForward)
        .Handler("PlayReverse", &Tween::PlayReverse)
        .Handler("Restart", &Tween::Restart);
}

void Tween::Restart() {
    _waited = 0;
    MoveTo(0);
    Play(1);
}

void Tween::Begin(float seconds) {
    OnFinished.Clear();
    duration = seconds;
    delay = 0;
    easing = Easing::Linear;
    repeats = TweenRepeat::Once;
    if (seconds > 0) {
        Restart();
    } else {
        SetEnabled(false);
        MoveTo(1);
    }
}

void Tween::EachFrame() {
    const float waitedBefore = std::exchange(_waited, _waited + Time::UnscaledDelta());
    if (_waited < delay) {
        return;
    }
    // Only time past the delay counts: with a delay of 0.5, 0.4 waited and a frame of 0.2, it
    // moves by 0.1 seconds. `_waited` then rests at the delay, so later frames count whole.
    const float elapsed = _waited - std::max(waitedBefore, delay);
    _waited = delay;
    const float progress = duration > 0 ? _progress + _direction * elapsed / duration : _direction;
    const bool isAtEnd = _direction > 0 ? progress >= 1 : progress <= 0;

    if (!isAtEnd) {
        MoveTo(progress);
    } else if (repeats == TweenRepeat::Loop && duration > 0) {
        MoveTo(Repeat(progress, 1));
    } else if (repeats == TweenRepeat::PingPong) {
        // An overrun is folded back: 1.2 going forward becomes 0.8 going back.
        _direction = -_direction;
        MoveTo(PingPong(progress, 1));
    } else {
        // Disabled before the handlers run, so that one which plays it again is not undone.
        SetEnabled(false);
        MoveTo(Clamp01(progress));
        OnFinished.Raise();
    }
}

void Tween::Play(float direction) {
    _direction = direction;
    SetEnabled(true);
}

void Tween::MoveTo(float progress) {
    _progress = progress;
    Apply(Eased(easing, progress));
}

}  // namespace engine
