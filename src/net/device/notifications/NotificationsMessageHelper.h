/*
 * Receives native messages as text on a scene component and passes each on unchanged through the
 * event that belongs to it. `Describe` makes the private handlers reachable by name, and
 * `AndroidNotifications` subscribes to the events and interprets the text.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Turns the messages of the Java side's notifications plug-in into events.
class NotificationsMessageHelper : public Component {
public:
    static void Describe(TypeBuilder<NotificationsMessageHelper>& type);

    Event<const std::string& /*payload*/> notificationReceived;
    Event<const std::string& /*registrationId*/> registerForRemoteNotificationsCompleted;
    // Still text at this point; `AndroidNotifications` parses it into a bool.
    Event<const std::string& /*success*/> unregisterForRemoteNotificationsCompleted;

private:
    void OnNotificationReceived(const std::string& text) { notificationReceived.Raise(text); }
    void OnRegisterForRemoteNotificationsCompleted(const std::string& text) {
        registerForRemoteNotificationsCompleted.Raise(text);
    }
    void OnUnregisterForRemoteNotificationsCompleted(const std::string& text) {
        unregisterForRemoteNotificationsCompleted.Raise(text);
    }
};

}  // namespace zemlin
