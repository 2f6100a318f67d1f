#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class IManager;
class ITournament;
class Layout;

/// The week's title and the time left of the tournament: days while more than one is left, then a clock that
/// counts down by the second, and "soon" once it has ended.
class UITopRunTimer : public Component {
public:
    static void Describe(TypeBuilder<UITopRunTimer>& type);

    /// Font sizes of the timer: the countdown, and the note once it has run out.
    static constexpr int TIMER_FONT_SIZE = 24;
    static constexpr int ENDED_FONT_SIZE = 15;

    /// Writes the labels for the tournament that the client holds, if any.
    void DoTimer();

private:
    void EachFrame() override;
    void SetTextTopRunTimerLabels();
    void ShowEnded();

    Ref<Label> _currentTopRunWeek;
    Ref<Label> _timerLabel;
    Ref<Layout> _timerLayout;
    bool _lessThanAdayLeft = false;
    int _totalSeconds = -1;  ///< The last whole second shown.
    Shared<IManager> _tournamentManager;
    Shared<ITournament> _currentTournament;
};

}  // namespace zemlin
