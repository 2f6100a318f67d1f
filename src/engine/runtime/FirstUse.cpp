#include "engine/runtime/FirstUse.h"

#include <mutex>

#include "engine/runtime/Errors.h"
#include "engine/runtime/ScopeExit.h"

namespace engine {

void* FirstUseCore::Start(Construct construct, Initialize initialize) {
    // One lock for all services: they start each other in circles, so locks of their own could deadlock two threads.
    static auto& mutex = *new std::recursive_mutex;
    const std::lock_guard lock(mutex);
    if (_value) {
        return _value;
    }
    if (_constructing) {
        throw InvalidOperationError("A service was used from its own constructor; do that work in Initialize.");
    }
    const ScopeExit finish([this] {
        _constructing = false;
        _ready.store(_value != nullptr, std::memory_order_release);
    });
    _constructing = true;
    _value = construct();
    initialize(_value);
    return _value;
}

}  // namespace engine
