#pragma once

#include <concepts>
#include <cstddef>
#include <typeindex>  // The lightest header that declares std::hash.

#include "engine/runtime/Object.h"

namespace engine {

/// A weak handle to a scene object, a component or an asset: null, alive or destroyed. Only an alive one tests true,
/// and using any other throws `MissingObjectError`. `T` may be an interface, and may be incomplete where the handle
/// is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(U* object) : _pointer(object), _handle(object ? object->Handle() : ObjectHandle()) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Object>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _handle(other.Handle()) {}

    /// Null unless `object` is a `T`.
    static Ref Cast(Object* object) {
        T* pointer = dynamic_cast<T*>(object);
        return pointer ? Ref(pointer, object->Handle()) : Ref();
    }

    /// Null unless this is alive and a `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(_handle.Get());
    }

    explicit operator bool() const { return _handle.IsAlive(); }
    bool IsNull() const { return _handle.IsNull(); }
    bool IsDestroyed() const { return !_handle.IsNull() && !_handle.IsAlive(); }
    ObjectHandle Handle() const { return _handle; }

    /// The object while it is alive, else null.
    T* Get() const { return _handle.IsAlive() ? _pointer : nullptr; }

    T* operator->() const {
        if (!_handle.IsAlive()) {
            _handle.ThrowMissing();
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// Compares identity, which outlasts the object, so a handle stays usable as a key.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.Handle();
    }
    template <std::derived_from<Object> U>
    bool operator==(const U* object) const {
        return _handle == (object ? object->Handle() : ObjectHandle());
    }
    /// Would hide whether a destroyed object counts: test the handle itself, or ask `IsNull`.
    bool operator==(std::nullptr_t) const = delete;

private:
    Ref(T* pointer, ObjectHandle handle) : _pointer(pointer), _handle(handle) {}

    T* _pointer = nullptr;
    ObjectHandle _handle;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return static_cast<std::size_t>(ref.Handle().Id()); }
};
