#pragma once

#include "foundation/states/StateMachine.h"
#include "run/input/SwipeDir.h"

namespace zemlin {

class Character;
class Game;

/// The base of the states that play the run: running, the flights, the pogo stick and the return to a checkpoint.
/// Only these take the player's swipes, double taps and critical hits; the base ignores them, and counts the metres
/// each frame.
class InGameState : public State {
public:
    /// World units of forward travel over which a lane change on foot completes.
    static constexpr float CharacterChangeTrackLength = 30;

    explicit InGameState(int id);

    virtual void HandleSwipe(SwipeDir /*swipeDir*/) {}
    virtual void HandleCriticalHit() {}
    virtual void HandleDoubleTap() {}

    void OnUpdate() override;

protected:
    // The scene's, looked up when used, since the machine may be built before the game scene is.
    static Game& TheGame();
    static Character& TheCharacter();
    /// The runner's trigger capsule, which meets obstacles and pickups.
    static bool RunnerTriggerEnabled();
    static void SetRunnerTriggerEnabled(bool enabled);
    /// Whether the runner's controller is seen by the rest of the world; off while it flies or rides the pogo stick.
    static void SetRunnerDetectsCollisions(bool detect);
};

}  // namespace zemlin
