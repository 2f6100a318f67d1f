/*
 * Starts each queued task through Threads::Start and brings its results back through a mailbox,
 * which the component empties in EachFrame. Progress actions and the final callback share one
 * list, while exceptions go into another. The component is created by the first task queued. For
 * is built on the same path: its workers are ordinary queued tasks, which an ActionQueue gathers
 * under one callback.
 */
#include "foundation/threads/ThreadPooling.h"

#include <mutex>

#include "engine/platform/SystemFacts.h"
#include "engine/platform/Threads.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/scene/Scene.h"
#include "foundation/frames/ActionQueue.h"

namespace zemlin {

namespace {

constinit Ref<ThreadPooling> instance;
// Raised when a task is queued and lowered when it ends, whether it returned or threw. For reads
// it to judge how many processors are free.
constinit std::atomic<int> unfinishedTasks = 0;

/// A list that any thread adds to and one empties.
template <class T>
class Inbox {
public:
    void Post(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::vector<T> TakeAll() {
        const std::lock_guard lock(_mutex);
        // Swapping the list out means that the caller runs the items without holding the lock. An
        // action may therefore post another, which waits for the next call.
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

}  // namespace

/// Each inbox is its own lock, so a worker posting a task never waits on one posting an error.
struct ThreadPooling::Mailbox {
    Inbox<Callback<>> lockedTasks;
    Inbox<std::exception_ptr> lockedExceptions;
};

void ThreadPooling::QueueUserWorkItem(Callback<> task, Callback<> callback) {
    QueueUserWorkItemWithProgress(Unowned([task](ProgressDelegate) { task(); }), std::move(callback));
}

void ThreadPooling::QueueUserWorkItemWithProgress(Callback<ProgressDelegate> task, Callback<> callback) {
    if (!instance) {
        instance = Scene::Create("ThreadPooling").Add<ThreadPooling>();
    }
    instance->RunAsync(std::move(task), std::move(callback));
}

void ThreadPooling::For(int start, int end, Callback<int, ProgressDelegate> iterate, Callback<> callback) {
    // Worked out in 64 bits, since the distance between two ints can exceed an int.
    const std::int64_t count = std::abs(std::int64_t{end} - start);
    const Callback<ProgressDelegate> work =
        Unowned([=, claimed = MakeShared<std::atomic<std::int64_t>>(0)](ProgressDelegate progress) {
            // All workers draw from one shared counter, so each step is claimed once and a slow
            // iteration does not hold up the rest.
            for (std::int64_t step = (*claimed)++; step < count; step = (*claimed)++) {
                // From 0 to 3 this visits 0, 1, 2; from 3 to 0 it visits 2, 1, 0, as 3 - 1 - 0 = 2
                // comes first.
                iterate(static_cast<int>(start < end ? start + step : std::int64_t{start} - 1 - step), progress);
            }
        });
    // With 8 processors and 2 unfinished tasks this gives 8 - 1 - 2 = 5. On a busy device it is
    // still 1, so the work gets a thread.
    const int spareProcessors = std::max(1, SystemFacts::Current().processorCount - 1 - unfinishedTasks);
    const auto workers = MakeShared<ActionQueue>();
    while (workers->Count() < std::min<std::int64_t>(spareProcessors, count)) {
        workers->AddAction(Unowned([work](Callback<> done) { QueueUserWorkItemWithProgress(work, done); }));
    }
    workers->RunParallel(std::move(callback));
}

void ThreadPooling::Destroy() {
    if (instance) {
        DestroyNow(instance->Owner());
    }
}

void ThreadPooling::RunAsync(Callback<ProgressDelegate> task, Callback<> callback) {
    // Counted before the thread starts, so a For called straight afterwards already allows for
    // this task.
    ++unfinishedTasks;
    // The thread holds its own share of the mailbox, so it can still post after the component is
    // destroyed.
    Threads::Start(
        "pool", Unowned([mailbox = _mailbox, task, callback] {
            const ScopeExit finish([] { --unfinishedTasks; });
            try {
                task(Unowned([mailbox](Callback<> action) { mailbox->lockedTasks.Post(std::move(action)); }));
                // Posted after the task has returned, so it runs behind the progress actions that
                // the task itself posted.
                mailbox->lockedTasks.Post(callback);
            } catch (...) {
                mailbox->lockedExceptions.Post(std::current_exception());
            }
        }));
}

void ThreadPooling::WhenCreated() {
    _mailbox = MakeShared<Mailbox>();
}

void ThreadPooling::EachFrame() {
    for (const Callback<>& action : _mailbox->lockedTasks.TakeAll()) {
        action();
    }
    // Comes after the actions, so one failed task does not hold back the callbacks of others.
    if (const auto exceptions = _mailbox->lockedExceptions.TakeAll(); !exceptions.empty()) {
        std::rethrow_exception(exceptions.front());
    }
}

}  // namespace zemlin
