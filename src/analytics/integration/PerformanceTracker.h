#pragma once

#include <memory>
#include <optional>

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class FramerateTracker;

/// How smoothly runs go, for the analytics of a run.
class IPerformanceTracker {
public:
    virtual ~IPerformanceTracker() = default;
    /// Frames a second.
    virtual float AverageInGameFramerate() const = 0;
    /// Milliseconds: the longest frame of the recent window.
    virtual float MaxFrameTimeMS() const = 0;
    virtual void Reset() = 0;
};

/// Times the frames of every run, from its start to the end of the game. The rate of a game that has ended is kept
/// until the next starts: the run's own report of its end may read it after the tracker has stopped.
class PerformanceTracker : public IPerformanceTracker, public Object {
public:
    static constexpr int MaxFrameTimeSampleCount = 10;

    /// The longest frame is taken over the last `maxFrameTimeSampleRangeMs` milliseconds.
    explicit PerformanceTracker(double maxFrameTimeSampleRangeMs);
    ~PerformanceTracker() override;

    float AverageInGameFramerate() const override;
    float MaxFrameTimeMS() const override;
    void Reset() override;

private:
    static constexpr float MS_PER_SECOND = 1000;

    void OnGameStarted();
    void OnGameEnded();

    std::unique_ptr<FramerateTracker> _framerateTracker;
    std::optional<float> _endedGameFramerate;  ///< Frames a second of the game that ended last.
};

}  // namespace zemlin
