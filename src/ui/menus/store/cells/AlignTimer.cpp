/*
 * Turns a time left into text and re-centres the row only when the number from UnitShown differs
 * from the one saved at the last redraw. Calls in between return before touching the label or the
 * layout, so calling each frame costs little.
 */
#include "ui/menus/store/cells/AlignTimer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/DisplayText.h"
#include "ui/layout/Layout.h"

namespace zemlin {

ENGINE_REGISTER(AlignTimer);

namespace {
constexpr int TIME_PADDING = 2;  ///< Units between the clock and the text.
}

void AlignTimer::Describe(TypeBuilder<AlignTimer>& type) {
    type.Base<Component>()
        .Field("_timeLabel", &AlignTimer::_timeLabel)
        .Field("_timeLayout", &AlignTimer::_timeLayout)
        .Field("_clock", &AlignTimer::_clock)
        .Field("_clockFrame", &AlignTimer::_clockFrame);
}

// Compares by whole totals, not by the parts: 1 day 3 hours gives 27, and 2 hours 5 minutes gives
// 125.
int AlignTimer::UnitShown(Duration timeLeft) {
    if (timeLeft.DaysPart() >= 1) {
        return static_cast<int>(timeLeft.InHours());
    }
    if (timeLeft.HoursPart() >= 1) {
        return static_cast<int>(timeLeft.InMinutes());
    }
    return static_cast<int>(timeLeft.InSeconds());
}

void AlignTimer::SetTimeRemaining(Duration timeLeft) {
    const int unit = UnitShown(timeLeft);
    // The saved value starts at -1, so the first call draws even with zero seconds left.
    if (unit != _savedTime) {
        _savedTime = unit;
        _shouldAlignTime = true;
    }
    if (!_shouldAlignTime) {
        return;
    }
    if (_timeLabel) {
        _timeLabel->SetText(NicifyTimeString(timeLeft));
    }
    if (_timeLayout) {
        _timeLayout->padding = TIME_PADDING;
        _timeLayout->Align(true);
    }
    _shouldAlignTime = false;
}

void AlignTimer::SetTimerColor(Color color) {
    if (_timeLabel) {
        _timeLabel->SetColor(color);
    }
    if (_clock) {
        _clock->SetColor(color);
    }
    if (_clockFrame) {
        _clockFrame->SetColor(color);
    }
}

}  // namespace zemlin
