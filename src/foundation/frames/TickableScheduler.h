#pragma once

#include <vector>

#include "engine/runtime/time/DateTime.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class ITickable {
public:
    virtual ~ITickable() = default;

    virtual bool IsTickable() const = 0;
    virtual void OnTick(bool isApplicationFocused, bool isApplicationPaused, float deltaTime) = 0;
};

/// Ticks what is registered with it each frame, latest first, with the scaled frame time.
class TickableScheduler : public SingletonComponent<TickableScheduler> {
public:
    using TickableEvent = Event<Ref<ITickable>>;

    /// With none when all have been removed.
    TickableEvent OnRegisteredTickablesChanged;

    void Initialize() { UnregisterAllTickables(); }

    void RegisterTickable(Ref<ITickable> tickable);
    void UnregisterTickable(Ref<ITickable> tickable);
    void UnregisterAllTickables();
    bool HasRegisteredTickable(Ref<ITickable> tickable) const;
    int RegisteredTickablesCount() const { return static_cast<int>(_registeredTickables.size()); }

    bool IsPaused() const { return _isApplicationPaused; }
    void SetIsPaused(bool isPaused) { _isApplicationPaused = isPaused; }

    void Tick(float deltaTime);

private:
    void WhenEnabled() override { UnregisterAllTickables(); }
    void WhenDestroyed() override;
    void WhenFocused(bool focused) override { _isApplicationFocused = focused; }
    void WhenPaused(bool paused) override { _isApplicationPaused = paused; }
    void EachFrame() override { Tick(Time::Delta()); }

    std::vector<Ref<ITickable>> _registeredTickables;
    bool _isApplicationPaused = false;
    bool _isApplicationFocused = true;
};

/// Limits something to a rate by the wall clock.
class DelayedTickTimer {
public:
    explicit DelayedTickTimer(float targetFPS);

    /// True at most `TargetFPS` times a second.
    bool Tick();

    float TargetFPS;
    float DeltaTime = 0;  ///< Seconds since the last accepted tick, as of the last call.

private:
    DateTime _lastTick;
};

}  // namespace zemlin
