#pragma once

#include "engine/runtime/time/WallClock.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// When the daily reminders are due.
class LocalNotificationsManager {
public:
    // Hours of the device's local day.
    static constexpr int TIME_OF_NOTIFICATION = 17;
    static constexpr int TIME_OF_NOTIFICATION_DAILY_VIDEO = 19;

    /// The downloaded setting that can switch the reminders off.
    static constexpr const char* ONLINE_SETTING = "enable_local_notifications";

    /// Today's, even if it has passed.
    static DateTime GetNextNotificationTimeForVideos() {
        return WallClock::Local().Midnight() + Duration::Hours(TIME_OF_NOTIFICATION_DAILY_VIDEO);
    }
};

}  // namespace zemlin
