/*
 * Chooses the notification service for the running platform once and owns it from then on, while
 * callers get a `Ref` to it.
 */
#include "net/device/notifications/Notifications.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "net/device/notifications/DummyNotifications.h"

namespace zemlin {

namespace {

constinit FirstUse<Shared<INotifications>> service;

}  // namespace

Ref<INotifications> Notifications::Init(bool receiveNotifications) {
    // A service that is already set means `Init` has run; replacing it would leave its listeners
    // subscribed to the old one.
    if (instance()) {
        throw InvalidOperationError("");
    }
    // Every other platform, iOS included, gets the dummy, so callers need no platform check of
    // their own.
    if (PlatformManager::Get() == PlatformKind::Android) {
        *service = AndroidNotifications::Create(receiveNotifications);
    } else {
        *service = MakeShared<DummyNotifications>();
    }
    return instance();
}

Ref<INotifications> Notifications::instance() {
    return service->Get();
}

}  // namespace zemlin
