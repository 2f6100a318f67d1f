#pragma once

#include <deque>

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Runs actions that take their time, in turn or all at once. Make one with `MakeShared`: its continuations keep it.
class ActionQueue : public Object {
public:
    /// Is given what to call when it is done.
    using Action = Callback<Callback<>>;

    int Count() const { return static_cast<int>(_actions.size()); }

    void AddAction(Action action) { _actions.push_back(std::move(action)); }
    void AddAllActionsFromQueue(const ActionQueue& other);
    void Clear();

    // While the queue is running these do nothing, and the callback is never called.
    void RunSequentially(Callback<> callback = nullptr);
    void RunParallel(Callback<> callback = nullptr);
    void AddAndRunSequentially(Action action);

private:
    void RunNext(const Callback<>& callback);
    void Finish(const Callback<>& callback);

    std::deque<Action> _actions;
    bool _running = false;
};

}  // namespace zemlin
