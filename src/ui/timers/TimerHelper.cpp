/*
 * Counts down to a stored UTC end moment, showing the time left and refitting the row's background
 * when the text changes length. StartTimer stores the end, subscribes to a one-second Timer and
 * draws at once; each tick then goes through TimerRefreshed to RefreshTimerLabels, and a tick past
 * the end raises onTimerEnded. `_timerIsRunning` records that a countdown is wanted: disabling the
 * component stops only the Timer, and enabling it restarts the Timer if the flag is set.
 * SetAlignment, SetTimerText and the icon switches finish in AlignBackground.
 */
#include "ui/timers/TimerHelper.h"

#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pivot.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/Timer.h"
#include "foundation/text/DisplayText.h"
#include "foundation/time/CDateTime.h"
#include "ui/timers/TimeSpinner.h"

namespace zemlin {

ENGINE_REGISTER(TimerHelper);

namespace {

constexpr float REFRESH_SECONDS = 1;
constexpr float EXPIRED_CLOCK_FILL = 0.66f;  ///< Two thirds round: the clock stands still at "late".

/// The pivot that keeps a row's anchored side still; none for an alignment that has no side.
std::optional<Pivot> PivotFor(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Center:
            return Pivot::Centre;
        case HorizontalAlignment::Left:
            return Pivot::Left;
        case HorizontalAlignment::Right:
            return Pivot::Right;
    }
    return std::nullopt;
}

}  // namespace

void TimerHelper::Describe(TypeBuilder<TimerHelper>& type) {
    type.Base<Component>()
        .Field("_background", &TimerHelper::_background)
        .Field("_animatedClock", &TimerHelper::_animatedClock)
        .Field("_clockFrame", &TimerHelper::_clockFrame)
        .Field("_timerTime", &TimerHelper::_timerTime)
        .Field("_timerLayout", &TimerHelper::_timerLayout)
        .Field("_timerSpinner", &TimerHelper::_timerSpinner);
}

void TimerHelper::StartTimer(DateTime endTime) {
    _endTime = endTime;
    StartRefreshTimer();
    _timerIsRunning = true;
    // Draws now instead of a second later. An end that has already passed shows the expired look
    // here, but onTimerEnded waits for the next tick.
    RefreshTimerLabels(_endTime - CDateTime::UtcNow());
    AlignBackground();
}

void TimerHelper::StartTimer(Duration timeSpan) {
    // Turned into an absolute end, so time spent disabled still counts: a 60 second timer disabled
    // for 20 of them comes back with about 40 left.
    StartTimer(CDateTime::UtcNow() + timeSpan);
}

void TimerHelper::StartRefreshTimer() {
    if (!_refreshTimer) {
        _refreshTimer = MakeShared<Timer>(REFRESH_SECONDS, false);
    }
    // A Timer halted by StopInternalTimer is kept and started again here, not replaced.
    if (!_refreshTimer->isRunning()) {
        _refreshTimer->Start();
    }
    // One subscription, however often it is started or shown again.
    _refreshTimer->intervalElapsed.Remove(this, &TimerHelper::TimerRefreshed);
    _refreshTimer->intervalElapsed.Add(this, &TimerHelper::TimerRefreshed);
}

void TimerHelper::TimerRefreshed() {
    const Duration remaining = _endTime - CDateTime::UtcNow();
    RefreshTimerLabels(remaining);
    if (remaining < Duration()) {
        // Unsubscribed before the event is raised: a handler that calls StartTimer subscribes
        // again, and a removal after the event would undo that.
        _refreshTimer->intervalElapsed.Remove(this, &TimerHelper::TimerRefreshed);
        onTimerEnded.Raise();
    }
}

void TimerHelper::RefreshTimerLabels(Duration remaining) {
    const std::string text = NicifyTimeString(remaining);
    // Only a negative remainder is late, as in TimerRefreshed; exactly zero still draws as
    // running.
    if (remaining < Duration()) {
        if (_timerTime) {
            _timerTime->SetText(text);
        }
        if (_timerLayout) {
            _timerLayout->Align(true);
        }
        ShowExpiredClock();
        return;
    }
    if (_timerTime) {
        _timerTime->SetText(text);
    }
    if (_timerSpinner) {
        _timerSpinner->Animate(true);
    }
    // A text as long as the last fitted one leaves the background alone; going from five
    // characters to four refits it.
    if (static_cast<int>(text.size()) != _lastTimerLength) {
        AlignBackground();
    }
}

void TimerHelper::ShowExpiredClock() {
    if (_timerSpinner) {
        _timerSpinner->Animate(false);
    }
    if (_animatedClock) {
        _animatedClock->SetFillAmount(EXPIRED_CLOCK_FILL);
        _animatedClock->SetFillInverted(false);
    }
}

void TimerHelper::StopTimer() {
    if (_timerIsRunning) {
        // Cleared so that WhenEnabled does not revive the countdown; WhenDisabled leaves the flag
        // set for the opposite reason.
        _timerIsRunning = false;
        StopInternalTimer();
    }
    if (_timerSpinner) {
        _timerSpinner->Animate(false);
    }
}

void TimerHelper::StopInternalTimer() {
    if (_refreshTimer) {
        _refreshTimer->Stop();
    }
}

void TimerHelper::AnimateClock(bool animate, bool timeExpired) {
    if (_timerSpinner) {
        _timerSpinner->Animate(animate);
    }
    // With both arguments false the spinner stops and the clock keeps whatever fill it had.
    if (!animate && timeExpired) {
        ShowExpiredClock();
    }
}

void TimerHelper::SetAlignment(HorizontalAlignment alignment) {
    const std::optional<Pivot> pivot = PivotFor(alignment);
    if (_timerLayout) {
        // Stored before AlignBackground runs, which reads it to choose the row's offset.
        _timerLayout->alignment = alignment;
    }
    if (pivot) {
        const Ref<Widget> widgets[] = {Owner().Get<Widget>(),
                                       _timerLayout ? _timerLayout->Owner().Get<Widget>() : Ref<Widget>()};
        for (const Ref<Widget>& widget : widgets) {
            if (widget) {
                widget->SetPivot(*pivot);
            }
        }
    }
    AlignBackground();
}

void TimerHelper::SetTimerColors(Color contentColor, Color backgroundColor) {
    if (_background) {
        _background->SetColor(backgroundColor);
    }
    for (const Ref<Widget>& content :
         {Ref<Widget>(_animatedClock), Ref<Widget>(_clockFrame), Ref<Widget>(_timerTime)}) {
        if (content) {
            content->SetColor(contentColor);
        }
    }
}

void TimerHelper::SetTimerText(std::string_view text) {
    _timerText = text;
    if (_timerTime) {
        _timerTime->SetText(text);
    }
    AlignBackground();
}

void TimerHelper::HideIcon() {
    if (_clockFrame) {
        _clockFrame->Owner().SetActive(false);
    }
    AlignBackground();
}

void TimerHelper::ShowIcon() {
    if (_clockFrame) {
        _clockFrame->Owner().SetActive(true);
    }
    AlignBackground();
}

void TimerHelper::AlignBackground() {
    if (_timerLayout) {
        _timerLayout->Align(true);
    }
    _lastTimerLength = _timerTime ? static_cast<int>(_timerTime->Text().size()) : 0;
    if (_timerLayout) {
        // The layout's margin pads both sides of the background; an edge-aligned row gives half of it back so
        // that its end stays where the timer is anchored.
        const float halfMargin = _timerLayout->autosizeWidgetMargin / 2;
        float x = 0;
        if (_timerLayout->alignment == HorizontalAlignment::Right) {
            x = -halfMargin;
        } else if (_timerLayout->alignment == HorizontalAlignment::Left) {
            x = halfMargin;
        }
        // With a margin of 20 a right-aligned row sits at x = -10, a left-aligned one at 10 and a
        // centred one at 0. The whole local position is replaced, so y and z go back to 0.
        _timerLayout->Node().SetLocalPosition({x, 0, 0});
    }
    const Ref<Widget> own = Owner().Get<Widget>();
    // Copied last, because the layout's Align above is what sizes the background.
    if (own && _background) {
        own->SetWidth(_background->Width());
    }
}

void TimerHelper::WhenEnabled() {
    if (_timerIsRunning) {
        StartRefreshTimer();
    }
}

void TimerHelper::WhenDestroyed() {
    if (_refreshTimer) {
        // The subscription holds `this`, so it must not outlast the component.
        _refreshTimer->intervalElapsed.Remove(this, &TimerHelper::TimerRefreshed);
        _refreshTimer->Stop();
    }
}

}  // namespace zemlin
