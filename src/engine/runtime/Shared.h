#pragma once

#include <concepts>
#include <memory>

#include "engine/runtime/Object.h"

namespace engine {

/// A shared pointer that throws `MissingObjectError` when it is used while empty. For records that several owners
/// change, and for plain classes that derive from `Object`.
template <class T>
class Shared {
public:
    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : _pointer(other.Pointer()) {}

    /// Takes over an object fresh from `new`. For types that hide their constructor; others use `MakeShared`.
    static Shared Adopt(T* fresh) {
        if constexpr (std::derived_from<T, Object>) {
            return Shared(std::shared_ptr<T>(fresh, [](T* object) { object->ReleaseHold(); }));
        } else {
            return Shared(std::shared_ptr<T>(fresh));
        }
    }

    /// Empty unless this is a `U`.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(_pointer));
    }

    explicit operator bool() const { return _pointer != nullptr; }
    T* Get() const { return _pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return _pointer; }

    T* operator->() const {
        if (!_pointer) {
            ObjectHandle().ThrowMissing();
        }
        return _pointer.get();
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> _pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    if constexpr (std::derived_from<T, Object>) {
        return Shared<T>::Adopt(new T(std::forward<Args>(args)...));
    } else {
        return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }
}

/// Another owner for an object that `MakeShared` made, usually `this`. Works inside its constructor too.
template <std::derived_from<Object> T>
Shared<T> SharedFrom(T* object) {
    object->AddHold();
    return Shared<T>::Adopt(object);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Shared<T>> {
    std::size_t operator()(const engine::Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
