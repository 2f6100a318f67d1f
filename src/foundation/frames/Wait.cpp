/*
 * Builds a wait by chained calls and runs it as a routine. Each `Config` holds a shared pointer to
 * one `Terms`, so the setters, though const, change the wait for all its copies, even one under
 * way. `Run` polls the condition and the clock each frame, then sets the flags and calls the
 * follow-up action.
 */
#include "foundation/frames/Wait.h"

#include <optional>

#include "engine/platform/Console.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

struct Wait::Config::Terms {
    float Now() const { return timeOption == TimeOption::ScaledTime ? Time::Scaled() : Time::Real(); }

    float time = 0;
    TimeOption timeOption = TimeOption::ScaledTime;
    // Left unset, it does not end the wait; that differs from a condition that answers false.
    std::optional<Condition> whileCondition;  ///< One whose owner has gone answers false, and so ends the wait.
    Condition pauseWhileCondition;
    Callback<> thenInvokeAction;
    Callback<const Config&> thenInvokeActionWithConfig;
    bool didTimeout = false;
    bool isDone = false;
};

Wait::Config::TimeConfig Wait::For(float seconds) {
    return Config().For(seconds);
}

void Wait::Log(std::string_view message) {
    Console::Message("[Wait] " + std::string(message));
}

Wait::Config::Config() : _terms(MakeShared<Terms>()) {}

// Hands back a `TimeConfig`, so the caller has to name the time unit before the chain goes on.
Wait::Config::TimeConfig Wait::Config::For(float seconds) const {
    _terms->time = seconds;
    return TimeConfig(*this);
}

Wait::Config Wait::Config::While(Condition condition) const {
    _terms->whileCondition = std::move(condition);
    return *this;
}

Wait::Config Wait::Config::PauseWhile(Condition condition) const {
    _terms->pauseWhileCondition = std::move(condition);
    return *this;
}

Wait::Config Wait::Config::ThenInvoke(Callback<> action) const {
    _terms->thenInvokeAction = std::move(action);
    return *this;
}

Wait::Config Wait::Config::ThenInvoke(Callback<const Config&> action) const {
    _terms->thenInvokeActionWithConfig = std::move(action);
    return *this;
}

RoutineHandle Wait::Config::StartCoroutine() const {
    return CoroutineUtil::StartCoroutine(WaitCoroutine());
}

RoutineHandle Wait::Config::StartCoroutineOn(Component& host) const {
    return host.StartRoutine(WaitCoroutine());
}

bool Wait::Config::didTimeout() const {
    return _terms->didTimeout;
}

bool Wait::Config::isDone() const {
    return _terms->isDone;
}

// Takes the handle by value: the copy lives in the coroutine's frame and keeps `Terms` alive for
// the reference below, even after the caller's handle has gone.
Routine Wait::Config::Run(Config config) {
    Terms& terms = *config._terms;
    const float start = terms.Now();
    float now = start;
    float paused = 0;
    // Asked before the first frame, so a condition that is already false ends the wait at once,
    // without a time-out.
    while (!terms.whileCondition || (*terms.whileCondition)()) {
        co_await NextFrame();
        // No time-out: only the condition matters, and the pause condition is not asked.
        if (terms.time <= 0) {
            continue;
        }
        const float before = std::exchange(now, terms.Now());
        // The whole step since the last frame counts as paused if the condition holds now.
        paused += terms.pauseWhileCondition() ? now - before : 0;
        // With a limit of 2, a start at 10 and 1 second paused, 13.0 gives exactly 2 and goes on;
        // 13.5 gives 2.5 and times out.
        if (now - start - paused > terms.time) {
            terms.didTimeout = true;
            break;
        }
    }
    // Set before the action is called, so the action can read `isDone()` and `didTimeout()`.
    terms.isDone = true;
    terms.thenInvokeAction ? terms.thenInvokeAction() : terms.thenInvokeActionWithConfig(config);
}

Wait::Config Wait::Config::TimeConfig::In(TimeOption option) const {
    _config._terms->timeOption = option;
    return _config;
}

}  // namespace zemlin
