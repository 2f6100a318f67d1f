#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/time/Stopwatch.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
}

namespace zemlin {

class FirstComponent;
class LastComponent;

/// Times frames while it tracks: their rate, how much of each the game's code, the drawing and the physics took, and
/// the longest frame of a recent window, kept in slots. A pause of the program stops its clock, and the first frame
/// after it is left out.
class FramerateTracker : public Object {
public:
    static constexpr float MillisecondsToSeconds = 0.001f;

    /// `maxFrameTimeSampleRange` in seconds, over `maxFrametimeSampleCount` slots.
    FramerateTracker(float maxFrameTimeSampleRange, int maxFrametimeSampleCount);
    ~FramerateTracker() override;

    /// Makes the hidden object whose markers time the frame, and starts the clock.
    void StartTracking();
    /// Stops the clock at zero and takes the object away. The slots stay.
    void EndTracking();
    /// Starts over, clock and all.
    void Reset();
    void ResetFrameTimes();
    void TogglePause(bool paused);

    std::int64_t ElapsedMilliseconds() const { return _stopWatch.WholeMilliseconds(); }
    bool IsTracking() const { return _stopWatch.IsRunning(); }
    /// Frames a second since tracking began; 0 before any time has passed.
    float GetFramerate() const;
    /// The rate the frames would reach if each took only the time that the code, the drawing and the physics used.
    float GetPotentialFramerate() const;
    /// Seconds: the longest frame in the window.
    float MaxFrameTime() const;

    /// The markers call these; each is a moment of the frame.
    void FirstComponent_OnUpdate();
    void LastComponent_OnLateUpdate();
    void FirstComponent_OnOnGUI();
    void FirstComponent_OnFixedUpdate();
    void LastComponent_OnYieldFixedUpdate();
    void FirstComponent_OnOnApplicationPause(bool paused);

private:
    /// The stopwatch's milliseconds, as the phases keep them.
    float Now() const { return static_cast<float>(ElapsedMilliseconds()); }
    void ZeroPhases();
    void RecordFrameTime(float seconds);

    Stopwatch _stopWatch;
    float _framesRendered = 0;
    Ref<SceneObject> _updater;
    Ref<FirstComponent> _first;
    Ref<LastComponent> _last;
    float _totalScriptTime = 0;  ///< Milliseconds, as the other totals.
    float _totalRenderTime = 0;
    float _totalPhysicsTime = 0;
    float _scriptStartTime = 0;  ///< Stopwatch milliseconds; 0 while the phase is not open.
    float _renderStartTime = 0;
    float _physicsStartTime = 0;
    bool _paused = false;
    bool _skipFrame = false;
    bool _maxFrametimeSamplingEnabled = false;
    float _maxFrameTimeSampleInterval = 0;  ///< Seconds a slot covers.
    std::int64_t _lastFrameStartTicks = 0;  ///< Stopwatch milliseconds.
    std::vector<float> _samples;            ///< The longest frame of each slot, in seconds.
    int _currentSampleIndex = 0;
    float _currentSampleInterval = 0;  ///< Seconds gathered in the slot being filled.
    float _currentSampleMaxTime = 0;   ///< Seconds.
};

}  // namespace zemlin
