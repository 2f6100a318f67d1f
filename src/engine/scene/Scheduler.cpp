/*
 * Runs routines and delayed calls from one shared Schedule, at set points of a frame. Start runs a
 * routine at once up to its first wait, which BeginWait records; a later pass resumes it when its
 * test finds that wait over. Routine code may start or stop others during a pass, so the loops go
 * by index, stopped tasks are only marked, and RunAtEndOfFrame takes them off the list.
 */
#include "engine/scene/Scheduler.h"

#include <string>

#include "engine/runtime/FirstUse.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Guarded.h"

namespace engine {

using Kind = RoutineWait::Kind;

/// A started routine, with those nested in it.
struct RoutineTask {
    void Resume();
    void Stop();
    bool Advance(Routine& current);
    void BeginWait(const Routine& current);
    bool IsDue() const;

    Routine routine;
    ObjectHandle host;
    std::string name;

    Kind waitKind = Kind::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double deadline = 0;
    RoutineHandle awaited;

    bool isOver = false;
    bool isResuming = false;
};

namespace {

struct DelayedCall {
    ObjectHandle host;  ///< Null once it has been made or cancelled.
    std::string name;
    std::int64_t askedInFrame = 0;
    double deadline = 0;
    Callback<> callback;
};

struct Schedule {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::vector<DelayedCall> calls;
};

constinit FirstUse<Schedule> schedule;

template <class Entry>
bool Matches(const Entry& entry, const Component& host, Scheduler::NameFilter name) {
    return entry.host == host.Handle() && (!name || entry.name == *name);
}

/// Leaves out routines started meanwhile. Answers whether any was resumed.
template <class Test>
bool ResumeThose(const Test& isReady) {
    auto& tasks = schedule->tasks;
    bool resumedAny = false;
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        // The reference survives growth of the list during Resume, since the list holds pointers
        // to the tasks.
        RoutineTask& task = *tasks[index];
        if (!task.isOver && isReady(task)) {
            task.Resume();
            resumedAny = true;
        }
    }
    return resumedAny;
}

bool IsReleased(const RoutineTask& task) {
    return task.waitKind == Kind::Handle && !task.awaited.IsRunning();
}

void MakeDueCalls() {
    const FrameClock& clock = FrameClock::Get();
    auto& calls = schedule->calls;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        DelayedCall& call = calls[index];
        // A call asked for in frame 10 with 0 seconds is made in frame 11 at the earliest, even if
        // a callback in this loop asks for it.
        if (call.host.IsAlive() && clock.frame > call.askedInFrame &&
            FrameClock::HasReached(clock.scaled, call.deadline)) {
            // The entry is emptied and its callback moved out before the call, because the
            // callback may add calls, and a growing list would leave `call` dangling.
            call.host = {};
            Guarded(Callback<>(std::move(call.callback)));
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.host.IsAlive(); });
}

}  // namespace

void RoutineTask::Resume() {
    isResuming = true;
    const bool goesOn = Advance(routine);
    isResuming = false;
    if (!goesOn || isOver) {
        Stop();
    }
}

void RoutineTask::Stop() {
    isOver = true;
    // A routine that stops itself is still executing, so it is only marked here; Resume calls Stop
    // again once it has returned.
    if (!isResuming) {
        awaited = {};
        routine = {};
    }
}

/// Runs the innermost routine to a real wait, going into and out of nested ones without losing a frame. Answers false
/// when `current` has ended.
bool RoutineTask::Advance(Routine& current) {
    while (true) {
        // The nested routine goes first, and when it ends, the outer one is stepped in the same
        // pass.
        if (current.Nested() && Advance(current.Nested())) {
            return true;
        }
        bool goesOn = false;
        // Tests isOver before stepping, since a nested routine may just have stopped the whole
        // task. If Guarded answers false, the routine counts as ended.
        if (isOver || !Guarded([&] { goesOn = current.Step(); }) || !goesOn) {
            return false;
        }
        if (!current.Nested()) {
            BeginWait(current);
            return true;
        }
    }
}

void RoutineTask::BeginWait(const Routine& current) {
    const RoutineWait wait = current.Yielded();
    waitKind = wait.kind;
    waitingSinceFrame = FrameClock::Get().frame;
    // At scaled time 3, a wait of 0.5 seconds gets the deadline 3.5, which comes no nearer while
    // the time scale is 0. Real seconds run on regardless.
    deadline = wait.value + (wait.kind == Kind::RealSeconds ? RealClock::Seconds() : FrameClock::Get().scaled);
    awaited = current.Awaited();
}

bool RoutineTask::IsDue() const {
    // Keeps a wait of 0 seconds from ending in the frame in which it began.
    if (FrameClock::Get().frame == waitingSinceFrame) {
        return false;
    }
    switch (waitKind) {
        case Kind::NextFrame:
        case Kind::Number:
            return true;
        case Kind::Seconds:
            return FrameClock::HasReached(FrameClock::Get().scaled, deadline);
        case Kind::RealSeconds:
            return FrameClock::HasReached(RealClock::Seconds(), deadline);
        default:
            return false;
    }
}

bool RoutineHandle::IsRunning() const {
    return _task && !_task->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto task = _task) {  // A copy, since this handle may live in the routine that it stops.
        task->Stop();
    }
}

RoutineHandle Scheduler::Start(Component& host, std::string_view name, Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->routine = std::move(routine);
    task->host = host.Handle();
    task->name = name;
    // Listed before it runs, so that its own code can already stop it by name.
    schedule->tasks.push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::Stop(const Component& host, NameFilter name) {
    auto& tasks = schedule->tasks;
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (Matches(*tasks[index], host, name)) {
            tasks[index]->Stop();
        }
    }
}

void Scheduler::CallLater(Component& host, std::string_view name, float seconds, Callback<> callback) {
    const FrameClock& clock = FrameClock::Get();
    schedule->calls.push_back(
        {host.Handle(), std::string(name), clock.frame, clock.scaled + seconds, std::move(callback)});
}

void Scheduler::CancelCalls(const Component& host, NameFilter name) {
    // Entries are emptied, not erased, as a callback may call this from within the loop of
    // MakeDueCalls.
    for (DelayedCall& call : schedule->calls) {
        if (Matches(call, host, name)) {
            call.host = {};
        }
    }
}

void Scheduler::RunAfterFixedStep() {
    ResumeThose([](const RoutineTask& task) { return task.waitKind == Kind::EndOfFixedStep; });
}

void Scheduler::RunAfterUpdate() {
    ResumeThose([](const RoutineTask& task) { return task.IsDue(); });
    // Repeated until nothing moves. If A waits for B, B for C, and A was started first, the end of
    // C frees B in one round and A in the next.
    while (ResumeThose(IsReleased)) {
    }
    MakeDueCalls();
}

void Scheduler::RunAtEndOfFrame() {
    ResumeThose([](const RoutineTask& task) { return task.waitKind == Kind::EndOfFrame; });
    // Handles share ownership of a task, so they can still ask whether it runs after it has left
    // the list.
    std::erase_if(schedule->tasks, [](const auto& task) { return task->isOver; });
}

void Scheduler::Clear() {
    *schedule = {};
}

}  // namespace engine
