/*
 * Drives a three-state machine and checks the order in which states are left and entered.
 * NotingState appends each move to the shared diary, and a callback planted in a state fires a
 * further trigger in the middle of a transition.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Errors.h"
#include "foundation/states/StateMachine.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

std::string diary;

struct NotingState : State {
    using State::State;

    void Enter(State& from) override {
        diary += std::to_string(from.Id()) + ">" + std::to_string(Id()) + " ";
        // The callback is emptied before it runs, so it fires once even if it re-enters this
        // state. An empty one is called too and must do nothing.
        std::exchange(onEnter, nullptr)();
    }
    void Leave(State&) override {
        diary += "-" + std::to_string(Id()) + " ";
        std::exchange(onLeave, nullptr)();
    }

    Callback<> onEnter;
    Callback<> onLeave;
};

enum Triggers { NEXT, ASIDE };

class Machine : public testing::Test {
protected:
    Machine() {
        for (int id = 1; id <= 3; ++id) {
            machine.AddState(MakeShared<NotingState>(id));
        }
        machine.AddTransition(1, 2, NEXT);
        machine.AddTransition(1, 3, NEXT);
        machine.AddTransition(2, 3, NEXT);
        machine.AddTransition(1, 3, ASIDE);
    }

    Callback<> Firing(int trigger) {
        return Unowned([this, trigger] { machine.ActivateTrigger(trigger); });
    }

    StateMachine machine;
};

TEST_F(Machine, TakesTheFirstTransitionThatAppliesAndChainsFromEnter) {
    machine.ActivateTrigger(NEXT);
    machine.EnterInitialState(1);
    // A second initial state is ignored, as was the trigger before there was a current state.
    machine.EnterInitialState(2);
    machine.GetState<NotingState>(2)->onEnter = Firing(NEXT);
    machine.ActivateTrigger(NEXT);
    machine.ActivateTrigger(ASIDE);
    EXPECT_EQ(diary, "1>1 -1 1>2 -2 2>3 ");
    EXPECT_EQ(machine.CurrentState()->Id(), 3);
}

TEST_F(Machine, ATriggerFromLeaveIsOverruledByTheOuterTransition) {
    machine.EnterInitialState(1);
    machine.GetState<NotingState>(1)->onLeave = Firing(ASIDE);
    machine.ActivateTrigger(NEXT);
    // The inner ASIDE leaves 1 again and enters 3. The outer NEXT then resumes with its own source
    // and target, giving 1>2.
    EXPECT_EQ(diary, "1>1 -1 -1 1>3 1>2 ");
}

TEST_F(Machine, ReportsUnknownIds) {
    CapturedConsole console;
    machine.EnterInitialState(9);
    machine.ActivateTrigger(7);
    EXPECT_THAT(console.Texts(ConsoleKind::Error),
                testing::ElementsAre("No state was found for id 9", "No trigger was found for id 7"));
    EXPECT_THROW(machine.AddState(MakeShared<State>(1)), ArgumentError);
}

}  // namespace
}  // namespace zemlin
