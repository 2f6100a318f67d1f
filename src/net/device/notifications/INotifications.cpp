/*
 * Gives checked access by position to whatever list `Received` supplies.
 */
#include "net/device/notifications/INotifications.h"

#include "engine/runtime/Errors.h"

namespace zemlin {

Shared<INotification> INotifications::operator[](int position) const {
    if (position < 0 || position >= count()) {
        throw ArgumentRangeError("There is no notification at that position.", "position");
    }
    // The list is a temporary, but the returned `Shared` keeps its notification alive.
    return Received()[position];
}

}  // namespace zemlin
