#pragma once

#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Stops both timers, then times what is still ahead of the window: its start, its end.
void StartAvailabilityTimers(DateTime start, DateTime expiry, Callback<> started, Callback<> expired,
                             RoutineHandle& startTimer, RoutineHandle& endTimer);
/// Raises `event` to the handlers it has now, whenever it is called.
Callback<> RaiseLater(const Event<>& event);
/// Waits two frames, then calls `handler`, if any, once `timeLeft` real seconds have passed.
Routine AvailabilityTimer(float timeLeft, Callback<> handler);

/// The offer of a limited character: which character its popup presents, and the window in which it can be had.
class LimitedCharacterPopupManager {
public:
    static LimitedCharacterPopupManager& Instance();
    /// Once: restarts the timers on every resume.
    void Initialize();

    /// The debug character while that switch is on.
    CharacterId currentCharacter() const;
    void SetCurrentCharacter(CharacterId character) { _currentCharacter = character; }
    /// Strictly after the character's start and strictly before its expiry.
    bool IsCharacterAvailable() const;
    /// An owned character is offered no more.
    bool ShouldButtonBeVisible() const;
    /// The comeback event of a limited character is on, and its character is the one the models show.
    static bool CurrentlyShownCharacterMatchesEventItem();

    void StartTimer();

    int currentThemeIndex = 0;  ///< 0 for the default outfit, else the outfit's number.

    static inline constinit Event<> OnLimitedCharacterStartedHandler;
    static inline constinit Event<> OnLimitedCharacterExpiredHandler;

private:
    CharacterId _currentCharacter = CharacterId::buenosAiresCharacter01;
    bool _isInitialized = false;
    RoutineHandle _startTimerCoroutine;
    RoutineHandle _endTimerCoroutine;
};

}  // namespace zemlin
