/*
 * Remembers the tick of the last activity and compares the time since then with the time-out.
 */
#include "analytics/integration/SessionTracker.h"

#include "analytics/pipeline/AnalyticsManager.h"

namespace zemlin {

SessionTracker::SessionTracker(std::int32_t sessionTimeoutSeconds) : _sessionTimeoutSeconds(sessionTimeoutSeconds) {
    // Creation counts as activity, so the first absence is never measured from the initial -1.
    RegisterLastActiveMsTicks();
}

void SessionTracker::RegisterLastActiveMsTicks() {
    _msTicksWhenLastActive = AnalyticsManager::GetMsTicksSinceDeviceStartup();
}

std::int64_t SessionTracker::GetMSTicksSinceLastActive() const {
    return AnalyticsManager::GetMsTicksSinceDeviceStartup() - _msTicksWhenLastActive;
}

bool SessionTracker::ShouldStartNewSession() {
    return ShouldStartNewSession(GetMSTicksSinceLastActive());
}

bool SessionTracker::ShouldStartNewSession(std::int64_t msTicksSinceLastActive) {
    // Registers whatever the answer, so the absence must be measured beforehand.
    RegisterLastActiveMsTicks();
    // Exactly the time-out is not enough: with 300 seconds, 300000 ms give false and 300001 give
    // true.
    return msTicksSinceLastActive > _sessionTimeoutSeconds * MS_PER_SECOND;
}

}  // namespace zemlin
