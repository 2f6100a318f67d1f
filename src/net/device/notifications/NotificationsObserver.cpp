/*
 * Turns the payloads of remote notifications into `Notification` records and raises them as events
 * for the game. One component, reached through `instance`, subscribes to the platform's service
 * when it starts and then announces the notification that opened the game, if there was one. Later
 * arrivals come through the service's event.
 */
#include "net/device/notifications/NotificationsObserver.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "foundation/application/PlatformManager.h"
#include "net/device/NativeText.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "net/device/notifications/Notifications.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

Notification RecordOf(const INotification& received) {
    // Listeners can rely on a map or null: a payload whose user info is plain text ends up with
    // null here. A type or message that is not text is likewise left absent.
    const Value userInfo = received[NotificationsObserver::USERINFO_DICT_KEY];
    return {TextOrNone(received[NotificationsObserver::TYPE_DICT_KEY]),
            TextOrNone(received[NotificationsObserver::MESSAGE_DICT_KEY]), userInfo.IsMap() ? userInfo : Value()};
}

}  // namespace

ENGINE_REGISTER(NotificationsObserver);

void NotificationsObserver::Describe(TypeBuilder<NotificationsObserver>& type) {
    type.Base<Component>();
}

Ref<NotificationsObserver> NotificationsObserver::instance() {
    // `WhenCreated` records the new component, so later calls find it and create no other.
    return _instance ? _instance : Scene::Create("NotificationsObserver").Add<NotificationsObserver>();
}

void NotificationsObserver::WhenCreated() {
    if (_instance) {
        QuexDebug::LogError("There is more than one NotificationsObserver in the scene!", this);
        SetEnabled(false);  // Or it could still start, and take the opening notification.
        Destroy(Owner());
        return;
    }
    _instance = this;
}

void NotificationsObserver::WhenStarted() {
    Notifications::instance()->notificationReceived.Add(this, &NotificationsObserver::onAndroidNotificationReceived);
    // Done at the start and not in `WhenCreated`, so that code which has just created the
    // component can add its listeners first. The opening notification is given only once and could
    // not be announced again.
    AnnounceOpening();
}

void NotificationsObserver::onAndroidNotificationReceived() {
    QuexDebug::Log("Notification received");
    // `Received` returns its own list of pointers, so a listener may clear the service during this
    // loop without disturbing it.
    for (const Shared<INotification>& received : Notifications::instance()->Received()) {
        if (received) {
            alertListeners(RecordOf(*received));
        }
    }
}

void NotificationsObserver::AnnounceOpening() {
    const bool isIos = PlatformManager::Get() == PlatformKind::iOS;
    if (const auto opening = isIos ? DidAppStartFromNotificationIOS() : DidAppStartFromNotificationAndroid()) {
        onNotificationPressed.Raise(*opening);
    }
}

std::optional<Notification> NotificationsObserver::DidAppStartFromNotificationAndroid() {
    // Needed although `AnnounceOpening` has already ruled out iOS: its other branch also serves
    // the remaining platforms, and this method is public.
    if (PlatformManager::Get() != PlatformKind::Android) {
        return std::nullopt;
    }
    // This uses the notification up: if other code calls this method first, `AnnounceOpening`
    // finds nothing left to announce.
    const Shared<INotification> opening = AndroidNotifications::TakeOpeningNotification();
    return opening ? std::optional(RecordOf(*opening)) : std::nullopt;
}

}  // namespace zemlin
