/*
 * Registers the component with the engine and ties message names to its private methods, so that a
 * message sent by name to its scene object arrives at the matching one.
 */
#include "net/device/notifications/NotificationsMessageHelper.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(NotificationsMessageHelper);

void NotificationsMessageHelper::Describe(TypeBuilder<NotificationsMessageHelper>& type) {
    using Self = NotificationsMessageHelper;
    // These strings must equal the names that the sender uses; a method can be renamed without
    // changing them.
    type.Base<Component>()
        .Handler("OnNotificationReceived", &Self::OnNotificationReceived)
        .Handler("OnRegisterForRemoteNotificationsCompleted", &Self::OnRegisterForRemoteNotificationsCompleted)
        .Handler("OnUnregisterForRemoteNotificationsCompleted", &Self::OnUnregisterForRemoteNotificationsCompleted);
}

}  // namespace zemlin
