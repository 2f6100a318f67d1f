/*
 * Steps queued routines by hand instead of giving them to the engine, and takes more steps a frame
 * as the backlog grows. `Work` moves the front job to `_runningJob` and follows nested routines
 * down `_jobStack`. The stack holds raw pointers that rely on `_runningJob` owning the outermost
 * routine, so the two are changed together.
 */
#include "foundation/frames/WorkLoadQueue.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/scene/HierarchyUtility.h"

namespace zemlin {

namespace {

// Numbers of waiting jobs.
constexpr int MOST_LEFT_WAITING = 25;
// Each adds a step: 25 waiting get three in all, 15 get two, 5 just one.
constexpr int EXTRA_STEP_FROM[] = {21, 11};

}  // namespace

ENGINE_REGISTER(WorkLoadQueue);

Shared<Routine> WorkLoadQueue::EnqueueWork(Routine job) {
    return _workQueue.emplace_back(MakeShared<Routine>(std::move(job)));
}

void WorkLoadQueue::CancelWork(const Routine* job) {
    // A match at any depth drops the whole stack, as the outer routines wait for the inner.
    if (std::ranges::count(_jobStack, job) > 0) {
        _jobStack.clear();
        _runningJob = nullptr;
    }
    std::erase_if(_workQueue, [job](const Shared<Routine>& waiting) { return waiting.Get() == job; });
}

void WorkLoadQueue::Work() {
    if (IsIdle()) {
        return;
    }
    if (_jobStack.empty()) {
        _runningJob = _workQueue.front();
        _workQueue.pop_front();
        _jobStack.push_back(_runningJob.Get());
    }
    const Shared<Routine> job = _runningJob;  // A step may cancel its own job.
    while (_jobStack.back()->Step()) {
        // The job is compared first, because a cancelled one leaves the stack empty and `back()`
        // would be invalid.
        if (job != _runningJob || !_jobStack.back()->Nested()) {
            return;
        }
        _jobStack.push_back(&_jobStack.back()->Nested());
    }
    if (job == _runningJob) {
        // Only the innermost routine has ended; the one around it goes on at the next call.
        _jobStack.pop_back();
        _runningJob = _jobStack.empty() ? nullptr : job;
    }
}

void WorkLoadQueue::WorkUntilDone() {
    // Blocks until all is done, including jobs added on the way.
    while (!IsIdle()) {
        Work();
    }
}

void WorkLoadQueue::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::Dynamic, Keep::LocalPlacement);
}

void WorkLoadQueue::EachFrame() {
    // With 40 waiting it stays in this frame until 25 are left. The running job is not counted.
    do {
        Work();
    } while (WaitingCount() > MOST_LEFT_WAITING);
    for (const int threshold : EXTRA_STEP_FROM) {
        if (WaitingCount() >= threshold) {
            Work();
        }
    }
}

}  // namespace zemlin
