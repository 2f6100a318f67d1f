#pragma once

#include <unordered_map>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class State : public Object {
public:
    explicit State(int id) : _id(id) {}

    /// Its key in the machine.
    int Id() const { return _id; }

    /// The initial state comes from itself.
    virtual void Enter(State& /*from*/) {}
    virtual void Leave(State& /*to*/) {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

private:
    int _id;
};

class IScheduler {
public:
    virtual ~IScheduler() = default;

    virtual void RegisterUpdateHandler(Callback<> handler) = 0;
    virtual void RegisterLateUpdateHandler(Callback<> handler) = 0;
};

/// A synchronous state machine. Nothing is queued: a trigger fired from `Enter` leaves the new state at once, and one
/// fired from `Leave` is handled against the state that is being left.
class StateMachine : public Object {
public:
    struct Trigger {
        void Set() const { OnTriggered.Raise(*this); }

        int Id = 0;
        Event<const Trigger&> OnTriggered;
    };

    /// Matches by the identity of its parts, not by their ids.
    struct Transition {
        Shared<State> From;
        Shared<State> To;
        Shared<StateMachine::Trigger> Trigger;
    };

    /// Without a scheduler it is never stepped.
    explicit StateMachine(IScheduler* scheduler = nullptr);

    /// Throws if the id is taken.
    void AddState(Shared<State> state);
    /// None if it is of another type; an unknown id is logged too.
    template <class T = State>
    Shared<T> GetState(int id) const {
        return FindState(id).As<T>();
    }

    /// Of several from one state on one trigger, the first wins. One with a missing state never fires.
    void AddTransition(int fromId, int toId, int triggerId);
    void AddTransition(Shared<State> from, Shared<State> to, Shared<Trigger> trigger);
    /// A new trigger is only stored once a transition uses it.
    Shared<Trigger> GetOrAddTrigger(int id) const;

    /// Does nothing once it has succeeded.
    void EnterInitialState(int id);
    void ActivateTrigger(int id);

    Shared<State> CurrentState() const { return _currentState; }
    template <class T>
    bool IsCurrentState() const {
        return dynamic_cast<T*>(_currentState.Get()) != nullptr;
    }
    template <class T>
    Shared<T> TryGetCurrentState() const {
        return _currentState.As<T>();
    }

    void OnUpdate();
    void OnLateUpdate();

private:
    Shared<State> FindState(int id) const;
    void Trigger_OnTriggered(const Trigger& trigger);

    std::unordered_map<int, Shared<State>> _states;
    std::vector<Transition> _transitions;
    std::unordered_map<int, Shared<Trigger>> _triggers;
    Shared<State> _currentState;
    bool _initialStateEntered = false;
};

}  // namespace zemlin
