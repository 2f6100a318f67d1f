#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Delegate.h"

namespace engine {

struct ThreadRecord;

/// A view of a thread that `Threads` started. Dropping it leaves the thread running.
class ThreadHandle {
public:
    constexpr ThreadHandle() = default;

    bool IsRunning() const;
    /// Blocks until the work has returned.
    void Wait() const;
    /// False if the work was still running after that many seconds of real time.
    bool WaitFor(double seconds) const;

private:
    friend class Threads;

    std::shared_ptr<ThreadRecord> _record;
};

/// Starts every thread but the main one, so that none outlives the objects it uses.
class Threads {
public:
    static bool IsMain();

    /// An exception that escapes `work` is logged. `stop` is called at quit, on the main thread, if the work is still
    /// running: it must make `work` return soon. Work that ends by itself needs none.
    static ThreadHandle Start(const std::string& name, Callback<> work, Callback<> stop = nullptr);

    /// Stops and joins them all, with those that they start meanwhile. For the main thread, at quit.
    static void JoinAll();
    /// True during `JoinAll`, for work that polls.
    static bool AreStopping();
};

}  // namespace engine
