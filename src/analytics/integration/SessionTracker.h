#pragma once

#include <cstdint>

namespace zemlin {

/// Tells whether a return to the game begins a new session: it does after more than the time-out away. Times are
/// the device's milliseconds, which no change of the wall clock moves.
class SessionTracker {
public:
    /// Seconds.
    explicit SessionTracker(std::int32_t sessionTimeoutSeconds);

    void RegisterLastActiveMsTicks();
    std::int64_t GetMSTicksSinceLastActive() const;
    /// Registers activity now, and answers whether the time since the last was over the time-out.
    bool ShouldStartNewSession();
    bool ShouldStartNewSession(std::int64_t msTicksSinceLastActive);

private:
    static constexpr std::int64_t MS_PER_SECOND = 1000;

    std::int32_t _sessionTimeoutSeconds;
    std::int64_t _msTicksWhenLastActive = -1;
};

}  // namespace zemlin
