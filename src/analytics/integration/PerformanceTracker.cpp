/*
 * Starts and stops a frame counter with the game's signals and converts between its seconds and
 * the milliseconds used outside.
 */
#include "analytics/integration/PerformanceTracker.h"

#include "debug/benchmark/FramerateTracker.h"
#include "run/game/Game.h"

namespace zemlin {

// The counter takes its window in seconds, so 2000 ms are passed on as 2.
PerformanceTracker::PerformanceTracker(double maxFrameTimeSampleRangeMs)
    : _framerateTracker(std::make_unique<FramerateTracker>(
          static_cast<float>(maxFrameTimeSampleRangeMs / MS_PER_SECOND), MaxFrameTimeSampleCount)) {
    Game::OnGameStarted.Add(this, &PerformanceTracker::OnGameStarted);
    Game::OnGameEnded.Add(this, &PerformanceTracker::OnGameEnded);
}

PerformanceTracker::~PerformanceTracker() {
    Game::OnGameStarted.Remove(this, &PerformanceTracker::OnGameStarted);
    Game::OnGameEnded.Remove(this, &PerformanceTracker::OnGameEnded);
}

float PerformanceTracker::AverageInGameFramerate() const {
    // The kept rate wins once a game has ended; before that the live one is given.
    return _endedGameFramerate.value_or(_framerateTracker->GetFramerate());
}

float PerformanceTracker::MaxFrameTimeMS() const {
    // 0.017 seconds become 17.
    return _framerateTracker->MaxFrameTime() * MS_PER_SECOND;
}

void PerformanceTracker::Reset() {
    _endedGameFramerate.reset();
    _framerateTracker->Reset();
}

void PerformanceTracker::OnGameStarted() {
    _endedGameFramerate.reset();
    _framerateTracker->StartTracking();
}

void PerformanceTracker::OnGameEnded() {
    // Read before tracking ends, so the kept rate does not depend on what the counter answers once
    // stopped.
    _endedGameFramerate = _framerateTracker->GetFramerate();
    _framerateTracker->EndTracking();
}

}  // namespace zemlin
