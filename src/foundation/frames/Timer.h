#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A timer on the shared per-frame event. Make one with `MakeShared`; while it runs, it keeps itself alive.
class BaseTimer : public Object {
public:
    explicit BaseTimer(float length = 0, bool oneShot = false) : interval(length), singleShot(oneShot) {}

    /// Does nothing while it runs.
    void Start();
    void Stop();
    bool isRunning() const { return _running; }

    void TriggerIntervalElapsed() { intervalElapsed.Raise(); }

    float interval;
    bool singleShot;
    Event<> intervalElapsed;

protected:
    /// Raises the event, and stops a single shot even if a handler throws.
    void Fire();

private:
    virtual void Rewind() = 0;
    virtual void Step(float unscaledDelta) = 0;

    void OnUpdate(float unscaledDelta);

    bool _running = false;
    Callback<float> _subscription;
};

/// Counts unscaled frame time, so it runs on while the game is paused. A repeat drops the overshoot.
class Timer : public BaseTimer {
public:
    using BaseTimer::BaseTimer;

    static void ExecuteWithDelay(float seconds, Callback<> action);
    static void ExecuteNextFrame(Callback<> action) { ExecuteWithDelay(0, std::move(action)); }

    void SetName(std::string name) { _name = std::move(name); }

private:
    void Rewind() override { _currentInterval = interval; }
    void Step(float unscaledDelta) override;

    double _currentInterval = 0;  ///< Seconds left.
    std::string _name;
};

/// Goes by the wall clock, so it catches up after the game has been in the background.
class RealTimer : public BaseTimer {
public:
    using BaseTimer::BaseTimer;

    virtual DateTime GetCurrentTime() const;

    bool multiTrigger = false;  ///< Whether catching up raises the event for each missed interval, or once.

private:
    void Rewind() override { _startStamp = GetCurrentTime(); }
    void Step(float unscaledDelta) override;

    DateTime _startStamp;
};

/// Counts frames. Starting it again goes on from where it was.
class FrameTimer : public BaseTimer {
public:
    FrameTimer(int frames, bool oneShot) : BaseTimer(static_cast<float>(frames), oneShot), _framesToDelay(frames) {}

    static void ExecuteWithDelay(int frames, Callback<> action);

private:
    void Rewind() override {}
    void Step(float unscaledDelta) override;

    int _framesToDelay;
    int _elapsedFrames = 0;
};

}  // namespace zemlin
