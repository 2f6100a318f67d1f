/*
 * Gives each object a slot and a fresh id, which together form its handle. Retiring zeroes the
 * slot's id and puts the slot on a free list, from which a later object may take it. A handle to
 * object 7 then finds 0 or, say, 8 there and reads as destroyed.
 */
#include "engine/runtime/Object.h"

#include <cassert>
#include <deque>
#include <mutex>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

struct SlotPool {
    std::mutex mutex;
    std::deque<ObjectSlot> slots;
    ObjectSlot* firstFree = nullptr;
    InstanceId lastId = 0;
};

/// Never destroyed, since static objects retire during exit.
SlotPool& Pool() {
    static auto& pool = *new SlotPool;
    return pool;
}

}  // namespace

void ObjectHandle::ThrowMissing() const {
    throw MissingObjectError(IsNull() ? "A null reference was used." : "An object was used after it was destroyed.");
}

Object::Object() {
    SlotPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    // A deque does not move its elements when it grows at the end, so handles can keep pointers to
    // slots.
    ObjectSlot* slot = pool.firstFree ? pool.firstFree : &pool.slots.emplace_back();
    pool.firstFree = slot->nextFree;
    slot->object = this;
    slot->id = ++pool.lastId;
    _handle = {slot, pool.lastId};
}

Object::~Object() {
    assert(_holds <= 1 && "An object on the stack or in a member went away while its callback or routine ran.");
    Retire();
}

void Object::ReleaseHold() const {
    if (_holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        Retire();  // First, so that no event raised by a destructor reaches the half-destroyed object.
        delete this;
    }
}

void Object::Retire() const {
    // ReleaseHold and then the destructor both come here; a second pass would put the slot on the
    // free list twice.
    if (!IsAlive()) {
        return;
    }
    SlotPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    ObjectSlot* slot = _handle._slot;
    slot->id = 0;
    slot->object = nullptr;
    slot->nextFree = std::exchange(pool.firstFree, slot);
}

}  // namespace engine
