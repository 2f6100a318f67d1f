#pragma once

#include <deque>
#include <vector>

#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// Works through jobs one after another, a few steps a frame. The budget is in steps, so a job keeps each one short.
/// What a job waits for is ignored: any wait just ends its step.
class WorkLoadQueue : public SingletonComponent<WorkLoadQueue> {
public:
    /// The answer is what cancels it.
    Shared<Routine> EnqueueWork(Routine job);
    /// Given the running job or a routine nested in it, abandons the whole job.
    void CancelWork(const Routine* job);

    bool IsIdle() const { return _jobStack.empty() && _workQueue.empty(); }
    int WaitingCount() const { return static_cast<int>(_workQueue.size()); }

    /// One step. A nested routine takes its first step in the same call.
    void Work();
    void WorkUntilDone();

private:
    void SubclassInitialize() override;
    void EachFrame() override;

    std::deque<Shared<Routine>> _workQueue;
    Shared<Routine> _runningJob;
    std::vector<Routine*> _jobStack;  ///< The running job and the routines nested in it, innermost last.
};

}  // namespace zemlin
