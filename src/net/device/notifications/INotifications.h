#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/time/DateTime.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A remote notification, as the platform delivered it.
class INotification {
public:
    virtual ~INotification() = default;

    virtual std::optional<std::string> alert() const = 0;
    virtual int badge() const = 0;
    virtual std::optional<std::string> sound() const = 0;
    /// Null if the payload has no such key.
    virtual Value operator[](std::string_view key) const = 0;
};

/// Gets the registration id, which is absent or empty if none was obtained.
using RegisterForRemoteNotificationsCompletedHandler = Callback<const std::optional<std::string>&>;
using UnregisterForRemoteNotificationsCompletedHandler = Callback<bool /*success*/>;

/// A platform's notification service. Main thread only.
class INotifications : public Object {
public:
    /// The remote notifications that have come since `ClearNotifications`, oldest first.
    virtual std::vector<Shared<INotification>> Received() const = 0;
    int count() const { return static_cast<int>(Received().size()); }
    /// Throws `ArgumentRangeError`.
    Shared<INotification> operator[](int position) const;
    virtual void ClearNotifications() = 0;

    virtual std::string registrationId() const = 0;
    virtual std::string oldRegistrationId() const = 0;
    virtual std::string errorMessage() const = 0;
    virtual bool isErrorUserRecoverable() const = 0;
    virtual void HandleUserRecoverableError() = 0;
    /// Whether the operating system lets the game show any.
    virtual bool areNotificationsEnabled() const = 0;

    // The handler may be null. The handle is null if the answer came at once.
    virtual RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) = 0;
    virtual RoutineHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) = 0;

    /// The date is in the device's local time.
    virtual void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                           const std::string& soundName) = 0;
    virtual void ClearAllLocalNotifications() = 0;
    virtual void EnableLocalNotificationLogs() = 0;

    Event<> notificationReceived;
};

}  // namespace zemlin
