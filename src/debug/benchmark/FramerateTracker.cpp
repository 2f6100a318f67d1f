/*
 * Measures frames through callbacks from two marker components on a hidden object.
 * FirstComponent's update opens the script phase, LastComponent's late update closes it and opens
 * the render phase, and the GUI callback closes that; physics has its own pair. All of them read
 * one stopwatch in whole milliseconds, so a phase that begins and ends within the same millisecond
 * adds nothing. Frame lengths also go into a ring of slots for the longest frame.
 */
#include "debug/benchmark/FramerateTracker.h"

#include <algorithm>

#include "debug/benchmark/utility/FirstComponent.h"
#include "debug/benchmark/utility/LastComponent.h"
#include "engine/scene/Scene.h"

namespace zemlin {

// At least one slot is kept, which avoids a division by zero and gives MaxFrameTime an element to
// find. A range of 5 s over 10 slots makes each cover 0.5 s.
FramerateTracker::FramerateTracker(float maxFrameTimeSampleRange, int maxFrametimeSampleCount)
    : _maxFrametimeSamplingEnabled(true),
      _maxFrameTimeSampleInterval(maxFrameTimeSampleRange / static_cast<float>(std::max(maxFrametimeSampleCount, 1))),
      _samples(static_cast<std::size_t>(std::max(maxFrametimeSampleCount, 1)), 0.0f) {}

// The markers call back into this tracker, so their object must not outlive it.
FramerateTracker::~FramerateTracker() {
    if (_updater) {
        Destroy(_updater);
    }
}

void FramerateTracker::StartTracking() {
    // Starting twice replaces the old object; otherwise two sets of markers would count each
    // frame.
    if (_updater) {
        Destroy(_updater);
    }
    SceneObject& updater = Scene::Create("Updater");
    _updater = &updater;
    _first = updater.Add<FirstComponent>();
    _last = updater.Add<LastComponent>();
    _first->OnUpdate.Add(this, &FramerateTracker::FirstComponent_OnUpdate);
    _first->OnFixedUpdate.Add(this, &FramerateTracker::FirstComponent_OnFixedUpdate);
    _first->OnOnGUI.Add(this, &FramerateTracker::FirstComponent_OnOnGUI);
    _first->OnOnApplicationPause.Add(this, &FramerateTracker::FirstComponent_OnOnApplicationPause);
    _last->OnLateUpdate.Add(this, &FramerateTracker::LastComponent_OnLateUpdate);
    _last->OnYieldFixedUpdate.Add(this, &FramerateTracker::LastComponent_OnYieldFixedUpdate);
    _paused = false;
    _stopWatch.Start();
}

void FramerateTracker::EndTracking() {
    _stopWatch.Reset();
    _lastFrameStartTicks = 0;  // Or the first frame of the next run would count back to a moment of this one.
    ResetFrameTimes();
    if (_updater) {
        Destroy(_updater);
    }
    _updater = nullptr;
    _first = nullptr;
    _last = nullptr;
}

// Unlike EndTracking, this keeps the markers and lets the clock run on from zero.
void FramerateTracker::Reset() {
    _stopWatch.Reset();
    _lastFrameStartTicks = 0;
    ResetFrameTimes();
    _paused = false;
    _stopWatch.Start();
}

// Clears the counts and phase totals but not the slots, so MaxFrameTime still sees earlier frames.
void FramerateTracker::ResetFrameTimes() {
    _framesRendered = 0;
    _totalScriptTime = 0;
    _totalRenderTime = 0;
    _totalPhysicsTime = 0;
    ZeroPhases();
}

void FramerateTracker::ZeroPhases() {
    _scriptStartTime = 0;
    _renderStartTime = 0;
    _physicsStartTime = 0;
}

void FramerateTracker::TogglePause(bool paused) {
    _paused = paused;
    _skipFrame = true;
    // A phase cut by the pause is dropped, not added to a total.
    ZeroPhases();
    if (paused) {
        _stopWatch.Stop();
    } else {
        _stopWatch.Start();
    }
}

float FramerateTracker::GetFramerate() const {
    const std::int64_t elapsed = ElapsedMilliseconds();
    // 120 frames in 2000 ms give 120 / 2 = 60.
    return elapsed > 0 ? _framesRendered / (static_cast<float>(elapsed) * MillisecondsToSeconds) : 0;
}

float FramerateTracker::GetPotentialFramerate() const {
    // At 60 frames a second over 2000 ms, with 1000 ms spent in the three phases, this gives 60 /
    // 1000 * 2000 = 120.
    return GetFramerate() / (_totalScriptTime + _totalRenderTime + _totalPhysicsTime) *
           static_cast<float>(ElapsedMilliseconds());
}

float FramerateTracker::MaxFrameTime() const {
    if (!_maxFrametimeSamplingEnabled) {
        return 0;
    }
    // The slot being filled counts too, so a long frame shows at once.
    return std::max(_currentSampleMaxTime, *std::ranges::max_element(_samples));
}

void FramerateTracker::FirstComponent_OnUpdate() {
    const std::int64_t now = ElapsedMilliseconds();
    if (!_paused) {
        // The first frame after a pause is neither counted nor recorded.
        if (_skipFrame) {
            _skipFrame = false;
        } else {
            if (_maxFrametimeSamplingEnabled) {
                _scriptStartTime = static_cast<float>(now);
                RecordFrameTime(static_cast<float>(now - _lastFrameStartTicks) * MillisecondsToSeconds);
            }
            ++_framesRendered;
        }
    }
    // Moved on even when the frame is left out, so the next one is measured from here.
    _lastFrameStartTicks = now;
}

void FramerateTracker::RecordFrameTime(float seconds) {
    _currentSampleMaxTime = std::max(_currentSampleMaxTime, seconds);
    _currentSampleInterval += seconds;
    if (_currentSampleInterval < _maxFrameTimeSampleInterval) {
        return;
    }
    _samples[static_cast<std::size_t>(_currentSampleIndex)] = _currentSampleMaxTime;
    // Wraps round, so the newest slot overwrites the oldest.
    _currentSampleIndex = (_currentSampleIndex + 1) % static_cast<int>(_samples.size());
    _currentSampleMaxTime = 0;
    // The excess carries over: with 0.5 s slots, 0.52 s leaves 0.02 s. One call closes one slot at
    // most, so after a 1.2 s frame the next frame closes another.
    _currentSampleInterval -= _maxFrameTimeSampleInterval;
}

void FramerateTracker::LastComponent_OnLateUpdate() {
    if (_paused) {
        return;
    }
    const float now = Now();
    // Zero means that no script phase is open, as in the frame skipped after a pause.
    if (_scriptStartTime > 0) {
        _totalScriptTime += now - _scriptStartTime;
        _scriptStartTime = 0;
    }
    _renderStartTime = now;
}

void FramerateTracker::FirstComponent_OnOnGUI() {
    if (!_paused && _renderStartTime > 0) {
        _totalRenderTime += Now() - _renderStartTime;
        // Closes the phase, so further GUI calls in the same frame add nothing.
        _renderStartTime = 0;
    }
}

void FramerateTracker::FirstComponent_OnFixedUpdate() {
    if (!_paused) {
        // Each physics step opens its own span, so several in one frame add up.
        _physicsStartTime = Now();
    }
}

void FramerateTracker::LastComponent_OnYieldFixedUpdate() {
    if (!_paused && _physicsStartTime > 0) {
        _totalPhysicsTime += Now() - _physicsStartTime;
        _physicsStartTime = 0;
    }
}

void FramerateTracker::FirstComponent_OnOnApplicationPause(bool paused) {
    TogglePause(paused);
}

}  // namespace zemlin
