/*
 * Sleeps until each frame's due time and measures the time between wake-ups.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::AwaitFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // At 50 frames a second the period is 20 ms, and at most 10 ms of lateness is carried over.
    // The rate must be above zero.
    _lastDue = std::max(_lastDue + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(_lastDue);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastBegan, now)).count();
}

}  // namespace engine
