/*
 * Builds the one state machine of the run and passes player input on to it. The first call of
 * Instance makes a scheduler object, the nine states and the transitions from the table; later
 * calls return the same machine. Initialize then enters the menu, a separate step that also
 * happens once. Swipes, double taps and critical hits go to the current state if it derives from
 * InGameState, and are dropped otherwise.
 */
#include "run/states/GameStateMachine.h"

#include "engine/scene/Scene.h"
#include "run/states/ComponentScheduler.h"
#include "run/states/DeathState.h"
#include "run/states/DieWhenGroundedState.h"
#include "run/states/EnterPlayState.h"
#include "run/states/HeadstartState.h"
#include "run/states/JetpackState.h"
#include "run/states/MenuState.h"
#include "run/states/PogostickState.h"
#include "run/states/ReturnToCheckpointState.h"
#include "run/states/RunningState.h"

namespace zemlin {

namespace {

using Machine = GameStateMachine;

// Null until the machine is built, which is what GenerateStateMachine tests. Constant
// initialisation makes it null before any dynamic initialiser can ask for it.
constinit Shared<StateMachine> machine;
constinit bool initialStateEntered = false;

/// Every way from one state to another; there is no other.
const struct {
    // The flights, the pogo stick and the return to a checkpoint lead back only to running or the
    // menu, so a jetpack cannot pass straight into a head start. Death is reached only through
    // DieWhenGrounded, which has no other way out.
    int from;
    int to;
    // The id of the target state plus 100: running is 2, so its trigger is 102.
    int trigger;
} TRANSITIONS[] = {
    {Machine::MenuStateId, Machine::EnterPlayStateId, Machine::EnterPlayTriggerId},
    {Machine::EnterPlayStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::EnterPlayStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::RunningStateId, Machine::HeadstartStateId, Machine::HeadstartTriggerId},
    {Machine::HeadstartStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::HeadstartStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::RunningStateId, Machine::JetpackStateId, Machine::JetpackTriggerId},
    {Machine::JetpackStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::JetpackStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::RunningStateId, Machine::PogostickStateId, Machine::PogostickTriggerId},
    {Machine::PogostickStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::PogostickStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::RunningStateId, Machine::ReturnToCheckpointStateId, Machine::ReturnToCheckpointTriggerId},
    {Machine::ReturnToCheckpointStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::ReturnToCheckpointStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::RunningStateId, Machine::MenuStateId, Machine::MenuTriggerId},
    {Machine::RunningStateId, Machine::DieWhenGroundedStateId, Machine::DieWhenGroundedTriggerId},
    {Machine::DieWhenGroundedStateId, Machine::DeathStateId, Machine::DeathTriggerId},
    {Machine::DeathStateId, Machine::RunningStateId, Machine::RunningTriggerId},
    {Machine::DeathStateId, Machine::MenuStateId, Machine::MenuTriggerId},
};

}  // namespace

StateMachine& GameStateMachine::Instance() {
    GenerateStateMachine();
    return *machine;
}

void GameStateMachine::GenerateStateMachine() {
    if (machine) {
        return;
    }
    // The scheduler component comes first because the machine is constructed with a pointer to it.
    const Ref<ComponentScheduler> scheduler = Scene::Create("StateMachineScheduler").Add<ComponentScheduler>();
    // Assigned before the states are made, so a state constructor that asks for Instance gets this
    // machine, still partly filled, instead of starting a second build.
    machine = MakeShared<StateMachine>(scheduler.Get());
    machine->AddState(MakeShared<MenuState>(MenuStateId));
    machine->AddState(MakeShared<EnterPlayState>(EnterPlayStateId));
    machine->AddState(MakeShared<RunningState>(RunningStateId));
    machine->AddState(MakeShared<HeadstartState>(HeadstartStateId));
    machine->AddState(MakeShared<JetpackState>(JetpackStateId));
    machine->AddState(MakeShared<PogostickState>(PogostickStateId));
    machine->AddState(MakeShared<ReturnToCheckpointState>(ReturnToCheckpointStateId));
    machine->AddState(MakeShared<DieWhenGroundedState>(DieWhenGroundedStateId));
    machine->AddState(MakeShared<DeathState>(DeathStateId));
    for (const auto& [from, to, trigger] : TRANSITIONS) {
        machine->AddTransition(from, to, trigger);
    }
}

void GameStateMachine::Initialize() {
    if (initialStateEntered) {
        return;
    }
    // Set before the menu is entered, so a call of Initialize from within that entry returns at
    // once.
    initialStateEntered = true;
    Instance().EnterInitialState(MenuStateId);
}

bool GameStateMachine::IsInGame() {
    return Instance().IsCurrentState<InGameState>();
}

void GameStateMachine::HandleSwipe(SwipeDir swipeDir) {
    // The shared pointer keeps the state alive for the length of the call, even if the swipe makes
    // the machine change state.
    if (const Shared<InGameState> state = Instance().TryGetCurrentState<InGameState>()) {
        state->HandleSwipe(swipeDir);
    }
}

void GameStateMachine::HandleDoubleTap() {
    if (const Shared<InGameState> state = Instance().TryGetCurrentState<InGameState>()) {
        state->HandleDoubleTap();
    }
}

void GameStateMachine::HandleCriticalHit() {
    if (const Shared<InGameState> state = Instance().TryGetCurrentState<InGameState>()) {
        state->HandleCriticalHit();
    }
}

}  // namespace zemlin
