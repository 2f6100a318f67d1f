#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/runtime/Errors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct ThreadedAlternateReadWriteQueueException : Error {
    explicit ThreadedAlternateReadWriteQueueException(const std::string& problem)
        : Error("ThreadedAlternatingReadWriteQueue: " + problem) {}
};

/// Lets any thread hand items to one reader, which drains its own queue without a lock and then swaps it for the
/// writers'. All but `Enqueue` and `SetReadThread` belong to the read thread.
template <class T>
class ThreadedAlternatingReadWriteQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(_mutex);
        _writeQueue.push_back(std::move(item));
    }

    void SetReadThread(std::thread::id thread) { _readThread = thread; }

    /// If there is no read thread yet, the caller becomes it.
    void SwapQueues() {
        std::thread::id none;
        _readThread.compare_exchange_strong(none, std::this_thread::get_id());
        RequireReadThread("SwapQueues");
        if (!_readQueue.empty()) {
            throw ThreadedAlternateReadWriteQueueException("You can't SwapQueues until the read queue is empty.");
        }
        const std::lock_guard lock(_mutex);
        _readQueue.swap(_writeQueue);
    }

    T Dequeue() {
        RequireReadThread("Dequeue");
        if (_readQueue.empty()) {
            throw InvalidOperationError("The read queue is empty.");
        }
        T item = std::move(_readQueue.front());
        _readQueue.pop_front();
        return item;
    }

    std::optional<T> TryDequeue() {
        RequireReadThread("TryDequeue");
        return _readQueue.empty() ? std::nullopt : std::optional(Dequeue());
    }

    int ReadQueueCount() const {
        RequireReadThread("ReadQueueCount");
        return static_cast<int>(_readQueue.size());
    }

private:
    void RequireReadThread(const char* operation) const {
        if (_readThread != std::this_thread::get_id()) {
            throw ThreadedAlternateReadWriteQueueException(std::string(operation) +
                                                           " must be invoked from the Read Thread.");
        }
    }

    std::mutex _mutex;
    std::deque<T> _readQueue;
    std::deque<T> _writeQueue;
    std::atomic<std::thread::id> _readThread;
};

}  // namespace zemlin
