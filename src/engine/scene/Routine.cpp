/*
 * Runs coroutines one step at a time. Each co_await stores in the promise what it waits for, and
 * whoever called Step reads that back to decide when to step again. The Routine owns the frame,
 * except when it goes away during a step, which then frees the frame itself.
 */
#include "engine/scene/Routine.h"

#include "engine/runtime/Errors.h"

namespace engine {

Routine::~Routine() {
    // A frame must not be destroyed while it is running, so it is only marked here.
    if (_frame && _frame.promise()._isStepping) {
        _frame.promise()._isAbandoned = true;
    } else if (_frame) {
        _frame.destroy();
    }
}

bool Routine::Step() {
    const auto frame = _frame;  // `this` may not outlive the step.
    if (!frame || frame.done()) {
        return false;
    }
    RoutinePromise& promise = frame.promise();
    if (promise._isStepping) {
        throw InvalidOperationError("A routine was stepped from inside itself.");
    }
    promise._nested = {};
    promise._awaited = {};
    promise._isStepping = true;
    frame.resume();
    promise._isStepping = false;

    // Error and outcome are both read out before the frame, and the promise in it, may be
    // destroyed.
    const std::exception_ptr error = std::exchange(promise._error, nullptr);
    const bool goesOn = !frame.done() && !promise._isAbandoned;
    if (promise._isAbandoned) {
        frame.destroy();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return goesOn;
}

void Routine::Finish() {
    while (Step()) {
        // After any other kind of wait the nested routine is empty, and this returns at once.
        Nested().Finish();
    }
}

RoutineWait Routine::Yielded() const {
    return _frame.promise()._wait;
}

Routine& Routine::Nested() {
    return _frame.promise()._nested;
}

const RoutineHandle& Routine::Awaited() const {
    return _frame.promise()._awaited;
}

Routine AllOf(std::vector<RoutineHandle> handles) {
    // Waiting for them in turn is enough: those that end meanwhile are skipped.
    for (const RoutineHandle& handle : handles) {
        if (handle.IsRunning()) {
            co_await handle;
        }
    }
}

std::suspend_always RoutinePromise::await_transform(RoutineWait wait) {
    _wait = wait;
    return {};
}

std::suspend_always RoutinePromise::await_transform(Routine nested) {
    _nested = std::move(nested);
    // An empty routine has nothing to step, so it counts as a wait for the next frame.
    return await_transform({_nested ? RoutineWait::Kind::Nested : RoutineWait::Kind::NextFrame});
}

std::suspend_always RoutinePromise::await_transform(RoutineHandle handle) {
    _awaited = std::move(handle);
    return await_transform({_awaited.IsRunning() ? RoutineWait::Kind::Handle : RoutineWait::Kind::NextFrame});
}

}  // namespace engine
