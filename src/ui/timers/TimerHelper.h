#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/layout/HorizontalLayout.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace zemlin {

class Timer;
class TimeSpinner;

/// The countdown that offers, events and challenges show: the time left, a ticking clock, and a background that fits
/// the text. It raises `onTimerEnded` once the end has passed.
class TimerHelper : public Component {
public:
    static void Describe(TypeBuilder<TimerHelper>& type);

    Event<> onTimerEnded;

    /// To a moment in UTC.
    void StartTimer(DateTime endTime);
    /// For that long from now.
    void StartTimer(Duration timeSpan);
    void StopTimer();
    void StopInternalTimer();
    void AnimateClock(bool animate, bool timeExpired);
    void SetAlignment(HorizontalAlignment alignment);
    void SetTimerColors(Color contentColor, Color backgroundColor);
    /// A fixed text in place of the time.
    void SetTimerText(std::string_view text);
    void HideIcon();
    void ShowIcon();
    void AlignBackground();

    bool IsRunning() const { return _timerIsRunning; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopInternalTimer(); }
    void WhenDestroyed() override;

    void StartRefreshTimer();
    void TimerRefreshed();
    void RefreshTimerLabels(Duration remaining);
    void ShowExpiredClock();

    Ref<Sprite> _background;
    Ref<Sprite> _animatedClock;
    Ref<Sprite> _clockFrame;
    Ref<Label> _timerTime;
    Ref<HorizontalLayout> _timerLayout;  ///< Lays out the clock and label and sizes the background to them.
    Ref<TimeSpinner> _timerSpinner;
    DateTime _endTime;
    int _lastTimerLength = 0;  ///< Characters of the label when the background was last fitted.
    Shared<Timer> _refreshTimer;
    bool _timerIsRunning = false;
    std::string _timerText;
};

}  // namespace zemlin
