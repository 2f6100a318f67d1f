#pragma once

#include "engine/runtime/Ref.h"
#include "net/device/notifications/INotifications.h"

namespace zemlin {

/// Holds the notification service of the running platform.
class Notifications {
public:
    /// Once: a second call throws `InvalidOperationError`.
    static Ref<INotifications> Init(bool receiveNotifications);

    /// Null before `Init`.
    static Ref<INotifications> instance();
};

}  // namespace zemlin
