#include "ui/timers/TimerHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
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

}  // namespace

void TimerHelper::Describe(TypeBuilder<TimerHelper>& type) {
    type.Base<Component>()
        .Field("_background", &TimerHelper::_background)
        .Field("_animatedClock", &TimerHelper::_animatedClock)
        .Field("_clockFrame", &TimerHelper::_clockFrame)
        .Field("_timerTime", &TimerHelper::_timerTime)
        .Field("_timerSpinner", &TimerHelper::_timerSpinner);
}

void TimerHelper::StartTimer(DateTime endTime) {
    _endTime = endTime;
    StartRefreshTimer();
    _timerIsRunning = true;
    RefreshTimerLabels(_endTime - CDateTime::UtcNow());
    AlignBackground();
}

void TimerHelper::StartTimer(Duration timeSpan) {
    StartTimer(CDateTime::UtcNow() + timeSpan);
}

void TimerHelper::StartRefreshTimer() {
    if (!_refreshTimer) {
        _refreshTimer = MakeShared<Timer>(REFRESH_SECONDS, false);
    }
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
        _refreshTimer->intervalElapsed.Remove(this, &TimerHelper::TimerRefreshed);
        onTimerEnded.Raise();
    }
}

void TimerHelper::RefreshTimerLabels(Duration remaining) {
    const std::string text = NicifyTimeString(remaining);
    if (remaining < Duration()) {
        if (_timerTime) {
            _timerTime->SetText(text);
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
    if (!animate && timeExpired) {
        ShowExpiredClock();
    }
}

void TimerHelper::SetAlignment(Pivot alignment) {
    if (alignment == Pivot::Centre || alignment == Pivot::Left || alignment == Pivot::Right) {
        _alignment = alignment;
        if (const Ref<Widget> own = Owner().Get<Widget>()) {
            own->SetPivot(alignment);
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
    _lastTimerLength = _timerTime ? static_cast<int>(_timerTime->Text().size()) : 0;
    const Ref<Widget> own = Owner().Get<Widget>();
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
        _refreshTimer->intervalElapsed.Remove(this, &TimerHelper::TimerRefreshed);
        _refreshTimer->Stop();
    }
}

}  // namespace zemlin
