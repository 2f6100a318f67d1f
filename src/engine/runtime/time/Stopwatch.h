#pragma once

#include "engine/runtime/time/Duration.h"

namespace engine {

/// Adds up the real time between its starts and stops. It follows `RealClock`, so budgets repeat on a stepped one.
class Stopwatch {
public:
    static Stopwatch Started();

    void Start();
    void Stop();
    /// Stops, at zero.
    void Reset() { *this = Stopwatch(); }
    void Restart() { *this = Started(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    Duration Measured() const;
    std::int64_t WholeMilliseconds() const { return Measured().Ticks() / Duration::TICKS_PER_MILLISECOND; }

private:
    std::optional<double> _startedAt;
    Duration _banked;
};

}  // namespace engine
