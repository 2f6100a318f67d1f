/*
 * Runs queued continuations-style actions, each of which reports its end by calling what it was
 * given. A sequential run chains from one action to the next through `RunNext`, a parallel run
 * counts the reports down, and both end in `Finish`.
 */
#include "foundation/frames/ActionQueue.h"

#include "engine/runtime/Shared.h"

namespace zemlin {

void ActionQueue::AddAllActionsFromQueue(const ActionQueue& other) {
    // Goes over a copy, so a queue can be added to itself without growing the deque under the
    // loop.
    for (Action& action : std::deque(other._actions)) {
        AddAction(std::move(action));
    }
}

void ActionQueue::Clear() {
    _actions.clear();
    _running = false;
}

void ActionQueue::RunSequentially(Callback<> callback) {
    if (!std::exchange(_running, true)) {
        RunNext(callback);
    }
}

void ActionQueue::RunParallel(Callback<> callback) {
    if (std::exchange(_running, true)) {
        return;
    }
    // With no action to report back, the countdown would never reach 0.
    if (_actions.empty()) {
        Finish(callback);
        return;
    }
    // `Count()` must be read before the queue is emptied below. With three actions `left` goes 3,
    // 2, 1, 0, and the third report finishes the run.
    const Callback<> countOne = Unowned([self = SharedFrom(this), left = MakeShared<int>(Count()), callback] {
        if (--*left == 0) {
            self->Finish(callback);
        }
    });
    // Emptied first, so an action that adds to the queue leaves this loop alone.
    for (const Action& action : std::exchange(_actions, {})) {
        action(countOne);
    }
}

void ActionQueue::AddAndRunSequentially(Action action) {
    AddAction(std::move(action));
    RunSequentially();
}

void ActionQueue::RunNext(const Callback<>& callback) {
    if (_actions.empty()) {
        Finish(callback);
        return;
    }
    const Action action = std::move(_actions.front());
    // Popped before the call, since an action may finish at once and re-enter `RunNext`.
    _actions.pop_front();
    action(Unowned([self = SharedFrom(this), callback] { self->RunNext(callback); }));
}

void ActionQueue::Finish(const Callback<>& callback) {
    // Cleared first, so the callback can start the queue again.
    _running = false;
    callback();
}

}  // namespace zemlin
