#pragma once

#include <atomic>

namespace engine {

/// The part of `FirstUse` that does not depend on its type.
class FirstUseCore {
protected:
    using Construct = void* (*)();
    using Initialize = void (*)(void*);

    void* Get(Construct construct, Initialize initialize) {
        return _ready.load(std::memory_order_acquire) ? _value.load() : Start(construct, initialize);
    }

    bool Exists() const { return _value != nullptr; }

private:
    void* Start(Construct construct, Initialize initialize);

    std::atomic<void*> _value = nullptr;
    std::atomic<bool> _ready = false;
    bool _constructing = false;
};

/// The state of a static service: `constinit FirstUse<SaveState> state;`.
///
/// The first use constructs the value, publishes it, and only then runs its `Initialize()`, if it has one. So
/// `Initialize` may call back into the service, where a function-local static would deadlock; the constructor may not.
/// Other threads wait until it has finished. If it throws, the value stays as far as it got. It is never destroyed.
template <class T>
class FirstUse : private FirstUseCore {
public:
    constexpr FirstUse() = default;

    T* operator->() { return static_cast<T*>(Get(&MakeValue, &InitializeValue)); }
    T& operator*() { return *operator->(); }

    /// Whether the first use has happened. Never causes it.
    using FirstUseCore::Exists;

private:
    static void* MakeValue() { return new T(); }

    static void InitializeValue([[maybe_unused]] void* value) {
        if constexpr (requires(T& state) { state.Initialize(); }) {
            static_cast<T*>(value)->Initialize();
        }
    }
};

}  // namespace engine
