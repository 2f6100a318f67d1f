#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
#include "foundation/values/Variable.h"
#include "run/game/SpeedInfo.h"

namespace engine {
class CapsuleController;
}

namespace zemlin {

class CharacterModifierCollection;
class CharacterModifierCollectionChangedEventArgs;

/// The run controller: it wires the run when the game scene is made, keeps its clocks and speed, routes the player's
/// input to the current game state, and starts, ends, revives and pauses runs.
// TODO(run): wire the run, keep its clocks and speed, and route input to the game states
class Game : public Component {
public:
    /// Found in the scene on first use; none before the game scene is loaded.
    static Ref<Game> Instance();
    /// Whether `Instance` has found the controller; never searches.
    static bool IsInstantiated();

    /// A run has started.
    static inline Event<> OnGameStarted;
    /// A run has ended and the menu is entered.
    static inline Event<> OnGameEnded;
    /// Every change of the run's power-ups, passed on as the collection raised it.
    static inline Event<CharacterModifierCollection&, const CharacterModifierCollectionChangedEventArgs&>
        OnCharacterModifierCollectionChanged;
    // TODO(run): raise it as the last step of entering the menu
    /// The menu is shown, before and between runs.
    static inline Event<> OnMenuScreenShown;

    /// The run's seeded generator, which the track draws from.
    QuexRandom& RandomGenerator() { return _randomGenerator; }

    /// The runner's physics capsule; none before the game scene is loaded.
    static Ref<CapsuleController> Charactercontroller();

    /// World units per second that the runner moves forward.
    float CurrentSpeed() const { return _currentSpeed; }
    void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
    /// The current speed over the configured minimum.
    float CurrentSpeedNormalized() const;

    /// A crash: a board takes it, the tutorial goes back to its checkpoint, or the run ends.
    void Die();

    /// Lets the guard chase again, after an alternate route.
    void EnableEnemy() {
        // TODO(run): switch the guard back on and put it behind the runner
    }

    bool IsPaused() const { return _isPaused; }
    /// Stops time, or gives it back its in-game scale.
    void TriggerPause(bool pauseGame);

    /// In a head start or a jetpack flight.
    bool IsInJetpackMode() const;
    /// On the pogo stick.
    bool IsInPogostickMode() const;
    /// Super sneakers are active.
    // TODO(run): ask the run's power-ups
    bool HasSuperSneakers() const { return false; }
    /// During the short wait between a second stumble and the death that it causes.
    bool isInStumbleDeathSequence() const { return _isInStumbleDeathSequence; }

    /// From the start of a run until the menu is entered again.
    Variable<bool> IsInGame{false};
    /// A crash has ended the run; not on the tutorial track, nor when a hoverboard took the crash.
    bool isDead = false;

    /// The tutorial has not been completed when this run started.
    bool IsRunningOnTutorialTrack = false;
    /// The speed at the last obstacle that the runner hit, for the crash's analytics.
    float SpeedAtLastObstacleHit = 0;
    /// The range that the level speed ramps across.
    SpeedInfo currentSpeedInfo;

    Event<bool /*isPaused*/> OnPauseChange;
    /// The runner has a new model.
    Event<> OnCharacterModelRecreated;
    /// While the menu state is entered, after the menu camera is set.
    Event<> OnStageMenuSequence;
    /// A new run begins.
    Event<> OnIntroRun;
    /// The death fall has ended.
    Event<> OnEndStumbleDeathSequence;

    /// The runner was revived and the run goes on.
    static inline Event<> OnGameRevived;

    /// Seconds of scaled time in the run, across revives.
    float ElapsedGameDuration() const { return 0; }  // TODO(run): the run's clocks
    /// Seconds on the clock that the speed ramp follows.
    float OffsetGameStartTime() const { return 0; }  // TODO(run): the ramp clock
    /// Units a second, on the ramp at that time.
    float GetSpeedAtTime(float /*time*/) const { return 110; }  // TODO(run): the speed ramp
    /// Seconds until the runner covers that distance at its current speed.
    float EvaluatePlayerDistanceTravelTime(float distance) const { return distance / 110; }  // TODO(run): current speed

private:
    float _currentSpeed = 0;
    bool _isPaused = false;
    bool _isInStumbleDeathSequence = false;
    QuexRandom _randomGenerator;
};

}  // namespace zemlin
