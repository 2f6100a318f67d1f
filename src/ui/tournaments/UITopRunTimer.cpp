/*
 * Keeps a label showing how long the held tournament still runs. DoTimer fetches the manager and
 * starts a full refresh, which writes a day count, shows the ended note or arms the clock of the
 * last day. EachFrame then carries that clock on without further calls until the end, where
 * ShowEnded disarms it.
 */
#include "ui/tournaments/UITopRunTimer.h"

#include <cmath>

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/widgets/Label.h"
#include "foundation/time/CDateTime.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunRoot.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/tournaments/TopRunStateHeaders.h"

namespace zemlin {

ENGINE_REGISTER(UITopRunTimer);

void UITopRunTimer::Describe(TypeBuilder<UITopRunTimer>& type) {
    type.Base<Component>()
        .Field("_currentTopRunWeek", &UITopRunTimer::_currentTopRunWeek)
        .Field("_timerLabel", &UITopRunTimer::_timerLabel)
        .Field("_timerLayout", &UITopRunTimer::_timerLayout);
}

void UITopRunTimer::DoTimer() {
    _tournamentManager = TopRunRoot::manager();
    if (_tournamentManager && _tournamentManager->tournament()) {
        SetTextTopRunTimerLabels();
    }
}

void UITopRunTimer::ShowEnded() {
    _lessThanAdayLeft = false;
    SetText(_timerLabel, Strings::Get("TOPRUN_STATE_NEXT_SOON"));
    if (_timerLabel) {
        _timerLabel->SetFontSize(ENDED_FONT_SIZE);
    }
}

void UITopRunTimer::SetTextTopRunTimerLabels() {
    _currentTournament = _tournamentManager->tournament();
    const Duration left = _currentTournament->officialEndTimeUTC() - CDateTime::UtcNow();
    // Part days are dropped: 2.9 days left shows 2, 1.5 shows the single-day text, and 0.9 gives 0
    // and goes to the clock.
    const int days = static_cast<int>(std::trunc(left.InDays()));
    // The sign is read from the seconds, since days truncates towards zero: half a day past the
    // end also gives 0 and would pass for the last day.
    if (left.InSeconds() < 0) {
        ShowEnded();
    } else {
        if (_timerLabel) {
            _timerLabel->SetFontSize(TIMER_FONT_SIZE);
        }
        if (days > 1) {
            SetText(_timerLabel, Format(Strings::Get("TOPRUN_STATE_DAYS_LEFT_FORMAT"), days));
        } else if (days == 1) {
            SetText(_timerLabel, Format(Strings::Get("TOPRUN_STATE_DAYS_LEFT_SINGLE_FORMAT"), 1));
        } else {
            _lessThanAdayLeft = true;
            // Forgets the last second, so that the call below writes the label at once instead of
            // waiting for the second to change.
            _totalSeconds = -1;
            EachFrame();
        }
    }
    SetText(_currentTopRunWeek, Format(Strings::Get("TOPRUN_WEEK_TITLE"), _currentTournament->sequenceId()));
    Align(_timerLayout);
}

void UITopRunTimer::EachFrame() {
    if (!_lessThanAdayLeft || !_currentTournament) {
        return;
    }
    const Duration left = _currentTournament->officialEndTimeUTC() - CDateTime::UtcNow();
    const auto seconds = static_cast<int>(std::trunc(left.InSeconds()));
    if (seconds == _totalSeconds) {
        return;
    }
    _totalSeconds = seconds;
    // Truncation makes 0.4 seconds left a 0, so the note can appear just under a second early.
    if (seconds <= 0) {
        ShowEnded();
        Align(_timerLayout);
        return;
    }
    SetText(_timerLabel, TopRunNormalStateHelper::GetTimeLeftFormatted(left));
}

}  // namespace zemlin
