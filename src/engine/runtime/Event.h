#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Delegate.h"

namespace engine {

/// What an `Event` does that does not depend on its arguments.
class EventCore {
public:
    /// The handlers that every event of the process holds now, counting those of dead owners that no sweep has dropped
    /// yet. It stays level while a game plays on unless something subscribes without ever unsubscribing.
    static long Subscriptions();

    /// The number of handlers that a raise would call.
    int Count() const;
    bool HasHandlers() const { return Count() > 0; }

    /// Removes every handler of one owner, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { _handlers.reset(); }

protected:
    /// Counts the handlers that it constructs and destroys, so that `Subscriptions` sees every list, copies included.
    template <class T>
    struct CountingAllocator : std::allocator<T> {
        using value_type = T;
        CountingAllocator() = default;
        template <class U>
        CountingAllocator(const CountingAllocator<U>&) {}
        template <class U>
        struct rebind {
            using other = CountingAllocator<U>;
        };

        template <class... From>
        void construct(T* at, From&&... from) {
            std::construct_at(at, std::forward<From>(from)...);
            Counted(1);
        }
        void destroy(T* at) {
            std::destroy_at(at);
            Counted(-1);
        }
    };
    using Handlers = std::vector<DelegateCore, CountingAllocator<DelegateCore>>;

    void Append(const DelegateCore& handler);
    void RemoveLast(const DelegateCore& handler);
    std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
    static void Counted(int change);
    Handlers& Editable();

    std::shared_ptr<Handlers> _handlers;  ///< Shared with raises in progress and with copies; copied on write.
};

/// A list of handlers. A raise calls those subscribed when it began, in order, except any whose owner has since been
/// destroyed; one that throws stops the rest. Raising never allocates. Not for use from two threads at once.
template <class... Args>
class Event : public EventCore {
public:
    using Handler = Callback<Args...>;

    /// A handler that is added twice is called twice.
    void Add(const Handler& handler) { Append(handler); }

    template <std::derived_from<Object> Owner, class Function>
    void Add(Owner* owner, Function function) {
        Append(Handler(owner, std::move(function)));
    }

    /// Removes the latest matching subscription, if there is one.
    void Remove(const Handler& handler) { RemoveLast(handler); }

    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        RemoveLast(Handler(owner, method));
    }

    void Raise(Args... args) const {
        if (const auto handlers = Snapshot()) {
            for (const DelegateCore& handler : *handlers) {
                Handler::Call(handler, args...);
            }
        }
    }
};

}  // namespace engine
