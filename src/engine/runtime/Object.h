#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace engine {

class Object;

using InstanceId = std::int64_t;

/// Where handles look to learn whether an object still lives. Slots are reused but never freed.
struct ObjectSlot {
    std::atomic<InstanceId> id = 0;  ///< Of the object that lives here; 0 while there is none.
    Object* object = nullptr;
    ObjectSlot* nextFree = nullptr;
};

/// The untyped core of `Ref` and `Delegate`: null, alive or destroyed. Costs nothing to copy or to drop.
class ObjectHandle {
public:
    constexpr ObjectHandle() = default;

    bool IsNull() const { return _slot == nullptr; }
    bool IsAlive() const { return _slot && _slot->id.load(std::memory_order_relaxed) == _id; }

    /// The object while it is alive, else null.
    Object* Get() const { return IsAlive() ? _slot->object : nullptr; }

    /// Stays the same after the object is destroyed; 0 for null.
    InstanceId Id() const { return _id; }

    bool operator==(const ObjectHandle& other) const { return _id == other._id; }

    /// Throws the `MissingObjectError` that fits a null or a destroyed handle.
    [[noreturn]] void ThrowMissing() const;

private:
    friend class Object;

    ObjectHandle(ObjectSlot* slot, InstanceId id) : _slot(slot), _id(id) {}

    ObjectSlot* _slot = nullptr;
    InstanceId _id = 0;
};

/// The base of whatever can be referred to weakly, subscribe to an event, own a delegate or run a member routine.
///
/// Being alive and having memory are separate. Handles see an object as alive until it is retired. Its memory lasts
/// until the last hold on it is released: it is born with one, which belongs to its creator (the scene, the asset
/// store or a `Shared`), and a running callback or routine adds another. All of this already works in a constructor.
///
/// Objects may be made and released on any thread, but a handle is only as safe as the caller's knowledge that no other
/// thread is releasing the object.
class Object {
public:
    Object();
    /// A copy is a new object with its own identity.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    InstanceId Id() const { return _handle.Id(); }
    ObjectHandle Handle() const { return _handle; }
    bool IsAlive() const { return _handle.IsAlive(); }

    void AddHold() const { _holds.fetch_add(1, std::memory_order_relaxed); }
    /// Releasing the last hold retires and deletes the object.
    void ReleaseHold() const;

protected:
    /// From now on every handle sees the object as destroyed. Harmless when repeated.
    void Retire() const;

private:
    ObjectHandle _handle;
    mutable std::atomic<int> _holds = 1;
};

/// Keeps an object's memory valid for as long as it exists, even if the object is destroyed meanwhile.
class Hold {
public:
    constexpr Hold() = default;
    explicit Hold(const Object* object) : _object(object) {
        if (_object) {
            _object->AddHold();
        }
    }
    Hold(const Hold& other) : Hold(other._object) {}
    Hold(Hold&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~Hold() {
        if (_object) {
            _object->ReleaseHold();
        }
    }

private:
    const Object* _object = nullptr;
};

}  // namespace engine
