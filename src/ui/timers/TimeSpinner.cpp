/*
 * Moves a sprite's fill through the eight steps of SWEEP, over and over, in a single routine.
 * Animate starts or stops it, and _coroutineRunning keeps a second routine from starting beside
 * the first. The current step outlives a stop, while _animate records whether the sweep should run
 * when the component is next enabled.
 */
#include "ui/timers/TimeSpinner.h"

#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "foundation/motion/Easings.h"

namespace zemlin {

ENGINE_REGISTER(TimeSpinner);

namespace {

/// Each position's fill, and whether it fills the other way round; none keeps the way it had.
constexpr struct {
    std::optional<bool> inverted;
    float fill;
} SWEEP[] = {
    {true, 0.25f},  {true, 0.5f},  {std::nullopt, 0.75f}, {true, 1.0f},
    {false, 0.75f}, {false, 0.5f}, {std::nullopt, 0.25f}, {false, 0.0f},
};

}  // namespace

void TimeSpinner::Describe(TypeBuilder<TimeSpinner>& type) {
    type.Base<Component>().Field("_animate", &TimeSpinner::_animate);
}

void TimeSpinner::WhenCreated() {
    _sprite = Owner().Get<Sprite>();
}

void TimeSpinner::WhenEnabled() {
    if (_animate) {
        Animate(true);
    }
}

void TimeSpinner::Animate(bool animateNow) {
    _animate = animateNow;
    if (!animateNow) {
        _routine.Stop();
        _coroutineRunning = false;
        return;
    }
    // On an inactive component only the wish is stored in _animate; WhenEnabled acts on it later.
    if (IsActiveAndEnabled() && !_coroutineRunning) {
        _coroutineRunning = true;
        _routine = StartRoutine(Sweep());
    }
}

Routine TimeSpinner::Sweep() {
    while (_animate) {
        const auto& step = SWEEP[static_cast<int>(_currentState)];
        const float startTime = Time::Real();
        // Starts from the fill actually on show, so a sweep that was stopped halfway goes on
        // without a jump.
        const float from = _sprite ? _sprite->FillAmount() : 0;
        if (_sprite && step.inverted) {
            _sprite->SetFillInverted(*step.inverted);
        }
        // The move takes the first 0.5 s of a step, and the loop further down holds the result
        // until a full second has passed.
        for (float elapsed = 0; elapsed < MOVE_SECONDS; elapsed = Time::Real() - startTime) {
            if (_sprite) {
                _sprite->SetFillAmount(LerpUnclamped(from, step.fill, Easings::QuinticEaseOut(elapsed / MOVE_SECONDS)));
            }
            co_await NextFrame();
        }
        // Frames rarely land on exactly 0.5 s, so the last eased value may fall short; this sets
        // the step's exact fill.
        if (_sprite) {
            _sprite->SetFillAmount(step.fill);
        }
        while (Time::Real() - startTime < STEP_SECONDS) {
            co_await NextFrame();
        }
        // Wraps from the last step to the first: (7 + 1) % 8 is 0.
        _currentState = static_cast<SpinState>((static_cast<int>(_currentState) + 1) % std::size(SWEEP));
    }
    _coroutineRunning = false;
}

}  // namespace zemlin
