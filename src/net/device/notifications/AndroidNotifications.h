#pragma once

#include "engine/platform/native/NativeObject.h"
#include "engine/runtime/Ref.h"
#include "net/device/notifications/INotifications.h"

namespace zemlin {

class NotificationsMessageHelper;

/// Notifications through the plug-in on the Java side. An answer to a registration, or to its undoing, completes every
/// such request that is waiting.
class AndroidNotifications : public INotifications {
public:
    static constexpr const char* REMOTE_NATIVE_CLASS = "tarvo.plugins.RemoteNotifications";
    static constexpr const char* LOCAL_NATIVE_CLASS = "tarvo.plugins.LocalNotifications";

    static Shared<AndroidNotifications> Create(bool receiveNotifications);
    /// The notification that the player pressed to bring the game up, if any. Each is given once.
    static Shared<INotification> TakeOpeningNotification();
    static void Log(const std::string& message);

    std::vector<Shared<INotification>> Received() const override { return _notifications; }
    void ClearNotifications() override { _notifications.clear(); }

    std::string registrationId() const override;
    std::string oldRegistrationId() const override;
    std::string errorMessage() const override;
    bool isErrorUserRecoverable() const override;
    void HandleUserRecoverableError() override;
    bool areNotificationsEnabled() const override;

    RoutineHandle RegisterForRemoteNotifications(RegisterForRemoteNotificationsCompletedHandler onComplete) override;
    RoutineHandle UnregisterForRemoteNotifications(
        UnregisterForRemoteNotificationsCompletedHandler onComplete) override;

    void ScheduleLocalNotification(DateTime date, const std::string& title, const std::string& message,
                                   const std::string& soundName) override;
    void ClearAllLocalNotifications() override;
    void EnableLocalNotificationLogs() override;

    /// Lets go of the Java side's objects.
    void Dispose();

private:
    void Init(bool receiveNotifications);
    const NativeObject& LazyInitLocalNotifications();

    Routine Register(RegisterForRemoteNotificationsCompletedHandler onComplete);
    Routine Unregister(UnregisterForRemoteNotificationsCompletedHandler onComplete);

    void OnNotificationReceived(const std::string& payload);
    void OnRegisterForRemoteNotificationsCompleted(const std::string& regid);
    void OnUnregisterForRemoteNotificationsCompleted(const std::string& success);

    std::vector<Shared<INotification>> _notifications;
    Event<const std::optional<std::string>&> _onRegisterForRemoteNotificationsCompleted;
    Event<bool> _onUnregisterForRemoteNotificationsCompleted;
    Ref<NotificationsMessageHelper> _messageHelper;
    NativeObject _notificationsJavaObject;
    NativeObject _localNotificationManager;
};

}  // namespace zemlin
