/*
 * Starts threads and keeps a record of each until it has been joined. Run fulfils a promise once
 * the work is over, and the handles, Start and JoinAll learn of the end through the future in the
 * record. Start joins the finished threads before it adds another, and JoinAll asks the rest to
 * stop and joins them. Handles share the record, so they still work after the join.
 */
#include "engine/platform/Threads.h"

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include "engine/platform/Console.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

struct ThreadRecord {
    std::thread thread;
    // Shared, because several handles and JoinAll may all ask, and it stays ready once the work is
    // over.
    std::shared_future<void> finished;
    Callback<> stop;

    bool WaitFor(double seconds) const {
        return finished.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
    }
};

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 15;  ///< The kernel's limit.

using Records = std::vector<std::shared_ptr<ThreadRecord>>;

struct ThreadState {
    std::mutex mutex;
    Records unjoined;
    // Atomic, since working threads poll it without taking the mutex.
    std::atomic<bool> areStopping = false;
};

constinit FirstUse<ThreadState> state;

void CallAndLog(const Callback<>& callback) {
    try {
        callback();
    } catch (...) {
        // An exception that left a thread's function would end the whole process.
        Console::Exception(std::current_exception());
    }
}

void Run(const std::string& name, Callback<> work, std::promise<void> finished) {
    // The system refuses a longer name outright, which would leave the thread without it, so the
    // name is cut.
    pthread_setname_np(pthread_self(), name.substr(0, MAX_NAME_LENGTH).c_str());
    CallAndLog(std::exchange(work, nullptr));  // What it captured goes before anybody hears that it has finished.
    finished.set_value();
}

bool JoinIfFinished(const std::shared_ptr<ThreadRecord>& record) {
    if (!record->WaitFor(0)) {
        return false;
    }
    // The work is already over, so this waits only for the last steps of Run.
    record->thread.join();
    return true;
}

Records TakeUnjoined() {
    const std::lock_guard lock(state->mutex);
    return std::exchange(state->unjoined, {});
}

}  // namespace

bool ThreadHandle::IsRunning() const {
    return !WaitFor(0);
}

void ThreadHandle::Wait() const {
    if (_record) {
        _record->finished.wait();
    }
}

bool ThreadHandle::WaitFor(double seconds) const {
    return !_record || _record->WaitFor(seconds);
}

bool Threads::IsMain() {
    // On Linux the main thread's id equals the process id.
    return gettid() == getpid();
}

ThreadHandle Threads::Start(const std::string& name, Callback<> work, Callback<> stop) {
    std::promise<void> finished;
    ThreadHandle handle;
    handle._record = std::make_shared<ThreadRecord>();
    handle._record->finished = finished.get_future().share();
    handle._record->stop = std::move(stop);

    // Held until the record is listed. A thread that starts another thus lists it before its own
    // work can end, and JoinAll finds it in its next round.
    const std::lock_guard lock(state->mutex);
    std::erase_if(state->unjoined, &JoinIfFinished);
    handle._record->thread = std::thread(&Run, name, std::move(work), std::move(finished));
    state->unjoined.push_back(handle._record);
    return handle;
}

void Threads::JoinAll() {
    state->areStopping = true;
    // The list is taken out, so the mutex is free during the joins. Otherwise a thread calling
    // Start would wait for the mutex while JoinAll waited for that thread. Rounds repeat until no
    // thread has started another.
    for (Records records = TakeUnjoined(); !records.empty(); records = TakeUnjoined()) {
        // All are told to stop before the first join, so they wind down side by side and not one
        // after another.
        for (const auto& record : records) {
            if (!record->WaitFor(0)) {
                CallAndLog(record->stop);
            }
        }
        for (const auto& record : records) {
            record->thread.join();
        }
    }
    state->areStopping = false;
}

bool Threads::AreStopping() {
    return state->areStopping;
}

}  // namespace engine
