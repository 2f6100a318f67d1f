#pragma once

#include <atomic>
#include <exception>

#include "engine/platform/Threads.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Runs an action on another thread, and hands its exception to whoever waits for it. One call at a time.
template <class... Args>
class AsyncWrapperBase {
public:
    explicit AsyncWrapperBase(Callback<Args...> method) : _method(std::move(method)) {}

    /// The callback runs on that thread too, after the action.
    void BeginInvoke(Args... arguments, Callback<> callback = nullptr) {
        _outcome->isPending = true;
        Threads::Start("async", Unowned([method = _method, outcome = _outcome, arguments..., callback] {
                           try {
                               method(arguments...);
                           } catch (...) {
                               outcome->error = std::current_exception();
                           }
                           outcome->isPending = false;
                           outcome->isPending.notify_all();
                           callback();
                       }));
    }

    /// Waits for the action, though not for its callback, and throws `Error` if there is one.
    void EndInvoke() const {
        _outcome->isPending.wait(true);
        if (Error()) {
            std::rethrow_exception(Error());
        }
    }

    /// Of the last run that failed. Not while an action is running.
    std::exception_ptr Error() const { return _outcome->error; }

private:
    struct Outcome {
        std::atomic<bool> isPending = false;
        std::exception_ptr error;
    };

    Callback<Args...> _method;
    Shared<Outcome> _outcome = MakeShared<Outcome>();
};

template <class T>
using AsyncWrapper = AsyncWrapperBase<T>;

template <class T1, class T2>
using AsyncWrapper2 = AsyncWrapperBase<T1, T2>;

}  // namespace zemlin
