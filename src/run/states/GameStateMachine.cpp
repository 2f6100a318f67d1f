#include "run/states/GameStateMachine.h"

#include "engine/runtime/FirstUse.h"
#include "run/states/InGameState.h"

namespace zemlin {

namespace {

// TODO(run): build the nine states and their triggers on a scheduler of their own
constinit FirstUse<StateMachine> machine;

}  // namespace

StateMachine& GameStateMachine::Instance() {
    return *machine;
}

void GameStateMachine::HandleSwipe(SwipeDir swipeDir) {
    if (const Shared<InGameState> state = Instance().TryGetCurrentState<InGameState>()) {
        state->HandleSwipe(swipeDir);
    }
}

void GameStateMachine::HandleDoubleTap() {
    if (const Shared<InGameState> state = Instance().TryGetCurrentState<InGameState>()) {
        state->HandleDoubleTap();
    }
}

}  // namespace zemlin
