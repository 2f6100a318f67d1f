#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"
#include "run/game/SpeedInfo.h"

namespace zemlin {

/// The run controller: it wires the run when the game scene is made, keeps its clocks and speed, routes the player's
/// input to the current game state, and starts, ends, revives and pauses runs.
// TODO(run): wire the run, keep its clocks and speed, and route input to the game states
class Game : public Component {
public:
    /// Found in the scene on first use; none before the game scene is loaded.
    static Ref<Game> Instance();

    /// A run has started.
    static inline Event<> OnGameStarted;
    /// A run has ended and the menu is entered.
    static inline Event<> OnGameEnded;

    bool IsPaused() const { return _isPaused; }
    /// Stops time, or gives it back its in-game scale.
    void TriggerPause(bool pauseGame);

    /// In a head start or a jetpack flight.
    bool IsInJetpackMode() const;
    /// On the pogo stick.
    bool IsInPogostickMode() const;
    /// During the short wait between a second stumble and the death that it causes.
    bool isInStumbleDeathSequence() const { return _isInStumbleDeathSequence; }

    /// From the start of a run until the menu is entered again.
    Variable<bool> IsInGame{false};
    /// A crash has ended the run; not on the tutorial track, nor when a hoverboard took the crash.
    bool isDead = false;

    Event<bool /*isPaused*/> OnPauseChange;
    /// While the menu state is entered, after the menu camera is set.
    Event<> OnStageMenuSequence;

    /// The forward speed that the runner moves at, in units a second.
    float CurrentSpeed() const { return __currentSpeed; }  // TODO(run): the speed that the running state sets

    /// The range that the level speed ramps across; only speed boards change it.
    SpeedInfo currentSpeedInfo;

private:
    bool _isPaused = false;
    bool _isInStumbleDeathSequence = false;
    float __currentSpeed = 0;
};

}  // namespace zemlin
