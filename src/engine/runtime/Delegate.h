#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/runtime/Object.h"

namespace engine {

/// What a `Delegate` stores, without its signature.
class DelegateCore {
public:
    /// True when there is something to call: it is bound, and its owner, if it has one, is alive.
    explicit operator bool() const { return _thunk && (_owner.IsNull() || _owner.IsAlive()); }

    ObjectHandle Owner() const { return _owner; }

    /// Equal for the same owner and method, the same static function, or copies of one bound lambda.
    bool operator==(const DelegateCore& other) const {
        return _owner == other._owner && _target == other._target && _closure == other._closure;
    }

private:
    template <class>
    friend class Delegate;

    template <class Target>
    void Store(Target target) {
        static_assert(sizeof(Target) <= sizeof(_target));
        std::memcpy(_target.data(), &target, sizeof(Target));
    }

    template <class Target>
    Target Load() const {
        Target target;
        std::memcpy(&target, _target.data(), sizeof(Target));
        return target;
    }

    ObjectHandle _owner;
    std::array<void*, 2> _target{};  ///< The bytes of a function pointer or a method pointer.
    std::shared_ptr<void> _closure;
    void (*_thunk)() = nullptr;
};

/// Vouches that a lambda captures nothing that can die before it is called: values, `Ref`s and `Shared`s, never `this`.
/// It is how static code, which has no owner to name, makes a delegate: `Unowned([name] { ... })`.
template <class Function>
struct Unowned {
    explicit Unowned(Function wrapped) : function(std::move(wrapped)) {}
    Function function;
};

template <class Signature>
class Delegate;

/// A callback for later. It holds its owner weakly: once the owner is gone, or while nothing is bound, a call does
/// nothing and answers a default value. Binding a method or a static function does not allocate.
///
///     {this, &Gate::Open}    {this, [this] { ... }}    &Gate::OpenAll    [] { ... }    Unowned([id] { ... })
template <class Result, class... Args>
class Delegate<Result(Args...)> : public DelegateCore {
    template <class Function, class... Bound>
    static constexpr bool FITS = std::is_invocable_r_v<Result, Function&, Bound..., Args...>;

public:
    constexpr Delegate() = default;
    constexpr Delegate(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && FITS<Method, Owner*>
    Delegate(Owner* owner, Method method) {
        _owner = owner->Handle();
        Store(method);
        SetThunk([](const DelegateCore& self, Args... args) {
            auto* object = static_cast<Owner*>(self._owner.Get());
            return static_cast<Result>((object->*self.Load<Method>())(std::forward<Args>(args)...));
        });
    }

    template <std::derived_from<Object> Owner, class Function>
        requires std::is_class_v<Function> && FITS<Function>
    Delegate(Owner* owner, Function function) : Delegate(Unowned(std::move(function))) {
        _owner = owner->Handle();
    }

    template <class Function>
        requires std::is_function_v<Function> && FITS<Function*>
    Delegate(Function* function) {
        Store(function);
        SetThunk([](const DelegateCore& self, Args... args) {
            return static_cast<Result>(self.Load<Function*>()(std::forward<Args>(args)...));
        });
    }

    /// A lambda that captures nothing.
    template <class Function>
        requires std::is_empty_v<Function> && FITS<Function>
    Delegate(Function function) : Delegate(Unowned(function)) {}

    template <class Function>
        requires FITS<Function>
    Delegate(Unowned<Function> unowned) {
        _closure = std::make_shared<Function>(std::move(unowned.function));
        SetThunk([](const DelegateCore& self, Args... args) {
            const std::shared_ptr<void> closure = self._closure;  // The call may overwrite this very delegate.
            return static_cast<Result>((*static_cast<Function*>(closure.get()))(std::forward<Args>(args)...));
        });
    }

    Result operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

private:
    template <class...>
    friend class Event;

    using Thunk = Result (*)(const DelegateCore&, Args...);

    void SetThunk(Thunk thunk) { _thunk = reinterpret_cast<void (*)()>(thunk); }

    static Result Call(const DelegateCore& core, Args... args) {
        if (!core) {
            return Result();
        }
        const Hold hold(core._owner.Get());
        return reinterpret_cast<Thunk>(core._thunk)(core, std::forward<Args>(args)...);
    }
};

/// A delegate without a result.
template <class... Args>
using Callback = Delegate<void(Args...)>;

}  // namespace engine
