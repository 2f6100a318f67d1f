/*
 * Keeps an event's handlers in a shared list that is copied before a change if a raise or another
 * event also holds it. Changes go through Editable, except Clear, which only drops this event's
 * reference, so a raise walking its snapshot does not see them. Handlers of dead owners may
 * linger, which is why Count filters them.
 */
#include "engine/runtime/Event.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

bool IsCallable(const DelegateCore& handler) {
    return static_cast<bool>(handler);
}

// Events live on several threads, each used by one at a time.
constinit std::atomic<long> subscriptions = 0;

}  // namespace

long EventCore::Subscriptions() {
    return subscriptions.load(std::memory_order_relaxed);
}

void EventCore::Counted(int change) {
    subscriptions.fetch_add(change, std::memory_order_relaxed);
}

int EventCore::Count() const {
    return _handlers ? static_cast<int>(std::ranges::count_if(*_handlers, IsCallable)) : 0;
}

void EventCore::RemoveAll(const Object* owner) {
    if (_handlers) {
        std::erase_if(Editable(), [&](const DelegateCore& handler) { return handler.Owner() == owner->Handle(); });
    }
}

void EventCore::Append(const DelegateCore& handler) {
    Handlers& handlers = Editable();
    // Sweeping just before the list would grow bounds it, however many owners die without unsubscribing.
    if (handlers.size() == handlers.capacity()) {
        // With 8 handlers in room for 8 and 3 of them dead, 5 remain and the new one fits without
        // growing.
        std::erase_if(handlers, [](const DelegateCore& other) { return !IsCallable(other); });
    }
    handlers.push_back(handler);
}

void EventCore::RemoveLast(const DelegateCore& handler) {
    if (!_handlers) {
        return;
    }
    for (auto index = std::ssize(*_handlers) - 1; index >= 0; --index) {
        if ((*_handlers)[index] == handler) {
            // Editable may swap in a copy, but the copy keeps the order, so the index found above
            // still fits.
            Handlers& handlers = Editable();
            handlers.erase(handlers.begin() + index);
            return;
        }
    }
}

EventCore::Handlers& EventCore::Editable() {
    if (!_handlers) {
        _handlers = std::make_shared<Handlers>();
    } else if (_handlers.use_count() > 1) {
        _handlers = std::make_shared<Handlers>(*_handlers);
    }
    return *_handlers;
}

}  // namespace engine
