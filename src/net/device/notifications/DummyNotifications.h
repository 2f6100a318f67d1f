/*
 * Fulfils the notification interface with no platform behind it: nothing is ever received or
 * registered, and scheduling leaves a log line at most. The logging flag is the only state that
 * this class adds to the interface.
 */
#pragma once

#include "net/device/notifications/INotifications.h"

namespace zemlin {

/// For a platform without notifications. It can log what would have been scheduled.
class DummyNotifications : public INotifications {
public:
    // With this list empty, `count` is 0 and indexing throws for every position.
    std::vector<Shared<INotification>> Received() const override { return {}; }
    void ClearNotifications() override {}

    std::string registrationId() const override { return {}; }
    std::string oldRegistrationId() const override { return {}; }
    std::string errorMessage() const override { return "Remote notifications not supported on this platform"; }
    bool isErrorUserRecoverable() const override { return false; }
    void HandleUserRecoverableError() override {}
    bool areNotificationsEnabled() const override;

    RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) override;
    RoutineHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) override;

    void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                   const std::string& soundName) override;
    void ClearAllLocalNotifications() override;
    void EnableLocalNotificationLogs() override { _enabledLocalNotificationLogs = true; }

    // Raises the event with nothing in the list, so a listener that goes through `Received` is
    // called but finds no notification to announce.
    void OnNotificationReceived() { notificationReceived.Raise(); }

private:
    // Nothing here switches it off again, so once enabled, logging lasts as long as the object.
    bool _enabledLocalNotificationLogs = false;
};

}  // namespace zemlin
