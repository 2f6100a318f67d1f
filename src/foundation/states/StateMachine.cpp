/*
 * Keeps states by id and moves between them when a trigger is raised, all within the call that
 * raises it. Adding a transition subscribes the machine to its trigger, and the handler then looks
 * for a transition that starts at the current state. States must be added before a transition
 * names them by id, and updates reach the current state only once EnterInitialState has succeeded.
 */
#include "foundation/states/StateMachine.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

StateMachine::StateMachine(IScheduler* scheduler) {
    if (scheduler) {
        scheduler->RegisterUpdateHandler({this, &StateMachine::OnUpdate});
        scheduler->RegisterLateUpdateHandler({this, &StateMachine::OnLateUpdate});
    }
}

void StateMachine::AddState(Shared<State> state) {
    // On a taken id, emplace leaves the stored state in place and returns false.
    if (!_states.emplace(state->Id(), state).second) {
        throw ArgumentError(Format("A state with the id {0} has already been added.", state->Id()), "state");
    }
}

void StateMachine::AddTransition(int fromId, int toId, int triggerId) {
    const Shared<State> from = FindState(fromId);
    AddTransition(from, FindState(toId), GetOrAddTrigger(triggerId));
}

void StateMachine::AddTransition(Shared<State> from, Shared<State> to, Shared<Trigger> trigger) {
    // Keeping null states out matters: before the initial state is entered _currentState is null
    // and would match a null From.
    if (from && to) {
        _transitions.push_back({from, to, trigger});
    }
    // Subscribes only when the id is new. A second subscription would run the handler twice per
    // firing, and the second run could move on from the state just entered.
    if (_triggers.emplace(trigger->Id, trigger).second) {
        trigger->OnTriggered.Add(this, &StateMachine::Trigger_OnTriggered);
    }
}

Shared<StateMachine::Trigger> StateMachine::GetOrAddTrigger(int id) const {
    return _triggers.contains(id) ? _triggers.at(id) : MakeShared<Trigger>(id);
}

void StateMachine::EnterInitialState(int id) {
    if (_initialStateEntered) {
        return;
    }
    _currentState = FindState(id);
    if (_currentState) {
        _currentState->Enter(*_currentState);
        // Set only on success, so after an unknown id the call can be repeated with another.
        _initialStateEntered = true;
    }
}

void StateMachine::ActivateTrigger(int id) {
    if (_triggers.contains(id)) {
        _triggers.at(id)->Set();
    } else {
        QuexDebug::LogErrorFormat("No trigger was found for id {0}", id);
    }
}

void StateMachine::OnUpdate() {
    if (_initialStateEntered) {
        _currentState->OnUpdate();
    }
}

void StateMachine::OnLateUpdate() {
    if (_initialStateEntered) {
        _currentState->OnLateUpdate();
    }
}

Shared<State> StateMachine::FindState(int id) const {
    if (!_states.contains(id)) {
        QuexDebug::LogErrorFormat("No state was found for id {0}", id);
        return nullptr;
    }
    return _states.at(id);
}

void StateMachine::Trigger_OnTriggered(const Trigger& trigger) {
    const auto match = std::ranges::find_if(_transitions, [&](const Transition& transition) {
        return transition.From == _currentState && transition.Trigger.Get() == &trigger;
    });
    if (match == _transitions.end()) {
        return;
    }
    // Copied because Leave or Enter may add transitions, and the vector could then reallocate and
    // invalidate the iterator.
    const Transition transition = *match;
    transition.From->Leave(*transition.To);
    // Has to come before Enter, since a trigger fired in there is matched against _currentState.
    _currentState = transition.To;
    transition.To->Enter(*transition.From);
}

}  // namespace zemlin
