/*
 * Banks finished spans and adds the running one on demand, so taking a reading does not stop the
 * watch.
 */
#include "engine/runtime/time/Stopwatch.h"

#include "engine/runtime/time/RealClock.h"

namespace engine {

Stopwatch Stopwatch::Started() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    if (!_startedAt) {
        _startedAt = RealClock::Seconds();
    }
}

void Stopwatch::Stop() {
    // Comes before the reset, since Measured needs the start.
    _banked = Measured();
    _startedAt.reset();
}

Duration Stopwatch::Measured() const {
    return _startedAt ? _banked + Duration::Seconds(RealClock::Seconds() - *_startedAt) : _banked;
}

}  // namespace engine
