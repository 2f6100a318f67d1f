#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "foundation/UsingEngine.h"

namespace zemlin::Analytics {

ENGINE_ENUM(EventType, RunEnded, StaticData, DailyData, QuexUserId, PlayerBirthdayEntered = 6, ABTestDailyReport,
            ConsentGiven, ConsentWithdrawn, ConsentPrivacyPolicyOpened);

/// The publisher's own analytics, which a sample of the players sends.
class Manager {
public:
    /// Once, at start-up. `overrideSample` sends this player's events whether or not the sample takes them.
    static void Initialize(bool overrideSample);
    static void LogEvent(EventType eventType, bool overrideSample = false, const std::string& extra = {});
};

}  // namespace zemlin::Analytics
