#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a rate by the system's clock, whatever the game's clocks do.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began. A frame that was a little
    /// late is made up for by the next, so that the rate holds; a stall is not.
    double AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastBegan = Clock::now();
    Clock::time_point _lastDue = _lastBegan;
};

}  // namespace engine
