/*
 * Drives three kinds of timer from the shared updater's event. `Start` rewinds and subscribes,
 * each frame goes through `OnUpdate` to the subclass's `Step`, and `Step` calls `Fire` when the
 * interval is over. The subscription holds a shared reference to its timer, which is what lets the
 * fire-and-forget helpers drop theirs.
 */
#include "foundation/frames/Timer.h"

#include "engine/runtime/ScopeExit.h"
#include "foundation/frames/StaticUpdater.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

void RunOnce(const Shared<BaseTimer>& timer, const Callback<>& action) {
    timer->intervalElapsed.Add(action);
    timer->Start();
}

}  // namespace

void BaseTimer::Start() {
    if (std::exchange(_running, true)) {
        return;
    }
    Rewind();
    _subscription = Unowned([self = SharedFrom(this)](float unscaledDelta) { self->OnUpdate(unscaledDelta); });
    StaticUpdater::instance()->onUpdate.Add(_subscription);
}

void BaseTimer::Stop() {
    if (std::exchange(_running, false)) {
        // Letting go of the subscription also breaks the cycle between timer and callback, so a
        // stopped timer can be freed.
        StaticUpdater::instance()->onUpdate.Remove(std::exchange(_subscription, nullptr));
    }
}

void BaseTimer::Fire() {
    // Runs after the handlers, so to them a single shot still counts as running, and a plain
    // `Start` from one does nothing.
    const ScopeExit stopSingleShot([this] {
        if (singleShot) {
            Stop();
        }
    });
    TriggerIntervalElapsed();
}

void BaseTimer::OnUpdate(float unscaledDelta) {
    if (_running) {
        Step(unscaledDelta);
    }
}

void Timer::ExecuteWithDelay(float seconds, Callback<> action) {
    RunOnce(MakeShared<Timer>(seconds, true), action);
}

void Timer::Step(float unscaledDelta) {
    _currentInterval -= unscaledDelta;
    // Strictly below 0, so a delay of 0 fires on the first frame with time in it. With 1 second
    // and frames of 0.4 it fires on the third, at -0.2, and starts over from 1.
    if (_currentInterval < 0) {
        Fire();
        Rewind();
    }
}

DateTime RealTimer::GetCurrentTime() const {
    return CDateTime::UtcNow();
}

void RealTimer::Step(float /*unscaledDelta*/) {
    const DateTime now = GetCurrentTime();
    const Duration length = Duration::Seconds(interval);
    // With an interval of 2 seconds and 7 gone by, it passes three times and leaves 1 second over.
    // It fires three times with `multiTrigger`, else once. Checking `isRunning()` lets a handler
    // or a single shot end the catching up.
    for (bool isFirst = true; isRunning() && now - _startStamp >= length; isFirst = false) {
        // Moved on before firing, so a handler that stops and restarts the timer keeps its fresh
        // stamp.
        _startStamp = _startStamp + length;
        if (isFirst || multiTrigger) {
            Fire();
        }
        if (length <= Duration()) {
            break;  // It would never catch up.
        }
    }
}

void FrameTimer::ExecuteWithDelay(int frames, Callback<> action) {
    RunOnce(MakeShared<FrameTimer>(frames, true), action);
}

void FrameTimer::Step(float /*unscaledDelta*/) {
    // A count of 3 fires on the third step; 0 or less fires on the first.
    if (++_elapsedFrames >= _framesToDelay) {
        Fire();
        _elapsedFrames = singleShot ? _elapsedFrames : 0;
    }
}

}  // namespace zemlin
