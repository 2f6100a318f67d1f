/*
 * Backs the game's two native notification classes with objects in this process: one for push
 * registration, one for local reminders. The game reaches the methods by the names bound at the
 * end. A registration's outcome travels back as a message to the receiver named at construction,
 * while the ids and the error text stay in the object for the getters to fetch afterwards.
 */
#include "engine/platform/SystemFacts.h"
#include "engine/platform/native/NativeClass.h"
#include "engine/platform/web/Web.h"
#include "engine/runtime/text/Format.h"
#include "net/device/notifications/AndroidNotifications.h"
#include "standin/device/NativeClasses.h"

namespace zemlin {

namespace {

/// Registers whenever there is a signal. Nobody ever sends this phone anything.
class RemoteNotifications {
public:
    RemoteNotifications(std::string receiver, bool /*receiveNotifications*/) : _receiver(std::move(receiver)) {}

    static std::optional<std::string> TakeOpeningPayload() { return std::nullopt; }
    static bool AreEnabled() { return true; }
    static bool IsErrorUserRecoverable() { return false; }
    static void HandleUserRecoverableError() {}

    std::string Id() const { return _id; }
    std::string OldId() const { return _oldId; }
    std::string ErrorMessage() const { return _error; }

    // The id is built from the device id alone, so registering again yields the same one. A
    // failure posts an empty id, and `ErrorMessage` then tells why.
    void Register() {
        const bool succeeded = TryChangeId("push-" + SystemFacts::Current().deviceId);
        NativeBridge::Post(_receiver, "OnRegisterForRemoteNotificationsCompleted", succeeded ? _id : "");
    }

    // Unregistering is a change to the empty id, so it needs a signal too. After "push-7" was
    // registered, `Id` gives "" and `OldId` gives "push-7".
    void Unregister() {
        NativeBridge::Post(_receiver, "OnUnregisterForRemoteNotificationsCompleted",
                           TryChangeId("") ? "true" : "false");
    }

private:
    // Answers whether there was a signal, not whether the id changed. Without one both ids stay as
    // they were and only the error is set; the next success clears it.
    bool TryChangeId(const std::string& id) {
        const bool hasSignal = Web::CurrentReachability() != Reachability::None;
        _error = hasSignal ? "" : "The phone has no signal.";
        // Without the comparison, registering twice would overwrite the old id with the current
        // one.
        if (hasSignal && id != _id) {
            _oldId = std::exchange(_id, id);
        }
        return hasSignal;
    }

    std::string _receiver;
    std::string _id;
    std::string _oldId;
    std::string _error;
};

/// Nothing runs on a desktop once the game is closed, so reminders are logged at most, and never shown.
class LocalNotifications {
public:
    LocalNotifications(const std::string& /*channelName*/, const std::string& /*channelDescription*/) {}

    void Schedule(std::int64_t unixMilliseconds, const std::string& title, const std::string& message,
                  const std::string& /*soundName*/) const {
        // The count is taken from 1970 in UTC, so 1500 means a second and a half after it; only
        // the logged text is turned into local time.
        const DateTime date = DateTime::UnixEpoch() + Duration::Milliseconds(static_cast<double>(unixMilliseconds));
        Note(Format("Scheduled for {0}: {1}: {2}", date.ToLocal().ToString(), title, message));
    }

    void CancelAll() const { Note("Cancelled all"); }
    void EnableLogs() { _isLogging = true; }

private:
    // Silent until `EnableLogs`, so what was scheduled or cancelled before that leaves no trace.
    void Note(const std::string& text) const {
        if (_isLogging) {
            AndroidNotifications::Log(text);
        }
    }

    bool _isLogging = false;
};

}  // namespace

void DeclareNotificationsPlugin() {
    // `takeOpeningPayload` can be called without an object. The other names are bound as methods
    // of an object, even where the C++ function behind them is static.
    NativeClass<RemoteNotifications>(AndroidNotifications::REMOTE_NATIVE_CLASS)
        .Constructor<std::string, bool>()
        .StaticMethod("takeOpeningPayload", &RemoteNotifications::TakeOpeningPayload)
        .Method("areNotificationsEnabled", &RemoteNotifications::AreEnabled)
        .Method("getRegistrationId", &RemoteNotifications::Id)
        .Method("getOldRegistrationId", &RemoteNotifications::OldId)
        .Method("getErrorMessage", &RemoteNotifications::ErrorMessage)
        .Method("isErrorUserRecoverable", &RemoteNotifications::IsErrorUserRecoverable)
        .Method("handleUserRecoverableError", &RemoteNotifications::HandleUserRecoverableError)
        .Method("register", &RemoteNotifications::Register)
        .Method("unregister", &RemoteNotifications::Unregister);
    NativeClass<LocalNotifications>(AndroidNotifications::LOCAL_NATIVE_CLASS)
        .Constructor<std::string, std::string>()
        .Method("schedule", &LocalNotifications::Schedule)
        .Method("cancelAll", &LocalNotifications::CancelAll)
        .Method("enableLogs", &LocalNotifications::EnableLogs);
}

}  // namespace zemlin
