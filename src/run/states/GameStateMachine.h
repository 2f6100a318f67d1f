#pragma once

#include "foundation/UsingEngine.h"
#include "run/input/SwipeDir.h"

namespace zemlin {

class StateMachine;

/// The run's state machine, from the menu through the intro and the run to the death. It is built once, with the run
/// controller, and stepped by a scheduler component of its own. A trigger fires the state of the id 100 below it;
/// a trigger that the current state has no way out for changes nothing. Main thread only.
class GameStateMachine {
public:
    static constexpr int MenuStateId = 0;
    static constexpr int EnterPlayStateId = 1;
    static constexpr int RunningStateId = 2;
    static constexpr int HeadstartStateId = 3;
    static constexpr int JetpackStateId = 4;
    static constexpr int PogostickStateId = 5;
    static constexpr int ReturnToCheckpointStateId = 6;
    static constexpr int DieWhenGroundedStateId = 7;
    static constexpr int DeathStateId = 8;

    static constexpr int MenuTriggerId = 100;
    static constexpr int EnterPlayTriggerId = 101;
    static constexpr int RunningTriggerId = 102;
    static constexpr int HeadstartTriggerId = 103;
    static constexpr int JetpackTriggerId = 104;
    static constexpr int PogostickTriggerId = 105;
    static constexpr int ReturnToCheckpointTriggerId = 106;
    static constexpr int DieWhenGroundedTriggerId = 107;
    static constexpr int DeathTriggerId = 108;

    /// Built on first use.
    static StateMachine& Instance();
    /// Builds the machine, once.
    static void GenerateStateMachine();
    /// Enters the menu, once.
    static void Initialize();

    /// Whether the current state plays the run: running, a flight, the pogo stick or the return to a checkpoint.
    static bool IsInGame();

    // Reach the current state only if it is an in-game one; the menu, the intro, the fall and the death drop them.
    static void HandleSwipe(SwipeDir swipeDir);
    static void HandleDoubleTap();
    static void HandleCriticalHit();
};

}  // namespace zemlin
