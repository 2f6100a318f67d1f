/*
 * Carries notification calls to a Java object and brings its answers back as events. `Init` first
 * creates a scene object and passes its name to the Java side, so that messages sent to that name
 * reach the helper component and, through its events, this class. Incoming notifications collect
 * in a list until it is cleared, while registration requests run as coroutines that wait, frame by
 * frame, for an answer. Local notifications go through a second Java object, made when first
 * needed.
 */
#include "net/device/notifications/AndroidNotifications.h"

#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/runtime/text/Numbers.h"
#include "foundation/frames/CoroutineUtil.h"
#include "net/device/NativeText.h"
#include "net/device/PluginUtil.h"
#include "net/device/notifications/AndroidNotification.h"
#include "net/device/notifications/NotificationsMessageHelper.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

Shared<AndroidNotifications> AndroidNotifications::Create(bool receiveNotifications) {
    const auto notifications = MakeShared<AndroidNotifications>();
    notifications->Init(receiveNotifications);
    return notifications;
}

void AndroidNotifications::Init(bool receiveNotifications) {
    using Self = AndroidNotifications;
    _messageHelper = PluginUtil::CreateBridgeObject<NotificationsMessageHelper>();
    // The listeners are added before the Java object exists, so a message that it sends as soon as
    // it is constructed already finds them in place.
    _messageHelper->notificationReceived.Add(this, &Self::OnNotificationReceived);
    _messageHelper->registerForRemoteNotificationsCompleted.Add(this, &Self::OnRegisterForRemoteNotificationsCompleted);
    _messageHelper->unregisterForRemoteNotificationsCompleted.Add(this,
                                                                  &Self::OnUnregisterForRemoteNotificationsCompleted);
    _notificationsJavaObject = NativeObject(REMOTE_NATIVE_CLASS, {_messageHelper->Name(), receiveNotifications});
}

void AndroidNotifications::Dispose() {
    _notificationsJavaObject = {};
    // An empty manager is also what `LazyInitLocalNotifications` tests for, so a later local call
    // would create a new one.
    _localNotificationManager = {};
}

Shared<INotification> AndroidNotifications::TakeOpeningNotification() {
    // A static call, so it needs neither `Init` nor an instance. Any result but text means that no
    // notification opened the game.
    const Value payload = NativeObject::CallStatic(REMOTE_NATIVE_CLASS, "takeOpeningPayload");
    return payload.IsText() ? MakeShared<AndroidNotification>(payload.AsText()) : nullptr;
}

void AndroidNotifications::Log(const std::string& message) {
    QuexDebug::Log("[AndroidNotifications] " + message);
}

std::string AndroidNotifications::registrationId() const {
    return TextOrEmpty(_notificationsJavaObject.Call("getRegistrationId"));
}

std::string AndroidNotifications::oldRegistrationId() const {
    return TextOrEmpty(_notificationsJavaObject.Call("getOldRegistrationId"));
}

std::string AndroidNotifications::errorMessage() const {
    return TextOrEmpty(_notificationsJavaObject.Call("getErrorMessage"));
}

bool AndroidNotifications::isErrorUserRecoverable() const {
    return _notificationsJavaObject.Call("isErrorUserRecoverable").AsBool();
}

void AndroidNotifications::HandleUserRecoverableError() {
    _notificationsJavaObject.Call("handleUserRecoverableError");
}

bool AndroidNotifications::areNotificationsEnabled() const {
    return _notificationsJavaObject.Call("areNotificationsEnabled").AsBool();
}

RoutineHandle AndroidNotifications::RegisterForRemoteNotifications(
    RegisterForRemoteNotificationsCompletedHandler onComplete) {
    return CoroutineUtil::StartCoroutine(Register(std::move(onComplete)));
}

RoutineHandle AndroidNotifications::UnregisterForRemoteNotifications(
    UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    return CoroutineUtil::StartCoroutine(Unregister(std::move(onComplete)));
}

// The handler runs inside the event, as soon as the answer arrives; the loop only keeps the
// routine going until then.
Routine AndroidNotifications::Register(RegisterForRemoteNotificationsCompletedHandler onComplete) {
    // Shared between the coroutine and the listener, so that the listener can still write to it if
    // the coroutine's frame is gone before the answer comes.
    const auto isAnswered = MakeShared<bool>(false);
    _onRegisterForRemoteNotificationsCompleted.Add(
        Unowned([isAnswered, onComplete](const std::optional<std::string>& id) {
            *isAnswered = true;
            onComplete(id);
        }));
    // Called only once the listener is in place, so that an answer arriving during the call itself
    // is still noticed.
    _notificationsJavaObject.Call("register");
    while (!*isAnswered) {
        co_await NextFrame();
    }
}

// Unlike in `Register`, the handler runs from the coroutine, after the wait has ended, and not
// inside the event.
Routine AndroidNotifications::Unregister(UnregisterForRemoteNotificationsCompletedHandler onComplete) {
    // Empty means that no answer has come yet, which a plain bool could not tell from an answer of
    // false.
    const auto outcome = MakeShared<std::optional<bool>>();
    _onUnregisterForRemoteNotificationsCompleted.Add(Unowned([outcome](bool success) { *outcome = success; }));
    _notificationsJavaObject.Call("unregister");
    while (!outcome->has_value()) {
        co_await NextFrame();
    }
    onComplete(outcome->value());
}

void AndroidNotifications::OnNotificationReceived(const std::string& payload) {
    // Stored before the event is raised, because the event carries no argument: listeners such as
    // `NotificationsObserver` read the list through `Received`. The payload is still unparsed text
    // here.
    _notifications.push_back(MakeShared<AndroidNotification>(payload));
    notificationReceived.Raise();
}

void AndroidNotifications::OnRegisterForRemoteNotificationsCompleted(const std::string& regid) {
    // The event is emptied before its old listeners are called, so each request is answered once.
    // A request made from within a handler joins the fresh event and waits for the next answer.
    std::exchange(_onRegisterForRemoteNotificationsCompleted, {}).Raise(regid);
}

void AndroidNotifications::OnUnregisterForRemoteNotificationsCompleted(const std::string& success) {
    // The result arrives as text; whatever does not parse as a bool counts as a failure.
    std::exchange(_onUnregisterForRemoteNotificationsCompleted, {}).Raise(TryParseBool(success).value_or(false));
}

const NativeObject& AndroidNotifications::LazyInitLocalNotifications() {
    // The channel's name and description are looked up on the first local call, not in `Init`.
    // Later calls reuse the object with the texts it was given then.
    if (!_localNotificationManager) {
        _localNotificationManager =
            NativeObject(LOCAL_NATIVE_CLASS, {Strings::Get(StringID::NOTIFICATION_ANDROID_CHANNEL_NAME),
                                              Strings::Get(StringID::NOTIFICATION_ANDROID_CHANNEL_DESCRIPTION)});
    }
    return _localNotificationManager;
}

void AndroidNotifications::ScheduleLocalNotification(DateTime date, const std::string& title,
                                                     const std::string& message, const std::string& soundName) {
    // Unix time counts from a UTC epoch, so the local date is converted before subtracting. Noon
    // on 1 January 1970, in a zone two hours ahead of UTC, is 10:00 UTC and gives 36,000,000.
    const auto unixMilliseconds = static_cast<std::int64_t>((date.ToUtc() - DateTime::UnixEpoch()).InMilliseconds());
    LazyInitLocalNotifications().Call("schedule", {unixMilliseconds, title, message, soundName});
}

void AndroidNotifications::ClearAllLocalNotifications() {
    // Creates the manager if need be, so clearing works even if this instance has scheduled
    // nothing yet.
    LazyInitLocalNotifications().Call("cancelAll");
}

void AndroidNotifications::EnableLocalNotificationLogs() {
    LazyInitLocalNotifications().Call("enableLogs");
}

}  // namespace zemlin
