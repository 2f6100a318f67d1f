#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"

namespace engine {

class RoutinePromise;
struct RoutineTask;

/// What a routine paused for.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, EndOfFixedStep, Seconds, RealSeconds, Number, Nested, Handle };

    Kind kind = Kind::NextFrame;
    float value = 0;  ///< The seconds, or the number that was yielded.
};

constexpr RoutineWait NextFrame() {
    return {RoutineWait::Kind::NextFrame};
}

/// After drawing.
constexpr RoutineWait EndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}

constexpr RoutineWait EndOfFixedStep() {
    return {RoutineWait::Kind::EndOfFixedStep};
}

/// Of scaled time. Always at least a frame.
constexpr RoutineWait Seconds(float seconds) {
    return {RoutineWait::Kind::Seconds, seconds};
}

constexpr RoutineWait RealSeconds(float seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}

/// Refers to a started routine, to wait for it or to stop it. Dropping the handle does not affect the routine.
class RoutineHandle {
public:
    constexpr RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsNull() const { return !_task; }
    /// False once it has ended, thrown or been stopped.
    bool IsRunning() const;
    /// From inside the routine, its current step still finishes. Harmless on a null or finished one.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<RoutineTask> _task;
};

/// Work that spans frames, as a coroutine. It does nothing until a component starts it, another routine awaits it, or
/// it is stepped by hand.
///
///     co_await NextFrame();        co_await EndOfFrame();       co_await EndOfFixedStep();
///     co_await Seconds(0.5f);      co_await RealSeconds(0.5f);  co_await Nested();
///     co_await handle;             co_await AllOf(handles);     co_await load;  // A Shared with IsDone().
///     co_yield 0.5f;               // Waits a frame, and shows the number to whoever steps by hand.
///
/// A routine is a free function, a static function or a member of an `Object`, whose memory it keeps valid. It takes
/// its parameters by value. Anything else does not compile.
class [[nodiscard]] Routine {
public:
    Routine() = default;
    explicit Routine(std::coroutine_handle<RoutinePromise> frame) : _frame(frame) {}
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Runs it to its next wait, whatever it last waited for; false if it ended instead. What it throws comes through.
    /// The routine may be reassigned from inside the step.
    bool Step();
    /// Steps it, and the routines nested in it, to the end.
    void Finish();

    // What the last step stopped at.
    RoutineWait Yielded() const;
    /// Not started yet. Empty unless the wait is of that kind; the next step drops it.
    Routine& Nested();
    const RoutineHandle& Awaited() const;

private:
    std::coroutine_handle<RoutinePromise> _frame;
};

/// Ends when none of them is running.
Routine AllOf(std::vector<RoutineHandle> handles);

template <class Load>
Routine UntilDone(Shared<Load> load);

/// The compiler's side of a `Routine`.
class RoutinePromise {
public:
    RoutinePromise() = default;

    template <std::derived_from<Object> Self, class... Parameters>
    explicit RoutinePromise(Self& self, const Parameters&...) : _self(&self) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always yield_value(float number) { return await_transform({RoutineWait::Kind::Number, number}); }
    std::suspend_always await_transform(RoutineWait wait);
    std::suspend_always await_transform(Routine nested);
    std::suspend_always await_transform(RoutineHandle handle);

    template <class Load>
    std::suspend_always await_transform(Shared<Load> load) {
        return await_transform(UntilDone(std::move(load)));
    }

private:
    friend class Routine;

    Hold _self;
    RoutineWait _wait;
    Routine _nested;
    RoutineHandle _awaited;
    std::exception_ptr _error;
    bool _isStepping = false;
    bool _isAbandoned = false;  ///< Its `Routine` went away during a step, which must now free the frame.
};

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
    static_assert((!std::is_reference_v<Parameters> && ...), "A routine takes its parameters by value.");
    using promise_type = engine::RoutinePromise;
};

// A member function's object arrives as a first parameter of reference type.
template <class Self, class... Parameters>
struct std::coroutine_traits<engine::Routine, Self&, Parameters...> : coroutine_traits<engine::Routine, Parameters...> {
    static_assert(std::is_base_of_v<engine::Object, Self>,
                  "A routine is no lambda, takes its parameters by value, and if it is a member, it is an Object's.");
};

template <class Load>
engine::Routine engine::UntilDone(Shared<Load> load) {
    while (!load->IsDone()) {
        co_await NextFrame();
    }
}
