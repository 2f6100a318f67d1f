#pragma once

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Times the gift that players who are logged in to Facebook get each Saturday. It goes by the last time that the
/// server told, so that setting the phone's clock gains nothing.
class FacebookWeeklyGiftManager {
public:
    static bool IsGiftAvailable();
    static void GiftWasClaimed();

    static DateTime GetNextUnlockTime();
    /// Keeps the time of day. Until noon, the start's own day counts as the next one.
    static DateTime GetNextWeekday(DateTime startDate, Weekday day);
};

}  // namespace zemlin
