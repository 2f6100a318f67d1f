/*
 * Adds up frame time and reports a sample when an interval is full; the in-game variant does so
 * only during a run.
 */
#include "debug/automation/samplers/IntervalSampler.h"

#include "run/game/Game.h"

namespace zemlin {

bool IntervalSampler::Update(float unscaledDeltaTime) {
    _timeSinceLastSample += unscaledDeltaTime;
    if (_timeSinceLastSample < _sampleInterval) {
        return false;
    }
    // With an interval of 1 s, a total of 1.25 s leaves 0.25 s.
    _timeSinceLastSample -= _sampleInterval;
    return true;
}

bool InGameIntervalSampler::Update(float unscaledDeltaTime) {
    if (Game::IsInstantiated() && Game::Instance()->IsInGame.Value()) {
        return IntervalSampler::Update(unscaledDeltaTime);
    }
    Cleanup();
    return false;
}

}  // namespace zemlin
