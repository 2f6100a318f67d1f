#pragma once

// The count that runs before a paused or revived run goes on. It lives on the shared routine runner, so that it
// outlives the screens, and shows through the popup "CountdownPopup", which reads `countdownInSeconds` each frame.
// Main thread only.

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CountdownPopupManager {
public:
    static constexpr float DEFAULT_COUNTDOWN = 3;
    /// How much faster than real time the count runs: 3 "seconds" pass in about 1.71.
    static constexpr float COUNTDOWN_SPEED = 1.75f;

    static CountdownPopupManager& instance() {
        static constinit CountdownPopupManager manager;
        return manager;
    }

    /// Ignored while a count runs. Without an end action, reaching zero unpauses the run.
    void StartCountdown(float seconds, Callback<> endAction = {});
    /// Closes the countdown popup and forgets the count; the end action stays until the next start replaces it.
    void StopCountdown();

    /// Seconds left, as the countdown popup shows them.
    float countdownInSeconds() const { return _countdownInSeconds; }
    /// While the count runs.
    bool isCountdownActive() const { return _isCountdownActive; }
    /// When the count reaches zero, before the end action.
    Event<> onCountdownEnded;

private:
    static Routine CountdownRoutine();
    void TakeStep();
    void CountdownEnded();

    float _countdownInSeconds = 0;
    bool _isCountdownActive = false;
    bool _skippedFirstFrame = false;
    RoutineHandle _countdownRoutine;
    Callback<> _customEndLogic;
};

}  // namespace zemlin
