/*
 * Keeps a list of tickables and calls them each frame with the focus and pause state last noted,
 * raising an event when the list is changed. Enabling the component empties the list, so register
 * after that. `DelayedTickTimer` is separate: its owner polls it to learn whether enough time has
 * passed.
 */
#include "foundation/frames/TickableScheduler.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

ENGINE_REGISTER(TickableScheduler);

void TickableScheduler::RegisterTickable(Ref<ITickable> tickable) {
    // Duplicates are kept: one registered twice is ticked twice a frame.
    _registeredTickables.push_back(tickable);
    OnRegisteredTickablesChanged.Raise(tickable);
}

void TickableScheduler::UnregisterTickable(Ref<ITickable> tickable) {
    if (HasRegisteredTickable(tickable)) {
        // Takes out the first match only, so a duplicate needs as many calls as it had
        // registrations.
        _registeredTickables.erase(std::ranges::find(_registeredTickables, tickable));
    }
    // Raised even if the tickable was not in the list.
    OnRegisteredTickablesChanged.Raise(tickable);
}

void TickableScheduler::UnregisterAllTickables() {
    const std::string& name = Type::Of(*this).Name();
    LogFormat(1, "{0}.UnregisterAllTickables() BEFORE Count={1}.", name, RegisteredTickablesCount());
    _registeredTickables.clear();
    LogFormat(1, "{0}.UnregisterAllTickables() AFTER Count={1}.", name, RegisteredTickablesCount());
    OnRegisteredTickablesChanged.Raise(nullptr);
}

bool TickableScheduler::HasRegisteredTickable(Ref<ITickable> tickable) const {
    return std::ranges::count(_registeredTickables, tickable) > 0;
}

void TickableScheduler::Tick(float deltaTime) {
    // Going backwards, a tickable can remove itself without another being skipped, and one
    // appended meanwhile waits for the next tick.
    for (int index = RegisteredTickablesCount() - 1; index >= 0; --index) {
        // A tick may shrink the list below the index, as when it removes all. Empty references are
        // skipped but stay listed.
        if (index < RegisteredTickablesCount() && _registeredTickables[index]) {
            _registeredTickables[index]->OnTick(_isApplicationFocused, _isApplicationPaused, deltaTime);
        }
    }
}

void TickableScheduler::WhenDestroyed() {
    SingletonComponent::WhenDestroyed();
    UnregisterAllTickables();
}

DelayedTickTimer::DelayedTickTimer(float targetFPS) : TargetFPS(targetFPS), _lastTick(CDateTime::Now()) {}

bool DelayedTickTimer::Tick() {
    const DateTime now = CDateTime::Now();
    DeltaTime = static_cast<float>((now - _lastTick).InSeconds());
    // Refused calls leave `_lastTick` alone, so the time adds up. At 10 FPS, calls at 0.04, 0.08
    // and 0.12 seconds give false, false, true, with `DeltaTime` at 0.12 for the last.
    if (DeltaTime < 1 / TargetFPS) {
        return false;
    }
    _lastTick = now;
    return true;
}

}  // namespace zemlin
