#pragma once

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
        _thread = Threads::Start("async", Unowned([method = _method, error = _error, arguments..., callback] {
                                     try {
                                         method(arguments...);
                                     } catch (...) {
                                         *error = std::current_exception();
                                     }
                                     isInCallback = true;
                                     callback();
                                 }));
    }

    /// Waits for the action, unless called from its callback, and throws `Error` if there is one.
    void EndInvoke() const {
        if (!isInCallback) {
            _thread.Wait();
        }
        if (Error()) {
            std::rethrow_exception(Error());
        }
    }

    /// Of the last run that failed.
    std::exception_ptr Error() const { return *_error; }

private:
    static inline thread_local bool isInCallback = false;

    Callback<Args...> _method;
    Shared<std::exception_ptr> _error = MakeShared<std::exception_ptr>();
    ThreadHandle _thread;
};

template <class T>
using AsyncWrapper = AsyncWrapperBase<T>;

template <class T1, class T2>
using AsyncWrapper2 = AsyncWrapperBase<T1, T2>;

}  // namespace zemlin
