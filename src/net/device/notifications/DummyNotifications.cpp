/*
 * Answers at once in place of a real service: registering yields no id, unregistering reports
 * failure, and local notifications are at most logged.
 */
#include "net/device/notifications/DummyNotifications.h"

#include "data/globals/Globals.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

bool DummyNotifications::areNotificationsEnabled() const {
    // Comes from a debug global and not from the operating system, so either answer can be
    // produced here.
    return Globals::DEBUG_ARE_NOTIFICATIONS_ENABLED;
}

RoutineHandle DummyNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
    // The handler runs before this method returns, and the null handle tells the caller that no
    // routine is left to wait for.
    onComplete(std::nullopt);
    return {};
}

RoutineHandle DummyNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    onComplete(false);
    return {};
}

void DummyNotifications::ScheduleLocalNotification(DateTime date, const std::string& /*title*/,
                                                   const std::string& message, const std::string& /*soundName*/) {
    if (_enabledLocalNotificationLogs) {
        QuexDebug::Log("Local notification was scheduled for " + date.ToString() + " with message: " + message);
    }
}

void DummyNotifications::ClearAllLocalNotifications() {
    if (_enabledLocalNotificationLogs) {
        QuexDebug::Log("Cancelled all local notifications");
    }
}

}  // namespace zemlin
